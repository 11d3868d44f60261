#!/usr/bin/env bash
# The built vtdate (native) on standard streams that fail: an input that
# cannot be read, an output that takes nothing more, a reader that goes away
# with SIGPIPE ignored and with it at its default. Nothing may end as success.
#   bash stream-failures.sh VTDATE
set -uo pipefail

vtdate=$1
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect NAME CODE ERRORS COMMAND...: the exit code and standard error of COMMAND.
expect() {
  local name=$1 code=$2 errors=$3
  shift 3
  "$@" 2>"$work/errors" >"$work/output"
  local got=$?
  if [[ $got != "$code" || $(cat "$work/errors") != "$errors" ]]; then
    echo "FAIL $name: exit code $got (expected $code), errors: $(cat "$work/errors") (expected: $errors)"
    failures=$((failures + 1))
  fi
}

expect "a directory as input" 1 "vtdate: cannot read standard input: Is a directory" \
  sh -c '"$1" < /' sh "$vtdate"
expect "a closed input" 1 "vtdate: cannot read standard input: Bad file descriptor" \
  sh -c '"$1" <&-' sh "$vtdate"
expect "a full device as output" 1 "vtdate: cannot write to standard output: No space left on device" \
  sh -c 'printf "1999365\n" | "$1" > /dev/full' sh "$vtdate"

# An endless input into a reader that takes one line: with SIGPIPE ignored,
# vtdate stops at the failed write with exit code 1 and one message.
timeout 60 env --ignore-signal=PIPE sh -c 'yes 1999365 2>/dev/null | "$1" 2>"$2"; echo $? > "$3"' \
  sh "$vtdate" "$work/ignored.errors" "$work/ignored.code" | head -1 >"$work/ignored.output"
if [[ $(cat "$work/ignored.output") != 1999/12/31 || $(cat "$work/ignored.code" 2>/dev/null) != 1 ||
      $(cat "$work/ignored.errors") != "vtdate: cannot write to standard output: Broken pipe" ]]; then
  echo "FAIL SIGPIPE ignored: output $(cat "$work/ignored.output"), exit code $(cat "$work/ignored.code" 2>/dev/null)," \
    "errors: $(cat "$work/ignored.errors")"
  failures=$((failures + 1))
fi

# With SIGPIPE at its default, vtdate ends by the signal, quietly.
timeout 60 env --default-signal=PIPE sh -c 'yes 1999365 2>/dev/null | "$1" 2>"$2"; echo $? > "$3"' \
  sh "$vtdate" "$work/default.errors" "$work/default.code" | head -1 >"$work/default.output"
if [[ $(cat "$work/default.output") != 1999/12/31 || $(cat "$work/default.code" 2>/dev/null) != 141 ||
      -s $work/default.errors ]]; then
  echo "FAIL SIGPIPE at its default: exit code $(cat "$work/default.code" 2>/dev/null), errors: $(cat "$work/default.errors")"
  failures=$((failures + 1))
fi

((failures == 0)) && echo "all stream failures reported"
exit $((failures > 0))
