# Shared by the installation and package checks: a check that fails says what failed and
# shows what the tool said.

fail() {
  echo "FAILED: $*"
  exit 1
}

# need TOOL PACKAGE: the check cannot run without TOOL.
need() {
  command -v "$1" >/dev/null || fail "$1 is missing; scripts/setup.sh installs it (package $2)"
}

# run WHAT COMMAND...: runs COMMAND quietly; when it fails, says that WHAT failed and shows
# the command and all it printed.
run() {
  local what=$1 output status=0
  shift
  output=$("$@" 2>&1) || status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAILED: $what (exit $status)"
    echo "\$ $*"
    printf '%s\n' "$output"
    exit 1
  fi
}

# gzip_is_reproducible FILE: compressed without a file name or a time stamp (gzip -n), so
# the same text always gives the same bytes.
gzip_is_reproducible() {
  gzip -t "$1" 2>/dev/null || fail "$1 is no valid gzip file"
  local header
  header=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
  [ "$header" = 1f8b080000000000 ] || fail "$1 holds a file name or a time stamp (gzip header $header); compress with gzip -9n"
}
