#!/usr/bin/env bash
# solmon-cli print: the shipped default project printed into a PDF file and
# read back with pdftotext (headers, sheets, reports, weather table), a
# chosen part of it, plots, A4 paper, and the exit codes of its failures.
source "$(dirname "$0")/lib/common.sh"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp"
command -v pdftotext >/dev/null || fail "pdftotext is missing (Debian package poppler-utils)"

defaults="$build/bin/Defaults.SMN"
[ -f "$defaults" ] || fail "the build made no $defaults"
# The text of a page, with the typographic ligatures (ﬁ, ﬂ, ...) of the
# printed faces spelt out.
unligature() { sed 's/ﬀ/ff/g; s/ﬁ/fi/g; s/ﬂ/fl/g; s/ﬃ/ffi/g; s/ﬄ/ffl/g'; }
page() { pdftotext -layout -f "$2" -l "$2" "$1" - | unligature; }

# Usage errors: exit 2 and nothing written.
usage() {
  "$cli" print "$@" >/dev/null 2>"$tmp/err"
  [ $? -eq 2 ] || fail "not a usage error: print $*"
  [ -e "$tmp/u.pdf" ] && fail "a usage error wrote $tmp/u.pdf: print $*"
  return 0
}
usage
usage "$defaults"
usage "$defaults" --pdf
usage "$defaults" --pdf "$tmp/u.pdf" --items sheets,charts
grep -q "unknown item 'charts'" "$tmp/err" || fail "unknown item message: $(cat "$tmp/err")"
usage "$defaults" --pdf "$tmp/u.pdf" --items ""
usage "$defaults" --pdf "$tmp/u.pdf" --paper Legal
usage "$defaults" --pdf "$tmp/u.pdf" --bogus
usage "$defaults" "$defaults" --pdf "$tmp/u.pdf"

# The whole default project: sheets, both reports, the weather table.
"$cli" print "$defaults" --pdf "$tmp/all.pdf" >"$tmp/out" 2>"$tmp/err" || fail "print: $(cat "$tmp/err")"
grep -q "^Wrote $tmp/all.pdf: [0-9]* pages of " "$tmp/out" || fail "what was written: $(cat "$tmp/out")"
head -c 5 "$tmp/all.pdf" | grep -q '%PDF-' || fail "not a PDF file"
page "$tmp/all.pdf" 1 >"$tmp/p1.txt"
first="$(grep -m1 . "$tmp/p1.txt")"
case "$first" in
  "File:$(cd "$(dirname "$defaults")" && pwd)/Defaults.SMN "*" Page 1") ;;
  *) fail "page 1 header: $first" ;;
esac
grep -q '^ *Solmon Ver\. 5\.80$' "$tmp/p1.txt" || fail "no version line on page 1"
grep -q 'Water Storage House Heating System' "$tmp/p1.txt" || fail "the system sheet is not on page 1"
page "$tmp/all.pdf" 2 >"$tmp/p2.txt"
[ "$(grep -m1 . "$tmp/p2.txt" | sed 's/ *$//')" = "File:$(cd "$(dirname "$defaults")" && pwd)/Defaults.SMN" ] ||
  fail "page 2 header: $(grep -m1 . "$tmp/p2.txt")"
grep -q 'Page\|Solmon Ver' "$tmp/p2.txt" && fail "a later page repeats the first page's header"
pdftotext -layout "$tmp/all.pdf" - | unligature >"$tmp/all.txt"
for text in 'Flat-Plate Collector' 'Economics Parameters' 'Economics Summary' 'Life Cycle Savings' \
  'Weather data for ' 'Deg-days'; do
  grep -q "$text" "$tmp/all.txt" || fail "no '$text' in the printout"
done
# The thermal report: twelve months and the year, each with five values.
for m in Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec Year; do
  grep -qE "^ *$m( +-?[0-9]+\.[0-9]+){5} *$" "$tmp/all.txt" || fail "no thermal line for $m"
done

# Whole captions (none cut mid-word), the units as the screen shows them, and
# the weather table's headings again on the page it goes on to (the default
# project's table runs from page 2 onto page 3).
for text in 'Incidence angle modifier calculation' 'Annual % increase in insur. and maint.' \
  '[°C]' '[°C-days]'; do
  grep -qF "$text" "$tmp/all.txt" || fail "no '$text' in the printout"
done
grep -q 'Â' "$tmp/all.txt" && fail "UTF-8 read as single-byte text in the printout"
for p in 2 3; do
  page "$tmp/all.pdf" "$p" >"$tmp/weather$p.txt"
  grep -qE '^ *Month +Solar Rad\. +Amb\. Temp\.' "$tmp/weather$p.txt" || fail "no weather headings on page $p"
  grep -qF '[°C-days]' "$tmp/weather$p.txt" || fail "no weather units on page $p"
done
grep -qE '^(Jan|Dec) ' "$tmp/weather2.txt" && grep -qE '^Dec ' "$tmp/weather3.txt" ||
  fail "the weather table is not split over pages 2 and 3"
