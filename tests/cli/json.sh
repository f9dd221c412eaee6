#!/usr/bin/env bash
# solmon-cli run and report --json: a document jq reads with the schema's
# fields, the same numbers as the text output, and UTF-8 everywhere solmon-cli
# writes a name from a file: an EPW city in UTF-8 is stored single-byte and
# comes back as UTF-8 in lists, runs and JSON.
source "$(dirname "$0")/lib/common.sh"
defaults="$build/bin/Defaults.SMN"
utf8() { iconv -f UTF-8 -t UTF-8 "$1" >/dev/null 2>&1; }

"$cli" run "$defaults" --json --monthly >/dev/null 2>&1; [ $? -eq 2 ] || fail "--json with --monthly is not a usage error"
"$cli" report "$defaults" --json --cr >/dev/null 2>&1; [ $? -eq 2 ] || fail "--json with --cr is not a usage error"

"$cli" report "$defaults" --json >"$tmp/report.json" || fail "report --json"
jq -e '.schema == "solmon-results" and .version == 1 and .command == "report"' "$tmp/report.json" >/dev/null ||
  fail "the document's head: $(head -8 "$tmp/report.json")"
jq -e '(.locations | length) == 1 and (.locations[0].records | length) == 13' "$tmp/report.json" >/dev/null ||
  fail "one location of 13 records"
jq -e '.fields | map(.name) | index("f") != null' "$tmp/report.json" >/dev/null || fail "the fields name f"
# The year's solar fraction of the JSON is the text report's, rounded as it shows it.
year_f="$(jq -r '.locations[0].records[12].f' "$tmp/report.json")"
shown="$("$cli" report "$defaults" | awk -F'\t' '$1 == "Year" {print $(NF-1)}')"
[ "$(printf '%.3f' "$year_f")" = "$shown" ] || fail "the year's f: JSON $year_f, report $shown"

"$cli" run "$defaults" --all-locations --weather-dir "$build/bin" --json --out "$tmp/all.json" ||
  fail "run --all-locations --json"
[ "$(jq '.locations | length' "$tmp/all.json")" -eq 18 ] || fail "18 locations of US.WEA"
jq -e '[.locations[].latitude] | all(. > 10 and . < 72)' "$tmp/all.json" >/dev/null || fail "latitudes"
jq -e '[.locations[].number] == [range(1; 19)]' "$tmp/all.json" >/dev/null || fail "location numbers"
# Each location gives the slope it ran at: the project's, or |latitude| + the offset.
slope="$(jq -r '.locations[0].slope' "$tmp/report.json")"
jq -e --argjson s "$slope" '[.locations[].slope] | all(. == $s)' "$tmp/all.json" >/dev/null || fail "fixed slopes"
"$cli" run "$defaults" --all-locations --weather-dir "$build/bin" --json --slope-offset 0 \
  --out "$tmp/world.json" 2>/dev/null || fail "run --slope-offset 0 --json"
"$cli" run "$defaults" --all-locations --weather-dir "$build/bin" --json --slope-offset 150 \
  --out "$tmp/steep.json" 2>/dev/null || fail "run --slope-offset 150 --json"
jq -e '[.locations[] | (.slope - (.latitude | fabs)) | fabs] | max < 1e-9' "$tmp/world.json" >/dev/null ||
  fail "slope = |latitude|: $(jq -c '[.locations[] | [.latitude, .slope]]' "$tmp/world.json")"
jq -e '[.locations[].slope] | max == 180' "$tmp/steep.json" >/dev/null || fail "slopes held to 180"

# A city with letters beyond ASCII, from an EPW file (UTF-8).
sed '1s/^LOCATION,Long.Beach.AP,CA,USA/LOCATION,Z\xc3\xbcrich,,CHE/' \
  "$(dirname "$0")/../data/USA_CA_Long.Beach.AP.722970_TMYx.2007-2021.epw" >"$tmp/zurich.epw"
mkdir "$tmp/weather"
"$cli" weather import-epw "$tmp/zurich.epw" --out "$tmp/weather/US.WEA" >"$tmp/import.txt" || fail "import-epw"
utf8 "$tmp/import.txt" || fail "import-epw writes other than UTF-8"
grep -q $'Z\xc3\x9cRICH CHE' "$tmp/import.txt" || fail "the imported name: $(cat "$tmp/import.txt")"
# Stored single-byte: 0xDC for Ü.
grep -q $'Z\xdcRICH CHE' "$tmp/weather/US.WEA" || fail "the weather file holds the single-byte name"
"$cli" weather list US.WEA --weather-dir "$tmp/weather" >"$tmp/list.txt" || fail "weather list"
utf8 "$tmp/list.txt" && grep -q $'Z\xc3\x9cRICH CHE' "$tmp/list.txt" || fail "weather list: $(cat "$tmp/list.txt")"
"$cli" run "$defaults" --all-locations --weather-dir "$tmp/weather" >"$tmp/run.txt" 2>/dev/null || fail "run"
utf8 "$tmp/run.txt" && grep -q $'^Z\xc3\x9cRICH CHE' "$tmp/run.txt" || fail "run's name: $(cat "$tmp/run.txt")"
"$cli" run "$defaults" --all-locations --weather-dir "$tmp/weather" --json >"$tmp/run.json" 2>/dev/null || fail "run --json"
[ "$(jq -r '.locations[0].name' "$tmp/run.json")" = $'Z\xc3\x9cRICH CHE' ] || fail "JSON name: $(jq '.locations[0].name' "$tmp/run.json")"
# A study: every point with its value and its results, f rising with the collector area.
"$cli" parametric "$defaults" --sheet 2 --row 2 --first 1 --last 3 --points 3 --json >"$tmp/study.json" 2>/dev/null ||
  fail "parametric --json"
jq -e '.command == "parametric" and .parameter.caption == "Collector panel area" and ([.runs[].value] == [1, 2, 3])' \
  "$tmp/study.json" >/dev/null || fail "the study's document: $(head -c 400 "$tmp/study.json")"
jq -e '[.runs[].results.records[-1].f] | (.[0] < .[1] and .[1] < .[2])' "$tmp/study.json" >/dev/null ||
  fail "f at each point"
echo "json checks passed"
