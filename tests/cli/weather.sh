#!/usr/bin/env bash
# solmon-cli weather: the shipped files, list, show, from-csv, import-epw, import-tmy3, tmy3-library
# and damaged input.
source "$(dirname "$0")/lib/common.sh"
here="$(cd "$(dirname "$0")" && pwd)"
csv="$here/../../data/climate/stations.csv"
epw="$here/../data/USA_CA_Long.Beach.AP.722970_TMYx.2007-2021.epw"
# Exit status 0 or 1 only: a signal (a crash) gives 128 and more.
no_crash() { "$@" >/dev/null 2>&1; [ $? -le 2 ] || fail "crash: $*"; }

# The build put the shipped files beside the program; together they hold every station.
[ -f "$build/bin/US.WEA" ] && [ -f "$build/bin/WORLD.WEA" ] || fail "shipped weather files missing"
files="$("$cli" weather list)" || fail "weather list exits non-zero"
echo "$files" | grep -q '^US.WEA  *18 locations$' || fail "US.WEA count: $files"
echo "$files" | grep -q '^WORLD.WEA  *22 locations$' || fail "WORLD.WEA count: $files"
names="$("$cli" weather list US.WEA; "$cli" weather list WORLD.WEA)"
tail -n +2 "$csv" | cut -d, -f1 | while read -r station; do
  echo "$names" | grep -q "  $station  " || fail "station $station is not listed"
done || exit 1
echo "$names" | grep -q '^   8  HALLEY STATION ATA  *-75.606$' || fail "Halley line"

# show: English and SI.
english="$("$cli" weather show US.WEA 6)" || fail "show exits non-zero"
echo "$english" | grep -q '^Location 6 of .*US.WEA: CHICAGO IL$' || fail "show title"
echo "$english" | grep -q '^Jan  *559  *23.7  *0.0017 ' || fail "Chicago January: $english"
si="$("$cli" weather show US.WEA 6 --si)" || fail "show --si exits non-zero"
echo "$si" | grep -q '^Jan  *6354  *-4.6 ' || fail "Chicago January in SI: $si"
echo "$si" | grep -q '°C-days' || fail "SI heading"
"$cli" weather show US.WEA 19 >/dev/null 2>"$tmp/err" && fail "location 19 accepted"
grep -q 'location 19 is not in weather file .*which holds 18 locations' "$tmp/err" || fail "message: $(cat "$tmp/err")"
"$cli" weather show US.WEA x >/dev/null 2>&1; [ $? -eq 2 ] || fail "bad number is not a usage error"

# --weather-dir.
cp "$build/bin/US.WEA" "$tmp/MINE.WEA"
"$cli" weather list MINE.WEA --weather-dir "$tmp" | grep -q 'PHOENIX AZ' || fail "--weather-dir"
"$cli" weather list MINE.WEA >/dev/null 2>&1 && fail "MINE.WEA found outside --weather-dir"

# from-csv into a name the program could not open.
"$cli" weather from-csv "$csv" --out "$tmp/A_VERY_LONG_NAME.WEA" >/dev/null 2>&1
[ $? -eq 2 ] || fail "long output name accepted"
[ -e "$tmp/A_VERY_LONG_NAME.WEA" ] && fail "long output name written"

# import-epw, append, and a bad EPW that leaves the file alone.
"$cli" weather import-epw "$epw" --out "$tmp/EPW.WEA" >/dev/null || fail "import-epw"
"$cli" weather import-epw "$epw" --out "$tmp/EPW.WEA" --append >/dev/null || fail "import-epw --append"
[ "$(stat -c %s "$tmp/EPW.WEA")" -eq 910 ] || fail "two imported locations are not 910 bytes"
"$cli" weather list "$tmp/EPW.WEA" | grep -q '^   2  LONG BEACH AP CA ' || fail "appended location"
head -n 20 "$epw" > "$tmp/bad.epw"
echo "1991,1,1,21,0,?9,7.80,abc,29,101971,0,0,278,0,0,0,0,0,0,0,310,2.10,9,5,777.7,7620,9,999999999,4,0.0850,0,88,0.110,0.0,0.0" >> "$tmp/bad.epw"
cp "$tmp/EPW.WEA" "$tmp/before.WEA"
"$cli" weather import-epw "$epw" "$tmp/bad.epw" --out "$tmp/EPW.WEA" --append >/dev/null 2>"$tmp/err" &&
  fail "bad EPW accepted"
grep -q 'bad.epw line 21: field 8 (dew point temperature) "abc" is not a number' "$tmp/err" ||
  fail "bad EPW message: $(cat "$tmp/err")"
