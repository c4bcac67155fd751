# Shared by the tests of the Windows build under Wine; sourced, not run. Each test works
# in a folder of its own with a Wine prefix of its own, copied from the one the
# windows_wine_prefix test made, and stops every process it started: the X server and the
# window manager by their ids, the prefix's Wine processes through that prefix's own
# wineserver.
set -u

fail() {
  echo "FAILED: $*"
  exit 1
}

# Wine as the tests run it: no debugging chatter, no download of Mono or Gecko, no menu
# entries or file associations written to the desktop; HOME and the XDG folders inside
# the test's own folder, so that nothing lands in the user's.
wine_environment() {
  local work=$1
  export WINEPREFIX=$work/prefix
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
  export XDG_DATA_HOME=$work/home/.local/share XDG_RUNTIME_DIR=$work/run
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  unset WINEPATH QT_QPA_PLATFORM QT_PLUGIN_PATH QT_SCALE_FACTOR
  WINE=$(command -v wine64 || command -v wine) || fail "Wine is not installed"
  WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
}

# A fresh prefix for the test, from the template the prefix test made.
fresh_prefix() {
  local template=$1
  [ -f "$template/system.reg" ] || fail "no Wine prefix at $template (the windows_wine_prefix test makes it)"
  rm -rf "$WINEPREFIX"
  cp -a "$template" "$WINEPREFIX"
}

# Set by a test that passed: its prefix goes too, the copies being large.
passed=no
. "$(dirname "${BASH_SOURCE[0]}")/../support/private_x.sh"
stop_all() {
  [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] && "$WINESERVER" -k 2>/dev/null
  stop_private_x
  wait 2>/dev/null
  [ "$passed" = yes ] && rm -rf "$WINEPREFIX"
}

# A test's own folder, made afresh, its Wine environment and its clean-up at the end.
begin_test() {
  rm -rf "$1" && mkdir -p "$1"
  wine_environment "$1"
  trap 'stop_all' EXIT
}

# The program started as app_pid has been told to exit: it must end within 30 seconds, with
# status 0. WHAT names it in the failure.
expect_exit() {
  local what=$1 status
  for _ in $(seq 300); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && fail "$what is still running after Exit"
  wait "$app_pid"
  status=$?
  [ "$status" -eq 0 ] || fail "$what ended with status $status: $(tail -n 20 "$work/app.log")"
}

# A private X server with openbox, so that there is a window in front to ask for.
start_display() {
  start_private_x "$1" || fail "no private X server"
  start_openbox "$1" || fail "no window manager"
}

# The title of the window in front, or nothing.
front_title() {
  local id
  id=$(xdotool getactivewindow 2>/dev/null) || return 0
  xdotool getwindowname "$id" 2>/dev/null
}

# The title of the window with the keyboard focus, or nothing.
focus_title() {
  xdotool getwindowfocus getwindowname 2>/dev/null
}

# Whether the window in front, with the keyboard focus, has the title given within SECONDS.
is_front_within() {
  local title=$1 seconds=$2
  for _ in $(seq $((seconds * 10))); do
    [ "$(front_title)" = "$title" ] && [ "$(focus_title)" = "$title" ] && return 0
    sleep 0.1
  done
  return 1
}

# Waits until the window in front, which has the keyboard focus, has the title given, up to
# SECONDS (default 30). Wine gives a new window the focus a moment after the window manager
# has put it in front, and a key sent in between is lost: the wait ends a little after both.
expect_front() {
  local title=$1 seconds=${2:-30} now=""
  for _ in $(seq $((seconds * 10))); do
    now=$(front_title)
    if [ "$now" = "$title" ] && [ "$(focus_title)" = "$title" ]; then
      sleep 0.3
      [ "$(front_title)" = "$title" ] && return 0
    fi
    sleep 0.1
  done
  fail "expected the window \"$title\" in front, found \"$now\" (${3:-})"
}

# Lists, one a line, every file under the prefix's user folders and every registry key
# that names Brelin: what the program or its installer left behind.
traces_of_brelin() {
  (cd "$WINEPREFIX/drive_c" && find users ProgramData "Program Files" "Program Files (x86)" \
    -iname '*brelin*' 2>/dev/null)
  grep -ih '^\[.*brelin' "$WINEPREFIX"/*.reg 2>/dev/null
  return 0
}
