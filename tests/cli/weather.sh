#!/usr/bin/env bash
# solmon-cli weather: the shipped files, list, show, from-csv, import-epw, import-tmy3, tmy3-library,
# find and damaged input.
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

# The shipped files stay byte for byte (saved projects point at their
# stations); their coordinates lie beside them, one line per station.
sha256sum "$build/bin/US.WEA" | grep -q '^11cec371a413bd04f1e0dfb76d22bbbf78d3fd38e759ea0b5f4e91460fe9f9d6 ' ||
  fail "US.WEA changed"
sha256sum "$build/bin/WORLD.WEA" | grep -q '^555f89556e46b86942bc954089a741be876b3f006e0416f4ad7e1946b408e241 ' ||
  fail "WORLD.WEA changed"
[ "$(wc -l <"$build/bin/US.LOC")" -eq 18 ] && [ "$(wc -l <"$build/bin/WORLD.LOC")" -eq 22 ] || fail "coordinates files"
grep -q $'^BOULDER CO\t40.117\t-105.233$' "$build/bin/US.LOC" || fail "Boulder's line: $(head -5 "$build/bin/US.LOC")"

# find --near: nearest first, with the distance. Among the shipped files a
# Colorado station near Denver comes first; in a folder of the shipped
# files, the order is known to the kilometre. (Folders of their own keep
# these checks to the 40 stations whatever else is shipped.)
first="$("$cli" weather find --near 39.74,-104.99 2>/dev/null | sed -n 2p)" || fail "find --near"
echo "$first" | awk '$1 < 25 && $0 ~ / CO  /' | grep -q . || fail "nearest shipped station to Denver: $first"
mkdir "$tmp/both" "$tmp/noloc"
cp "$build/bin/US.WEA" "$build/bin/US.LOC" "$build/bin/WORLD.WEA" "$build/bin/WORLD.LOC" "$tmp/both/"
cp "$build/bin/WORLD.WEA" "$tmp/noloc/"
find_in() { local dir="$1"; shift; "$cli" weather find "$@" --weather-dir "$tmp/$dir"; }
find_in both --near 39.74,-104.99 --count 3 >"$tmp/near" 2>/dev/null || fail "find --near in a folder"
[ "$(wc -l <"$tmp/near")" -eq 4 ] || fail "a heading and 3 lines: $(cat "$tmp/near")"
grep -q '^     km  File  *No\.  Name  *Latitude  Longitude$' "$tmp/near" || fail "heading: $(head -1 "$tmp/near")"
sed -n 2p "$tmp/near" | grep -q '^   15\.2  US\.WEA  *15  GOLDEN CO  *39\.733  *-105\.167$' || fail "nearest: $(cat "$tmp/near")"
sed -n 3p "$tmp/near" | grep -q '^   20\.7  US\.WEA  *11  DENVER CO ' || fail "second: $(cat "$tmp/near")"
sed -n 4p "$tmp/near" | grep -q '^   46\.8  US\.WEA  *4  BOULDER CO ' || fail "third: $(cat "$tmp/near")"
find_in both --near '33.9S 151.2E' --count 1 2>/dev/null | grep -q '^    5\.9  WORLD\.WEA  *17  SYDNEY AUS ' ||
  fail "hemisphere letters"
# Ten lines unless asked; the others are counted on standard error.
find_in both --near 0,0 >"$tmp/ten" 2>"$tmp/err" || fail "find --near 0,0"
[ "$(wc -l <"$tmp/ten")" -eq 11 ] || fail "ten lines by default: $(cat "$tmp/ten")"
grep -q '40 locations match; the first 10 are shown' "$tmp/err" || fail "count note: $(cat "$tmp/err")"
awk 'NR > 1 {print $1}' "$tmp/ten" | sort -n -c || fail "not nearest first: $(cat "$tmp/ten")"

# find --name: every word, in any order, case and accents ignored; files in
# the order Solmon sees them, locations in file order.
"$cli" weather find --name 'springs colorado' | grep -q '^US\.WEA  *14  COLORADO SPRINGS CO ' || fail "two words"
find_in both --name co --count 100 | awk 'NR > 1 {print $2}' | tr '\n' ' ' | grep -qx '3 4 11 14 15 4 18 ' ||
  fail "every name holding co, in file order: $(find_in both --name co)"
sed "2s/^PHOENIX AZ,/Zürich Oerlikon CHE,/" "$csv" > "$tmp/accents.csv"
mkdir "$tmp/acc"
"$cli" weather from-csv "$tmp/accents.csv" --out "$tmp/acc/ACC.WEA" --country USA >/dev/null || fail "from-csv ACC"
[ "$(wc -l <"$tmp/acc/ACC.LOC")" -eq 18 ] || fail "from-csv wrote no coordinates beside its output"
for typed in zurich ZÜRICH 'oerlikon zür'; do
  find_in acc --name "$typed" | grep -q '^ACC\.WEA  *1  Zürich Oerlikon CHE  *33\.450  *-111\.967$' ||
    fail "find --name $typed"
