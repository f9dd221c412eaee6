#!/usr/bin/env bash
# solmon-cli parametric: the collector area of the default project varied,
# the table's layout, the plot it draws, and the refusals and failures.
source "$(dirname "$0")/lib/common.sh"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp"

defaults="$build/bin/Defaults.SMN"
[ -f "$defaults" ] || fail "the build made no $defaults"
study() { "$cli" parametric "$defaults" --sheet 2 --row 2 "$@"; }

# The collector panel area from 1 to 5 m^2: a header and five points, a tab
# after every item, CR LF; the solar fraction rises with the area.
study --first 1 --last 5 >"$tmp/area.txt" 2>"$tmp/err" || fail "the default study: $(cat "$tmp/err")"
[ "$(wc -l <"$tmp/area.txt")" -eq 6 ] || fail "not a header and five points: $(cat "$tmp/area.txt")"
[ "$(grep -c $'\t\r$' "$tmp/area.txt")" -eq 6 ] || fail "lines do not end with tab CR LF"
[ "$(head -1 "$tmp/area.txt")" = $'Collector panel area [m^2]\tSolar Fraction\tLife-Cycle Savings [$]\t\r' ] ||
  fail "header: $(head -1 "$tmp/area.txt")"
sed -n 2p "$tmp/area.txt" | grep -qE $'^      1\\.0000\t      0\\.[0-9]{4}\t {0,9}-?[0-9]+\t\r$' ||
  fail "point layout: $(sed -n 2p "$tmp/area.txt" | od -c | head -3)"
tail -n +2 "$tmp/area.txt" | awk -F'\t' '{ x[NR] = $1 + 0; f[NR] = $2 + 0 }
  END { for (i = 2; i <= NR; ++i) if (!(f[i] > f[i-1]) || !(x[i] > x[i-1])) exit 1; exit !(NR == 5) }' ||
  fail "the solar fraction does not rise with the area: $(cat "$tmp/area.txt")"

# --out writes the same table to a file and nothing to standard output.
study --first 1 --last 5 --out "$tmp/out.txt" >"$tmp/stdout" || fail "--out"
[ -s "$tmp/stdout" ] && fail "--out still wrote to standard output"
cmp -s "$tmp/out.txt" "$tmp/area.txt" || fail "--out differs from standard output"

# Economics off: no savings column.
ini="$(dirname "$0")/../../data/defaults.ini"
sed -e 's/^economics = 1 /economics = 0 /' "$ini" >"$tmp/noecon.ini"
"$cli" project from-ini "$tmp/noecon.ini" "$tmp/noecon.SMN" --weather-dir "$build/bin" >/dev/null ||
  fail "no project without economics"
"$cli" parametric "$tmp/noecon.SMN" --sheet 2 --row 2 --first 1 --last 2 --points 2 --weather-dir "$build/bin" \
  >"$tmp/noecon.txt" || fail "study without economics"
[ "$(head -1 "$tmp/noecon.txt")" = $'Collector panel area [m^2]\tSolar Fraction\t\r' ] ||
  fail "header without economics: $(head -1 "$tmp/noecon.txt")"
[ "$(tail -1 "$tmp/noecon.txt" | awk -F'\t' '{print NF}')" -eq 3 ] || fail "a savings item without economics"

# The plot the desktop program would make, as an image.
study --first 1 --last 5 --points 9 --plot-out "$tmp/study.svg" >/dev/null || fail "--plot-out SVG"
for text in 'Collector panel area \[m^2\]' 'Solar Fraction' 'Life-Cycle Savings \[\$\]' '1.00' '5.00'; do
  grep -q ">$text</text>" "$tmp/study.svg" || fail "the SVG has no <text> holding '$text'"
done
study --first 1 --last 5 --plot-out "$tmp/study.png" >/dev/null || fail "--plot-out PNG"
[ "$(head -c 8 "$tmp/study.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "not a PNG"

# Refusals (2), each one line; a study that cannot run or read (1).
expect() {
  local code="$1" pattern="$2"; shift 2
  out="$("$cli" parametric "$@" 2>&1)"
  [ $? -eq "$code" ] || fail "parametric $* does not exit $code: $out"
  echo "$out" | grep -qF -- "$pattern" || fail "parametric $*: message '$out'"
}
refuse() {
  expect 2 "$@"
  [ "$(echo "$out" | wc -l)" -eq 1 ] || fail "more than one line: $out"
}
refuse 'is a choice, not a number' "$defaults" --sheet 1 --row 4 --first 1 --last 2
refuse 'is the location' "$defaults" --sheet 1 --row 1 --first 1 --last 2
refuse 'This parameter value must >= 0.' "$defaults" --sheet 2 --row 2 --first -1 --last 2
refuse 'This parameter must be >= 0.00 and <= 100.00' "$defaults" --sheet 1 --row 5 --first 50 --last 101
refuse 'the first value must be below the last' "$defaults" --sheet 2 --row 2 --first 2 --last 2
refuse 'from 2 to 250' "$defaults" --sheet 2 --row 2 --first 1 --last 2 --points 1
refuse 'from 2 to 250' "$defaults" --sheet 2 --row 2 --first 1 --last 2 --points 251
refuse 'has no economics sheet' "$tmp/noecon.SMN" --sheet 3 --row 2 --first 1 --last 2 --weather-dir "$build/bin"
refuse 'unknown image format' "$defaults" --sheet 2 --row 2 --first 1 --last 2 --plot-out "$tmp/x.gif"
cp "$defaults" "$tmp/all.SMN"
printf '\377\377' | dd of="$tmp/all.SMN" bs=1 seek=58 conv=notrunc status=none
refuse 'every location of its weather file' "$tmp/all.SMN" --sheet 2 --row 2 --first 1 --last 2
expect 2 '--first is missing' "$defaults" --sheet 2 --row 2 --last 2
expect 2 '--sheet takes 1' "$defaults" --sheet 4 --row 2 --first 1 --last 2
expect 1 'there is no such file' "$tmp/none.SMN" --sheet 2 --row 2 --first 1 --last 2
# A collector flow of 0 passes its rule but stops the run: its message, no table.
"$cli" parametric "$defaults" --sheet 2 --row 11 --first 0 --last 0.05 >"$tmp/stop.txt" 2>"$tmp/err"
[ $? -eq 1 ] || fail "a run that stops does not exit 1"
[ -s "$tmp/stop.txt" ] && fail "a stopped study wrote a table: $(cat "$tmp/stop.txt")"
grep -q 'Collector flowrate/area' "$tmp/err" || fail "the stop message: $(cat "$tmp/err")"
exit 0
