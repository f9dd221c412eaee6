#!/usr/bin/env bash
# Regenerates the station table of the shipped TMY3 library,
# data/climate/tmy3_stations.csv, from the folder of published TMY3 files
# (each compressed with xz, as NREL publishes them, e.g. AK-Bettles_Field.tmy3.xz):
#
#   scripts/make_tmy3_library.sh [FOLDER]    (default ../shared/data/tmy3)
#
# It needs a built solmon-cli (build/bin/solmon-cli, or $SOLMON_CLI) and xz.
# It prints the stations left out, with the reason, and the corrections made;
# data/climate/README.md lists them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="${1:-$root/../shared/data/tmy3}"
cli="${SOLMON_CLI:-$root/build/bin/solmon-cli}"
[ -x "$cli" ] || { echo "no solmon-cli at $cli: build first" >&2; exit 1; }
shopt -s nullglob
published=("$folder"/*.tmy3.xz)
[ ${#published[@]} -gt 0 ] || { echo "no *.tmy3.xz files in $folder" >&2; exit 1; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
for f in "${published[@]}"; do xz -dc "$f" > "$tmp/$(basename "$f" .xz)"; done
"$cli" weather tmy3-library "$tmp"/*.tmy3 --out "$root/data/climate/tmy3_stations.csv"
