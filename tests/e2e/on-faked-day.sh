#!/bin/sh
# Runs a command with the clock of the whole command (Wine included) moved
# to DATE TIME, running on from there; VT_E2E_FAKED_DATE tells the driver.
#
#   on-faked-day.sh YYYY-MM-DD HH:MM:SS COMMAND [ARG...]
#
# The moment goes to faketime as an offset from now: its "@" form does not
# take the latest years the calendar holds.
set -eu
day=$1 time=$2
shift 2
offset=$(( $(date -d "$day $time" +%s) - $(date +%s) ))
case $offset in -*) ;; *) offset=+$offset ;; esac
# Without NO_FAKE_STAT Wine would rebuild its prefix at every start; without
# FAKETIME_DONT_FAKE_MONOTONIC its timers and waits misbehave.
exec env NO_FAKE_STAT=1 FAKETIME_DONT_FAKE_MONOTONIC=1 VT_E2E_FAKED_DATE="$day" \
  faketime -f "${offset}s" "$@"
