#!/bin/sh
# Runs one test process (through test-launcher.sh) on a desktop of its own: a virtual X
# display of 1280 x 800 (Xvfb, on a display number no one else uses) with a window manager
# (openbox) that keeps a 40-pixel panel free at the bottom of the screen, so that the tests
# see real title bars, frames and a work area smaller than the screen. Listing the tests
# needs no display.
#
# Nothing of the desktop outlives the test, however it ends: the test runs in a process
# group of its own that a signal to the launcher (an interrupted ctest) ends with it; the
# servers and the test get a signal of their own when the launcher ends, even when it is
# killed outright (a ctest timeout); and a cleaner started apart from the test's processes removes the
# folder of the run (the test's own temporary folders are inside it) and the X server's
# lock and socket once the launcher is gone.
# RAINMERE_OPENBOX_RC names the window manager's configuration to start from (its default
# is the system's).
here=$(cd "$(dirname "$0")" && pwd)
for arg in "$@"; do
  [ "$arg" = "--gtest_list_tests" ] && exec "$here/test-launcher.sh" "$@"
done
openbox_rc=${RAINMERE_OPENBOX_RC:-/etc/xdg/openbox/rc.xml}

work=$(mktemp -d "${TMPDIR:-/tmp}/rainmere-desktop.XXXXXX") || exit 1
xvfb=""
wm=""
test=""

# Removes what the run leaves once the launcher `$1` has ended: ends the test's process
# group, removes the X server's lock and socket while they are still those of the server
# the run started (a later server may have taken the display number), then the folder
# `$2`. Does nothing after a launcher that cleaned up itself (the folder is gone).
cleaner='
while kill -0 "$1" 2>/dev/null; do sleep 1; done
[ -d "$2" ] || exit 0
[ -s "$2/test.pid" ] && kill -s KILL -- "-$(cat "$2/test.pid")" 2>/dev/null
if [ -s "$2/display" ] && [ -s "$2/xvfb.pid" ]; then
  n=$(cat "$2/display")
  if [ "$(tr -d " \n" <"/tmp/.X$n-lock" 2>/dev/null)" = "$(cat "$2/xvfb.pid")" ]; then
    rm -f "/tmp/.X11-unix/X$n" "/tmp/.X$n-lock"
  fi
fi
rm -rf "$2"
'
# Started from a subshell that ends at once: the cleaner belongs to no process tree of
# ctest's (which a timeout kills whole), and holds none of its output.
(setsid sh -c "$cleaner" cleaner $$ "$work" </dev/null >/dev/null 2>&1 &)

# Runs a command that gets the signal `$1` when this launcher ends, however it ends.
with_launcher() {
  signal=$1
  shift
  if command -v setpriv >/dev/null 2>&1; then
    exec setpriv --pdeathsig "$signal" "$@"
  fi
  exec "$@"
}

# The window manager keeps nothing and may sit out a SIGTERM while it unmanages windows:
# it is killed outright; the X server ends on SIGTERM and removes its lock and socket.
stop() {
  [ -n "$test" ] && kill -s KILL -- "-$test" 2>/dev/null
  [ -n "$wm" ] && kill -KILL "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill -TERM "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "desktop-launcher: $1" >&2
  [ -n "$2" ] && cat "$2" >&2
  exit 1
}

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

# The panel: the bottom margin of openbox's configuration, which must be there to be set.
margins='/<margins>/,/<\/margins>/'
sed "${margins}s|<bottom>0</bottom>|<bottom>40</bottom>|" "$openbox_rc" >"$work/rc.xml" 2>/dev/null
if ! sed -n "${margins}p" "$work/rc.xml" | grep -q '<bottom>40</bottom>'; then
  fail "no <bottom>0</bottom> in the <margins> of $openbox_rc to keep the 40-pixel panel free"
fi

# -displayfd: the server takes the first free display number and writes it once it
# accepts connections.
with_launcher TERM Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
echo "$xvfb" >"$work/xvfb.pid"
wait_for "$xvfb" test -s "$work/display" || fail "Xvfb did not start" "$work/xvfb.log"
DISPLAY=":$(cat "$work/display")"
export DISPLAY

mkdir -p "$work/home"
with_launcher KILL env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
  openbox --sm-disable --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
wm=$!
echo "$wm" >"$work/wm.pid"
# The window manager is up once it has announced itself on the root window.
wait_for "$wm" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
  fail "openbox did not start on $DISPLAY" "$work/openbox.log"

# The test runs in a process group of its own (a new session), ended as one, with its own
# temporary folders in the run's folder. The launcher waits on it in the background, so
# that a signal reaches the launcher's trap at once.
in_group=""
command -v setsid >/dev/null 2>&1 && in_group=setsid
with_launcher KILL env TMPDIR="$work" $in_group "$here/test-launcher.sh" env QT_QPA_PLATFORM=xcb "$@" &
test=$!
echo "$test" >"$work/test.pid"
wait "$test"
rc=$?
test=""
exit $rc
