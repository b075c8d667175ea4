#!/bin/sh
# unwritable-output.sh <tool> [arguments after the output path...]
# Asks the tool to write below a regular file, which nobody can do, root included. The tool must
# end with a non-zero status and say in Finnish on stderr which path it could not write.
set -u
tool=$1
shift
blocker=$(mktemp)
trap 'rm -f "$blocker" "$blocker.err"' EXIT
if "$tool" "$blocker/sub/out" "$@" 2>"$blocker.err"; then
  echo "$tool ended with status 0 although it could not write"
  exit 1
fi
if ! grep -F "$blocker/sub" "$blocker.err" | grep -q "ei voi"; then
  echo "$tool did not say in Finnish what it could not write:"
  cat "$blocker.err"
  exit 1
fi
