# Helpers for checks that run the real program in an X terminal. Source it after setting `build`
# (the program directory); it starts a private X display (Xvfb) and makes a work folder, both
# removed on exit, after the script's own `before_cleanup` when it defines one.
display=:$((50 + RANDOM % 40))
work=$(mktemp -d)
Xvfb "$display" -screen 0 1400x900x24 >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  if declare -F before_cleanup >/dev/null; then before_cleanup; fi
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

# A copy of the program directory in $work/program, so that what the program writes there leaves
# the build alone.
source "$(dirname "${BASH_SOURCE[0]}")/copy_program.sh"
copy_program "$build/velmarch"

# Saves the window titled $1 as the image $2.
shoot_window() {
  local geometry
  geometry=$(xwininfo -name "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h "+0+0"}')
  import -window root -crop "$geometry" +repage "$2"
  echo "$2"
}

# Saves the board view of the Chess Window in front, columns 1 to 48 and rows 2 to 22 of the
# 80 x 25 screen of the window titled $1, as the image $2.
shoot_board() {
  local geometry
  geometry=$(xwininfo -name "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
  import -window root -crop "$geometry+0+0" +repage "$work/window.png"
  convert "$work/window.png" -crop "$(awk -F x '{printf "%dx%d+%d+%d", $1 * 48 / 80, $2 * 21 / 25, $1 / 80, $2 * 2 / 25}' <<<"$geometry")" +repage "$2"
  echo "$2"
}
