# Sourced by every check of solmon-cli: the program and the build folder
# (the test's arguments), `fail`, and a scratch folder `tmp` that goes when
# the check ends (also after a check made parts of it read-only).
set -u
cli="$1"
build="${2:-}"
fail() { echo "FAIL: $*"; exit 1; }
tmp="$(mktemp -d)"
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