# A project whose name is no ASCII keeps it in the page header.
cp "$defaults" "$tmp/Prüfung Ω.SMN"
"$cli" print "$tmp/Prüfung Ω.SMN" --pdf "$tmp/named.pdf" --items weather --weather-dir "$build/bin" >/dev/null 2>&1 ||
  fail "print of a project with a name that is no ASCII"
page "$tmp/named.pdf" 1 | grep -qF "File:$tmp/Prüfung Ω.SMN" ||
  fail "page header of a name that is no ASCII: $(page "$tmp/named.pdf" 1 | grep -m1 .)"

# A chosen part, and A4 paper.
"$cli" print "$defaults" --pdf "$tmp/thermal.pdf" --items thermal --paper a4 >/dev/null 2>&1 || fail "thermal only"
pdftotext -layout "$tmp/thermal.pdf" "$tmp/thermal.txt"
grep -q 'Year' "$tmp/thermal.txt" || fail "the thermal report is missing"
grep -q 'Economics Summary\|Flat-Plate Collector\|Weather data' "$tmp/thermal.txt" && fail "more than the thermal report"
pdfinfo "$tmp/thermal.pdf" | grep -q 'Page size: *595.* x 842.* pts (A4)' || fail "not A4: $(pdfinfo "$tmp/thermal.pdf")"
pdfinfo "$tmp/all.pdf" | grep -q 'Page size: *612 x 792 pts (letter)' || fail "not Letter: $(pdfinfo "$tmp/all.pdf")"

# Economics off: no economic report, and asking for it is a usage error.
sed -e 's/^economics = 1 /economics = 0 /' "$(dirname "$0")/../../data/defaults.ini" >"$tmp/noecon.ini"
"$cli" project from-ini "$tmp/noecon.ini" "$tmp/noecon.SMN" --weather-dir "$build/bin" >/dev/null ||
  fail "no project without economics"
"$cli" print "$tmp/noecon.SMN" --pdf "$tmp/noecon.pdf" >/dev/null 2>&1 || fail "economics off"
pdftotext "$tmp/noecon.pdf" - | grep -q 'Economics Summary' && fail "an economic report with economics off"
usage "$tmp/noecon.SMN" --pdf "$tmp/u.pdf" --items thermal,economic
grep -q 'economics sheet .* is off' "$tmp/err" || fail "economics off message: $(cat "$tmp/err")"

# A project for every location of its weather file: a usage error.
cp "$defaults" "$tmp/all-locations.SMN"
at="$(grep -obUaP '\x06US\.WEA' "$tmp/all-locations.SMN" | head -1 | cut -d: -f1)"
printf '\377\377' | dd of="$tmp/all-locations.SMN" bs=1 seek=$((at - 2)) conv=notrunc 2>/dev/null
"$cli" project info "$tmp/all-locations.SMN" | grep -q '^Location: All in US.WEA' || fail "no all-locations project"
usage "$tmp/all-locations.SMN" --pdf "$tmp/u.pdf"

# Plots, also hostile ones, print without a run.
"$build/bin/solmon_plot_projects" "$tmp" >/dev/null || fail "the test projects were not written"
"$cli" print "$tmp/plots.SMN" --pdf "$tmp/plots.pdf" --items sheets,plots >/dev/null 2>"$tmp/err" ||
  fail "plots: $(cat "$tmp/err")"
pdftotext "$tmp/plots.pdf" - | grep -q 'Collector area \[m2\]' || fail "no plot in the printout"
"$cli" print "$tmp/hostile.SMN" --pdf "$tmp/hostile.pdf" --items plots >/dev/null 2>"$tmp/err" ||
  fail "hostile plots: $(cat "$tmp/err")"

# Failures: exit 1, and no file (or the earlier one) under the name.
"$cli" print "$tmp/none.SMN" --pdf "$tmp/f.pdf" >/dev/null 2>&1
[ $? -eq 1 ] || fail "a missing project does not fail"
[ -e "$tmp/f.pdf" ] && fail "a missing project wrote a PDF"
echo "earlier" >"$tmp/kept.pdf"
"$cli" print "$tmp/plots.SMN" --pdf "$tmp/kept.pdf" >/dev/null 2>"$tmp/err"
[ $? -eq 1 ] || fail "a run that stops does not fail"
grep -q 'Calculation stopped' "$tmp/err" || fail "the stopped run is not explained: $(cat "$tmp/err")"
[ "$(cat "$tmp/kept.pdf")" = earlier ] || fail "a failed job changed the earlier file"
"$cli" print "$defaults" --pdf "$tmp/no such folder/out.pdf" >/dev/null 2>"$tmp/err"
[ $? -eq 1 ] || fail "an unwritable output does not fail"
grep -q 'cannot be written' "$tmp/err" || fail "unwritable output message: $(cat "$tmp/err")"
[ "$(ls "$tmp" | grep -c '\.pdf\.')" -eq 0 ] || fail "a half-written file was left: $(ls "$tmp")"
exit 0
