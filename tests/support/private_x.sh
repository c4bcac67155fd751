# The private X server (and, when asked, the window manager) the shell system tests run the
# program on; sourced, not run. Each start sets the id of what it started (xvfb_pid,
# openbox_pid), so that the caller stops only that, by its id.
#
# The server is started with -displayfd, so that it picks a free display itself and servers
# started side by side never clash, and with -noreset. Without it the server resets whenever
# its last client leaves, and a client that connects during a reset is dropped: with a test
# polling the display while the program starts, the program is then told the display cannot
# be opened, one start in a few hundred.

xvfb_pid=""
openbox_pid=""

# start_private_x WORK [WIDTHxHEIGHT [DEPTH]]: exports DISPLAY, or says why not and returns 1.
start_private_x() {
  local work=$1 size=${2:-1280x1024} depth=${3:-24}
  Xvfb -displayfd 3 -noreset -screen 0 "${size}x${depth}" -nolisten tcp \
    3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  local _
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; return 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
}

# start_openbox WORK: openbox on $DISPLAY with a configuration of its own, so that no user's
# settings take part; returns once it manages the screen, or says why not and returns 1.
start_openbox() {
  local work=$1
  mkdir -p "$work/config/openbox"
  XDG_CONFIG_HOME=$work/config openbox --sm-disable >"$work/openbox.log" 2>&1 &
  openbox_pid=$!
  # The window manager is up once it has put its check window on the root.
  local _
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "openbox did not start"
  cat "$work/openbox.log"
  return 1
}

# stop_private_x: stops what the starts above started, by its id.
stop_private_x() {
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  return 0
}
