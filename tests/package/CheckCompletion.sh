#!/usr/bin/env bash
# vtdate's bash completion completes: sourced into a bash without
# bash-completion, its function is called with the words as bash hands them
# over (with "=" a word break, as it is by default, and without), and what it
# offers is compared with the expected words. It offers every option that
# vtdate --help names and, for --count, exactly the date core's kinds.
#   CheckCompletion.sh COMPLETION VTDATE DAY_COUNT_KINDS
set -uo pipefail
completion=$1
vtdate=$2
kinds_program=$3
status=0

# shellcheck source=/dev/null
. "$completion" || { echo "cannot source $completion" >&2; exit 1; }
[[ $(complete -p vtdate 2>/dev/null) == *"-F _vtdate vtdate" ]] || { echo "$completion registers no completion for vtdate" >&2; exit 1; }

# The words it offers, sorted, on one line: the command line's words (the
# last one is completed) as COMP_WORDS.
offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _vtdate vtdate "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' ' -
}

kinds=$("$kinds_program" | LC_ALL=C sort | paste -sd ' ' -)
[ -n "$kinds" ] || { echo "$kinds_program names no kind" >&2; exit 1; }

# expected | the words bash hands over; "" is the empty word under the cursor.
cases=(
  "--count --countdown|vtdate --cou"
  "--countdown|vtdate --countd"
  "--no-y2k|vtdate --no"
  "--header --help|vtdate --h"
  "--count --countdown|vtdate --to calendar --c"
  "--strict|vtdate --iso --st"
  "--iso|vtdate 1999365 --is"
  "--in-text|vtdate --in"
  "--to|vtdate --t"
  "excel excel1904|vtdate --count ex"
  "excel excel1904|vtdate --count = ex"
  "$kinds|vtdate --count \"\""
  "$kinds|vtdate --count ="
  "rata-die|vtdate --iso --count r"
  "calendar|vtdate --to = c"
  "calendar|vtdate --to c"
  "calendar ordinal week|vtdate --to \"\""
  "calendar ordinal week|vtdate --to ="
  "week|vtdate --to w"
  "ordinal|vtdate --count = unix --to = o"
  "--to=calendar|vtdate --to=c"
  "--count=excel1904|vtdate --count=excel1"
  "--count=jdn|vtdate --count=j"
  "|vtdate --to = x"
  "|vtdate --count Excel"
  "|vtdate --year \"\""
  "|vtdate --year --co"
  "|vtdate --year = 19"
  "|vtdate --field \"\""
  "|vtdate --delimiter \"\""
  "|vtdate -- --c"
  "--count --countdown|vtdate --year -- --c"
  "|vtdate --to = calendar -- --c"
  "|vtdate --count unix -1"
  "|vtdate 1999"
  "|vtdate \"\""
  "|vtdate --bogus=x"
)
words=()
for case in "${cases[@]}"; do
  expected=${case%%|*}
  eval "words=(${case#*|})"
  actual=$(offered "${words[@]}")
  if [ "$actual" != "$expected" ]; then
    echo "${case#*|}: offered \"$actual\", expected \"$expected\"" >&2
    status=1
  fi
done

# Every option of vtdate --help, and "--", among what "--" offers.
all=" $(offered vtdate --) "
for option in $("$vtdate" --help | sed -n '/^Options:$/,$p' | grep -o '^  --[a-z][a-z0-9-]*') --; do
  [[ $all == *" $option "* ]] || { echo "-- does not offer $option, which vtdate --help names" >&2; status=1; }
done
exit "$status"
