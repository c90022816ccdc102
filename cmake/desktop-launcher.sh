#!/bin/sh
# Runs one test process (through test-launcher.sh) on a desktop of its own: a virtual X
# display of 1280 x 800 (Xvfb, on a display number no one else uses) with a window manager
# (openbox) that keeps a 40-pixel panel free at the bottom of the screen, so that the tests
# see real title bars, frames and a work area smaller than the screen. Both are stopped
# when the test ends. Listing the tests needs no display.
here=$(cd "$(dirname "$0")" && pwd)
for arg in "$@"; do
  [ "$arg" = "--gtest_list_tests" ] && exec "$here/test-launcher.sh" "$@"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/rainmere-desktop.XXXXXX") || exit 1
xvfb=""
wm=""
# The window manager keeps nothing and may sit out a SIGTERM while it unmanages windows:
# it is killed outright; the X server ends on SIGTERM and removes its lock.
stop() {
  [ -n "$wm" ] && kill -KILL "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill -TERM "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 143' INT TERM

# Waits (up to a minute: a first start may build the font cache) until the command succeeds;
# fails when the process `$1` has ended or the minute is over.
wait_for() {
  pid=$1
  shift
  tries=0
  until "$@"; do
    if ! kill -0 "$pid" 2>/dev/null || [ "$tries" -ge 1200 ]; then
      return 1
    fi
    tries=$((tries + 1))
    sleep 0.05
  done
}

# -displayfd: the server takes the first free display number and writes it once it
# accepts connections.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
if ! wait_for "$xvfb" test -s "$work/display"; then
  echo "desktop-launcher: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$(cat "$work/display")"
export DISPLAY

sed 's|<bottom>0</bottom>|<bottom>40</bottom>|' /etc/xdg/openbox/rc.xml >"$work/rc.xml"
mkdir -p "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
  openbox --sm-disable --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
wm=$!
# The window manager is up once it has announced itself on the root window.
if ! wait_for "$wm" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'; then
  echo "desktop-launcher: openbox did not start on $DISPLAY" >&2
  cat "$work/openbox.log" >&2
  exit 1
fi

"$here/test-launcher.sh" env QT_QPA_PLATFORM=xcb "$@"
exit $?
