#!/bin/sh
# Runs a command with the clock of it and of every process it starts set to
# MOMENT (local time, as `date -d` reads it) and running on from there:
#
#   faked-clock.sh "1999-12-31 23:59:50" COMMAND [ARG...]
#
# An offset from the real clock, reckoned now, keeps every process on the same
# time; faketime's "@" form would start each new process's clock at the moment
# anew. NO_FAKE_STAT keeps Wine from taking its prefix for out of date, and
# real monotonic time keeps its timers and waits right.
set -eu
moment=$1
shift
offset=$(( $(date -d "$moment" +%s) - $(date +%s) ))
case $offset in
  -*) ;;
  *) offset="+$offset" ;;
esac
exec env NO_FAKE_STAT=1 FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f "${offset}s" "$@"
