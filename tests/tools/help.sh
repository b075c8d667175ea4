#!/bin/sh
# help.sh <tool>: "--help" and "-h" print the tool's usage on standard output, nothing on standard
# error, and end with status 0, even among other arguments the tool would refuse.
set -u
tool=$1
out=$(mktemp)
trap 'rm -f "$out" "$out.err"' EXIT
for args in "--help" "-h" "--no-such-option --help"; do
  # shellcheck disable=SC2086 # the arguments are split on purpose
  if ! "$tool" $args >"$out" 2>"$out.err" </dev/null; then
    echo "$tool $args ended with a non-zero status"
    cat "$out.err"
    exit 1
  fi
  if ! grep -qi -e "usage" -e "käyttö" "$out" || [ -s "$out.err" ]; then
    echo "$tool $args did not print its usage alone on standard output:"
    cat "$out" "$out.err"
    exit 1
  fi
done