done
# Both: the names, nearest first; without coordinates a location has no place.
find_in both --name ca --near 37.8,-122.3 | sed -n 2p | grep -q 'SAN FRANCISCO CA' || fail "--name with --near"
find_in noloc --name bogota | grep -q 'BOGOTA COL  *4\.700  *-$' || fail "no longitude shown as -"
find_in noloc --name bogota --near 4.7,-74.1 >/dev/null 2>"$tmp/err"; [ $? -eq 1 ] ||
  fail "a location without coordinates was found near a point"
grep -q 'no location of the 22 in the weather files has known coordinates' "$tmp/err" || fail "message: $(cat "$tmp/err")"

# The user's weather folder comes before the shipped one; a file of the
# user's takes the place of the shipped file of its name.
mkdir -p "$tmp/xdg/Solmon/weather"
"$cli" weather from-csv "$csv" --country CAN --out "$tmp/xdg/Solmon/weather/US.WEA" >/dev/null || fail "user's US.WEA"
"$cli" weather from-csv "$csv" --country AUS --out "$tmp/xdg/Solmon/weather/MINE.WEA" >/dev/null || fail "user's MINE.WEA"
XDG_DATA_HOME="$tmp/xdg" "$cli" weather find --name a --count 10000 >"$tmp/user" || fail "find with the user's files"
grep -q '^US\.WEA  *11  DENVER CO ' "$tmp/user" && fail "the shipped US.WEA was searched behind the user's"
awk 'NR > 1 {print $1}' "$tmp/user" | uniq | head -4 | tr '\n' ' ' | grep -qx 'MINE.WEA US.WEA TMY3.WEA WORLD.WEA ' ||
  fail "the user's files first: $(cat "$tmp/user")"
grep -q '^US\.WEA  *4  VANCOUVER BC ' "$tmp/user" || fail "the user's US.WEA: $(cat "$tmp/user")"

# JSON: the schema, every location's fields, nearest first.
find_in both --near 39.74,-104.99 --count 5 --json >"$tmp/find.json" || fail "find --json"
jq -e '.schema == "solmon-locations" and .version == 1 and .command == "weather find" and .name == null and
       .near.latitude == 39.74 and .near.longitude == -104.99 and .matches == 40 and (.locations | length) == 5' \
  "$tmp/find.json" >/dev/null || fail "the document: $(head -12 "$tmp/find.json")"
jq -e '[.locations[].distanceKm] | . == sort' "$tmp/find.json" >/dev/null || fail "JSON not nearest first"
jq -e '.locations[0] | .file == "US.WEA" and .number == 15 and .name == "GOLDEN CO" and .longitude == -105.167 and
       (.latitude - 39.733 | fabs) < 1e-6 and (.distanceKm - 15.15 | fabs) < 0.01 and (.path | endswith("/both/US.WEA"))' \
  "$tmp/find.json" >/dev/null || fail "a location's fields: $(jq -c '.locations[0]' "$tmp/find.json")"
find_in acc --name zurich --json >"$tmp/name.json" || fail "find --name --json"
jq -e '.name == "zurich" and .near == null and .locations[0].name == "Zürich Oerlikon CHE" and
       (.locations[0] | has("distanceKm") | not)' "$tmp/name.json" >/dev/null || fail "name document: $(cat "$tmp/name.json")"

# Usage errors (2), nothing found (1), and damaged files passed over with a word.
for bad in "" "--near 95,0" "--near 39.74" "--near 39.74,-104.99,1" "--near denver" "--name a --count 0" \
           "--name a --count x" "--name a US.WEA" "--name a --colour red" "--name"; do
  # shellcheck disable=SC2086
  "$cli" weather find $bad >/dev/null 2>&1; [ $? -eq 2 ] || fail "find $bad is not a usage error"
done
"$cli" weather find --name 'no such place' >/dev/null 2>"$tmp/err"; [ $? -eq 1 ] || fail "nothing found exits 1"
grep -q 'no location whose name contains every word of "no such place"' "$tmp/err" || fail "message: $(cat "$tmp/err")"
find_in empty-folder --near 1,2 >/dev/null 2>"$tmp/err"; [ $? -eq 1 ] || fail "no files"
grep -q 'there are no weather files' "$tmp/err" || fail "message: $(cat "$tmp/err")"
head -c 1000 "$build/bin/US.WEA" > "$tmp/both/CUT.WEA"
head -c 4550 /dev/urandom > "$tmp/both/JUNK.WEA"
no_crash "$cli" weather find --name a --weather-dir "$tmp/both"
find_in both --name fresno 2>"$tmp/err" | grep -c FRESNO | grep -qx 2 || fail "CUT.WEA's Fresno"
grep -q 'CUT.WEA" ends in 90 bytes' "$tmp/err" || fail "the cut file is not reported: $(cat "$tmp/err")"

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