cmp -s "$tmp/EPW.WEA" "$tmp/before.WEA" || fail "a refused import changed the file"

# import-tmy3: the published layout, the corrections said on standard error,
# the coordinates beside the file; a damaged file refused naming the line.
golden="$here/../data/CO-Denver_Centennial_Golden_Nrel.tmy3"
bettles="$here/../data/AK-Bettles_Field.tmy3"
"$cli" weather import-tmy3 "$golden" "$bettles" --out "$tmp/HOURLY.WEA" >"$tmp/out" 2>"$tmp/err" ||
  fail "import-tmy3: $(cat "$tmp/err")"
grep -q '^wrote 2 locations to ' "$tmp/out" || fail "import-tmy3 output: $(cat "$tmp/out")"
grep -q '^  2  BETTLES FIELD AK  from .*AK-Bettles_Field.tmy3$' "$tmp/out" || fail "import-tmy3 names: $(cat "$tmp/out")"
[ "$(cat "$tmp/err")" = "solmon-cli: $bettles: the dew point lay above the dry bulb temperature in 212 hours (December 212); they were taken as saturated" ] ||
  fail "import-tmy3 corrections: $(cat "$tmp/err")"
printf 'DENVER/CENTENNIAL GOLDEN CO\t39.742\t-105.179\nBETTLES FIELD AK\t66.917\t-151.517\n' |
  cmp -s - "$tmp/HOURLY.LOC" || fail "import-tmy3 coordinates: $(cat "$tmp/HOURLY.LOC")"
awk -F, -v OFS=, 'NR == 100 { $5 = "abc" } 1' "$golden" > "$tmp/bad.tmy3"
head -n 5000 "$golden" > "$tmp/cut.tmy3"
cp "$tmp/HOURLY.WEA" "$tmp/before.WEA"
cp "$tmp/HOURLY.LOC" "$tmp/before.LOC"
for bad in "bad.tmy3 line 100: column \"GHI (W/m^2)\": \"abc\" is not a number" \
           "cut.tmy3: month 7, day 28, hour 7 is missing"; do
  "$cli" weather import-tmy3 "$golden" "$tmp/${bad%%[ :]*}" --out "$tmp/HOURLY.WEA" --append >/dev/null 2>"$tmp/err"
  [ $? -eq 1 ] || fail "import-tmy3 of ${bad%%[ :]*} does not exit 1"
  grep -qF "$bad" "$tmp/err" || fail "import-tmy3 message: $(cat "$tmp/err")"
done
cmp -s "$tmp/HOURLY.WEA" "$tmp/before.WEA" && cmp -s "$tmp/HOURLY.LOC" "$tmp/before.LOC" ||
  fail "a refused import-tmy3 changed the file"
"$cli" weather import-tmy3 --out "$tmp/HOURLY.WEA" >/dev/null 2>&1; [ $? -eq 2 ] || fail "import-tmy3 without a file"
"$cli" weather import-epw "$golden" --out "$tmp/HOURLY.WEA" >/dev/null 2>"$tmp/err" && fail "import-epw took a TMY3 file"
grep -q 'line 1: is not the LOCATION line' "$tmp/err" || fail "import-epw of a TMY3 file: $(cat "$tmp/err")"

# The library of U.S. stations, with its coordinates; tmy3-library makes its
# table and lists what it left out.
echo "$files" | grep -q '^TMY3.WEA  *1019 locations$' || fail "TMY3.WEA count: $files"
[ "$(wc -l < "$build/bin/TMY3.LOC")" -eq 1019 ] || fail "TMY3.LOC lines"
"$cli" weather list TMY3.WEA >"$tmp/out" || fail "weather list TMY3.WEA"
sed -n 2p "$tmp/out" | grep -q '^   1  ADAK NAS AK  *51.883$' && tail -n 1 "$tmp/out" | grep -q '^1019  WORLAND MUNICIPAL WY ' ||
  fail "the library by state, then name: $(sed -n '2p;$p' "$tmp/out")"
"$cli" weather tmy3-library "$golden" "$bettles" "$tmp/cut.tmy3" --out "$tmp/lib.csv" >"$tmp/out" ||
  fail "tmy3-library"
grep -q '^wrote 2 stations to ' "$tmp/out" && grep -q '^left out 1 station:$' "$tmp/out" ||
  fail "tmy3-library output: $(cat "$tmp/out")"
