#!/usr/bin/env bash
# The program on a desktop with no session bus and no runtime folder, in a home and a
# temporary folder of its own, under strace: from start to Exit it runs no other program,
# writes nothing into either folder, makes no folder anywhere and leaves no process behind.
# The runtime folder is missing three ways: not named, named by an absolute path to a folder
# that is not there, and named by a relative path (from a working folder of its own).
set -u
program=$1
for tool in Xvfb xdotool strace; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done
. "$(dirname "$0")/../support/private_x.sh"
work=$(mktemp -d)
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  stop_private_x
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
start_private_x "$work" || exit 1
display=$DISPLAY

# One start to Exit with the runtime folder as `runtime` names it (nothing: not named).
check() {
  local runtime=$1 what=${1:-"no runtime folder named"} failed=0
  rm -rf "$work/home" "$work/tmp" "$work/cwd" "$work/trace"
  mkdir -p "$work/home" "$work/tmp" "$work/cwd"

  # Only what a bare desktop session without a bus or runtime folder would hand over, and the
  # sanitizers' settings of a sanitizer build.
  sanitizers=()
  for v in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -n "${!v:-}" ] && sanitizers+=("$v=${!v}")
  done
  (cd "$work/cwd" && exec env -i PATH="/usr/bin:/bin" HOME="$work/home" TMPDIR="$work/tmp" DISPLAY="$display" \
    LANG=C.UTF-8 "${sanitizers[@]}" $runtime strace -f -qq -o "$work/trace" -e trace=execve,mkdir,mkdirat,creat,open,openat \
    "$program" >"$work/app.log" 2>&1) &
  app_pid=$!

  window=""
  for _ in $(seq 200); do
    window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Brelin Version 6$' 2>/dev/null | head -n1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "FAILED $what: no title window"; cat "$work/app.log"; kill "$app_pid"; wait "$app_pid"; app_pid=""; return 1; }
  sleep 1  # whatever start-up would launch has been launched by now
  DISPLAY=$display xdotool windowfocus --sync "$window" 2>/dev/null
  DISPLAY=$display xdotool key alt+x  # "E&xit"
  # strace ends only when every process it traces has ended: wait for the program itself.
  program_pid=$(pgrep -P "$app_pid" | head -n1)
  for _ in $(seq 100); do
    [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  # Whatever the program started and left running still carries this home in its environment.
  for p in /proc/[0-9]*; do
    case "${p#/proc/}" in "$app_pid" | "$program_pid") continue ;; esac
    if tr '\0' '\n' 2>/dev/null <"$p/environ" | grep -qx "HOME=$work/home"; then
      echo "FAILED $what: left running: $(tr '\0' ' ' 2>/dev/null <"$p/cmdline")"
      kill "${p#/proc/}" 2>/dev/null
      failed=1
    fi
  done
  sleep 0.5
  if kill -0 "$app_pid" 2>/dev/null && { [ -z "$program_pid" ] || kill -0 "$program_pid" 2>/dev/null; }; then
    echo "FAILED $what: Exit did not end the program"
    failed=1
    kill "$app_pid"
  fi
  wait "$app_pid"
  status=$?
  app_pid=""
  [ "$status" -eq 0 ] || { echo "FAILED $what: status $status"; cat "$work/app.log"; failed=1; }
  # The program's own start is the only execve; whatever it started would be another.
  others=$(grep 'execve(' "$work/trace" | grep -v "execve(\"$program\"")
  [ -z "$others" ] || { echo "FAILED $what: other programs run:"; echo "$others"; failed=1; }
  made=$(grep -E 'mkdir(at)?\(' "$work/trace" | grep -v ' = -1 ')
  [ -z "$made" ] || { echo "FAILED $what: folders made:"; echo "$made"; failed=1; }
  written=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|creat\(' "$work/trace" | grep -v ' = -1 ' |
    grep -v -E '"/dev/(null|tty|shm/[^"]*)"|"/dev/dri/')
  [ -z "$written" ] || { echo "FAILED $what: files opened for writing:"; echo "$written"; failed=1; }
  left=$(find "$work/home" "$work/tmp" "$work/cwd" -mindepth 1)
  [ -z "$left" ] || { echo "FAILED $what: left in the home, temporary or working folder:"; echo "$left"; failed=1; }
  [ "$failed" -eq 0 ] && echo "passed $what"
  return $failed
}

failures=0
for runtime in "" "XDG_RUNTIME_DIR=$work/missing" "XDG_RUNTIME_DIR=relative"; do
  check "$runtime" || failures=$((failures + 1))
done
echo "$((3 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
