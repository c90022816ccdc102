#!/bin/sh
# cmake/desktop-launcher.sh leaves nothing behind however the test it runs ends: with its
# own exit code, at a signal to the launcher (an interrupted ctest), when the launcher is
# killed outright (a ctest timeout), and when openbox's configuration has no panel margin
# to set. After each: the launcher has ended, the test, Xvfb and openbox are gone, and so
# are the run's folder, the X server's lock and its socket.
#   desktop-launcher-test.sh <path of desktop-launcher.sh>
launcher=$1
root=$(mktemp -d "${TMPDIR:-/tmp}/rainmere-launcher-test.XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT
failures=0

fail() {
  echo "FAILED: $case: $1" >&2
  [ -s "$out/log" ] && sed 's/^/  launcher: /' "$out/log" >&2
  failures=$((failures + 1))
}

# Succeeds once the command does, within 20 s.
eventually() {
  tries=0
  until "$@"; do
    [ "$tries" -ge 400 ] && return 1
    tries=$((tries + 1))
    sleep 0.05
  done
}

gone() {
  ! kill -0 "$1" 2>/dev/null
}

# The socket of display `$1` is there and no server answers on it, for 2 s on end. Xvfb
# started with -displayfd writes no lock file, and another test's server may take the number
# at any moment: a socket a server answers on is that server's, and one the run left never
# answers.
socket_stays_dead() {
  tries=0
  while [ "$tries" -lt 40 ]; do
    [ -e "/tmp/.X11-unix/X$1" ] || return 1
    xprop -display ":$1" -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && return 1
    tries=$((tries + 1))
    sleep 0.05
  done
}

# The launcher (started in the background as `$launched`) and everything it started are gone.
expect_nothing_left() {
  eventually gone "$launched" || fail "the launcher still runs"
  for what in test xvfb wm; do
    [ -s "$out/$what" ] || continue
    pid=$(cat "$out/$what")
    eventually gone "$pid" || fail "$what ($pid) still runs"
  done
  eventually sh -c '[ -z "$(ls -A "$1")" ]' - "$out/tmp" || fail "left in the temporary folder: $(ls -A "$out/tmp")"
  if [ -s "$out/display" ]; then
    n=$(cat "$out/display")
    # Another server may take the number later: only the lock of the run's own counts.
    lock=$(tr -d ' \n' 2>/dev/null <"/tmp/.X$n-lock")
    if [ -n "$lock" ] && [ "$lock" = "$(cat "$out/xvfb")" ]; then
      fail "the lock of display :$n is left"
    fi
    if [ -z "$lock" ] && socket_stays_dead "$n"; then
      fail "the socket of display :$n is left"
    fi
  fi
}

# The test command: notes its own pid, the display and the servers' (the launcher's folder
# is its TMPDIR), then runs on until it is ended (or ends with code 7 when `$1` is "ends").
test_command='
echo $$ >"$OUT/test"
echo "${DISPLAY#:}" >"$OUT/display"
cp "$TMPDIR/xvfb.pid" "$OUT/xvfb"
cp "$TMPDIR/wm.pid" "$OUT/wm"
[ "$1" = ends ] && exit 7
exec sleep 300
'

# Starts the launcher on the test command in the background for case `$1`.
launch() {
  case=$1
  out="$root/$case"
  mkdir -p "$out/tmp"
  # (A shell starts what it runs in the background with SIGINT ignored; ctest does not.)
  OUT="$out" TMPDIR="$out/tmp" env --default-signal=INT "$launcher" sh -c "$test_command" test "$2" >"$out/log" 2>&1 &
  launched=$!
}

launch exit ends
wait "$launched"
rc=$?
[ "$rc" -eq 7 ] || fail "exit code $rc, not the test's 7"
expect_nothing_left

for signal in TERM INT HUP; do
  launch "$signal" runs
  eventually test -s "$out/wm" || fail "the test did not start"
  kill "-$signal" "$launched"
  eventually gone "$launched" || fail "the launcher did not end at SIG$signal"
  expect_nothing_left
done

launch KILL runs
eventually test -s "$out/wm" || fail "the test did not start"
kill -KILL "$launched"
expect_nothing_left

case=margins
out="$root/$case"
mkdir -p "$out/tmp"
echo "<openbox_config></openbox_config>" >"$out/rc.xml"
RAINMERE_OPENBOX_RC="$out/rc.xml" TMPDIR="$out/tmp" "$launcher" true >"$out/log" 2>&1
rc=$?
[ "$rc" -ne 0 ] || fail "setup did not fail"
grep -q "40-pixel panel" "$out/log" || fail "no message on the panel's margin: $(cat "$out/log")"
[ -z "$(ls -A "$out/tmp")" ] || fail "left in the temporary folder: $(ls -A "$out/tmp")"

[ "$failures" -eq 0 ] && echo "desktop launcher: every case passed"
exit "$failures"
