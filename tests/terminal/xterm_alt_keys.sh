#!/usr/bin/env bash
# Checks that Alt keys reach the real velmarch in an xterm with its default resources, where Alt
# sends an 8-bit character unless the program turns on "meta sends escape": Alt-G opens the Game
# menu, N starts a game, e2e4 changes it, Alt-X asks whether to save it, S and a name save it, and
# the program ends with status 0 having written the game file. Optionally keeps a screenshot of
# the open Game menu.
#
#   tests/terminal/xterm_alt_keys.sh BUILD_DIR [SCREENSHOT.png]
#
# Needs Xvfb, xterm, xdotool, ImageMagick's import and xwininfo (Debian: xvfb xterm xdotool
# imagemagick x11-utils); exits 77 (skipped) without them. The keys go to the xterm as X key
# events, so nothing stands between it and the program.
set -euo pipefail
for tool in Xvfb xterm xdotool import xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
build=$(cd "$1" && pwd)
shot=${2:+$(realpath -m "$2")}
source "$(dirname "$0")/xvfb_harness.sh"

mkdir -p "$work/games"
cd "$work/games"
LC_ALL=C.UTF-8 xterm -fa 'DejaVu Sans Mono' -fs 12 -geometry 80x25+0+0 -title velmarch \
  -e sh -c "'$work/program/velmarch'; echo \$? > '$work/status'" &

fail() {
  echo "FAILED: $*"
  exit 1
}
for _ in $(seq 100); do xdotool search --name velmarch >/dev/null 2>&1 && break; sleep 0.1; done
window=$(xdotool search --name velmarch | head -1) || fail "no xterm window"
xdotool windowfocus "$window" 2>/dev/null || true
# Each key or text, then a moment for the program to draw what it opens.
press() {
  xdotool key "$1" 2>/dev/null
  sleep 0.5
}
type_text() {
  xdotool type "$1" 2>/dev/null
  sleep 0.5
}

sleep 1  # the program's start-up
press alt+g
if [ -n "$shot" ]; then shoot_window velmarch "$shot"; fi
press n
type_text e2e4
press alt+x
press s
type_text ALTG
press Return
for _ in $(seq 100); do [ -s "$work/status" ] && break; sleep 0.1; done
[ -s "$work/status" ] || fail "the program did not end after Alt-X"
[ "$(cat "$work/status")" = 0 ] || fail "the program ended with status $(cat "$work/status")"
[ -s ALTG.VM5 ] || fail "no game was saved: Alt-G did not open the Game menu"
echo "Alt keys in a default xterm: all checks passed"