grep -q '^  cut.tmy3: month 7, day 28, hour 7 is missing; a TMY3 file must' "$tmp/out" || fail "left out: $(cat "$tmp/out")"
grep -q '^corrected AK-Bettles_Field.tmy3: the dew point lay above' "$tmp/out" || fail "corrected: $(cat "$tmp/out")"
"$cli" weather from-csv "$tmp/lib.csv" --out "$tmp/LIB.WEA" >/dev/null || fail "from-csv of a library table"
"$cli" weather list "$tmp/LIB.WEA" | grep -q '^   1  BETTLES FIELD AK ' || fail "library table order"

# Damaged weather files: a clear message, never a crash.
head -c 1000 "$build/bin/US.WEA" > "$tmp/CUT.WEA"
"$cli" weather list "$tmp/CUT.WEA" 2>"$tmp/err" | grep -q '^   2  FRESNO CA' || fail "truncated list"
grep -q 'ends in 90 bytes that are not a whole location record' "$tmp/err" || fail "trailing bytes not reported"
"$cli" weather show "$tmp/CUT.WEA" 3 >/dev/null 2>&1 && fail "partial record shown"
head -c 4550 /dev/urandom > "$tmp/JUNK.WEA"
for n in 1 5 10; do
  no_crash "$cli" weather show "$tmp/JUNK.WEA" $n
  no_crash "$cli" weather show "$tmp/JUNK.WEA" $n --si
done
no_crash "$cli" weather list "$tmp/JUNK.WEA"
no_crash "$cli" weather import-epw "$tmp/JUNK.WEA" --out "$tmp/X.WEA"

# What is no regular file is refused at once, never read until memory runs out.
mkfifo "$tmp/pipe"
for input in /dev/zero "$tmp/pipe"; do
  timeout 20 "$cli" weather import-epw "$input" --out "$tmp/DEV.WEA" >/dev/null 2>"$tmp/err"
  [ $? -eq 1 ] || fail "import-epw of $input"
  grep -q 'is not a regular file' "$tmp/err" || fail "import-epw $input message: $(cat "$tmp/err")"
  timeout 20 "$cli" weather from-csv "$input" --out "$tmp/DEV.WEA" >/dev/null 2>"$tmp/err"
  [ $? -eq 1 ] || fail "from-csv of $input"
  timeout 20 "$cli" weather list "$input" >/dev/null 2>&1; [ $? -eq 1 ] || fail "list of $input"
done
[ -e "$tmp/DEV.WEA" ] && fail "a refused input wrote a weather file"

# A table with only its header writes no empty weather file; neither do
# countries that no station is of.
head -n 1 "$csv" > "$tmp/empty.csv"
"$cli" weather from-csv "$tmp/empty.csv" --out "$tmp/EMPTY.WEA" >/dev/null 2>"$tmp/err"; [ $? -eq 1 ] ||
  fail "an empty station table exits 0"
grep -q 'no stations' "$tmp/err" || fail "empty table message: $(cat "$tmp/err")"
"$cli" weather from-csv "$csv" --country XXX --out "$tmp/EMPTY.WEA" >/dev/null 2>&1 && fail "no station of XXX"
[ -e "$tmp/EMPTY.WEA" ] && fail "an empty weather file was written"

# Control characters in names never reach the terminal: a station table's
# become spaces, and a weather file's are shown as escapes.
esc=$'\e]0;owned\a\e[2J'
sed "2s/^PHOENIX AZ,/PHOE${esc}NIX,/" "$csv" > "$tmp/esc.csv"
"$cli" weather from-csv "$tmp/esc.csv" --out "$tmp/ESC.WEA" >/dev/null || fail "from-csv with control characters"
"$cli" weather list "$tmp/ESC.WEA" | grep -q '^   1  PHOE ]0;owned  \[2JNIX ' || fail "stored name: $("$cli" weather list "$tmp/ESC.WEA" | head -2)"
head -c 455 "$build/bin/US.WEA" > "$tmp/RAW.WEA"
printf '\016\033]0;owned\a\033[2J' | dd of="$tmp/RAW.WEA" bs=1 seek=2 conv=notrunc status=none
for command in "list $tmp/RAW.WEA" "show $tmp/RAW.WEA 1"; do
  # shellcheck disable=SC2086
  "$cli" weather $command >"$tmp/out" 2>&1 || fail "weather $command"
  grep -q $'\e' "$tmp/out" && fail "weather $command printed a raw escape"
  grep -qF '\x1b]0;owned\x07\x1b[2J' "$tmp/out" || fail "weather $command: $(cat "$tmp/out")"
done
exit 0
