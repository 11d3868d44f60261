#!/usr/bin/env bash
# TryZip.sh's checks, inside the Wine session.
#   TryZipInSession.sh ARCH PROGRAM_FOLDER WORK
VT_WORK=$3/session . "$VT_RELEASE_TESTS/Common.sh"
. "$root/scripts/lib.sh"
arch=$1
program=$2
case "$arch" in
  win64) wine=$wine64 ;;
  win32) wine=$wine32 ;;
esac
cd "$work"

# vtdate.exe from the zip.
output=$("$wine" "$program/vtdate.exe" 1999365 19991231 | tr -d '\r')
[ "$output" = $'1999/12/31\n365' ] || fail "vtdate.exe 1999365 19991231 printed \"$output\""
output=$("$wine" "$program/vtdate.exe" --version | tr -d '\r')
[ "$output" = "vtdate $project_version" ] || fail "vtdate.exe --version printed \"$output\""
[ "$arch" = win64 ] || finish

# The label's count of days to 2000/01/01 on the day given (YYYY-MM-DD),
# from today's date as the host sees it, which Wine gives to Windows.
count_text() {
  local days=$(( ($(date -u -d "$1" +%s) - $(date -u -d 2000-01-01 +%s)) / 86400 ))
  case "$days" in
    -1) echo "It's tomorrow" ;;
    0) echo "It's today" ;;
    1) echo "It's yesterday" ;;
    -*) echo "$(( -days )) days after" ;;
    *) echo "$days days before" ;;
  esac
}

# The window, started from another folder: its settings go beside the exe.
before=$(count_text "$(date +%F)")
"$wine" "$program/VelmoTarvin.exe" &
app=$!
window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Y2K$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$window" ]; then
  fail "the window with the caption Y2K did not appear"
  kill "$app" 2>/dev/null
  finish
fi
sleep 1
after=$(count_text "$(date +%F)")
# The taskbar entry's title is the count that the label shows.
title=$(xdotool search --name "^($before|$after)\$" 2>/dev/null | head -n 1) || true
[ -n "$title" ] || fail "no window titled \"$before\": the program does not count from today"
# And the label shows it, whole on one line: the window read back by OCR,
# four times enlarged and softened. OCR may take one digit for another in
# a small serif face, so digits match any digit; the rest must be there.
shape() { tr '0-9' '0' <<<"$1"; }
eval "$(xdotool getwindowgeometry --shell "$window")"
xwd -root -silent | convert xwd:- "png:$work/screen.png"
convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/window.png"
convert "$work/window.png" -scale 400% -blur 0x2 "$work/window-ocr.png"
read_lines=$(tesseract "$work/window-ocr.png" - --psm 6 2>/dev/null | sed 's/^[ |]*//; s/[ |]*$//')
shown=0
while IFS= read -r line; do
  [ "$(shape "$line")" = "$(shape "$before")" ] || [ "$(shape "$line")" = "$(shape "$after")" ] && shown=1
done <<<"$read_lines"
[ "$shown" = 1 ] || fail "the window does not show \"$before\"; OCR read: $read_lines (see $work/window.png)"

# Alt+F4 closes it as a user does, and the settings are written.
xdotool windowfocus --sync "$window" key alt+F4 || true
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
  fail "the program did not end after Alt+F4"
  kill "$app" 2>/dev/null
fi
code=0
wait "$app" || code=$?
[ "$code" = 0 ] || fail "the program ended with exit code $code"
settings=$program/VelmoTarvin.ini
if [ -f "$settings" ]; then
  grep -q '^\[Settings\]' "$settings" || fail "VelmoTarvin.ini has no [Settings] section"
else
  fail "no VelmoTarvin.ini beside the exe in $program"
fi
finish
