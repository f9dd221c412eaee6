#!/usr/bin/env bash
# solmon-cli plot: every plot of a file of random but valid plots and of a
# file of hostile ones drawn as SVG and PNG; the exit codes of its failures.
source "$(dirname "$0")/lib/common.sh"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp"

"$build/bin/solmon_plot_projects" "$tmp" >/dev/null || fail "the test projects were not written"
plots="$tmp/plots.SMN"
hostile="$tmp/hostile.SMN"

count() { "$cli" project info "$1" | sed -n 's/^Plots: //p'; }
for file in "$plots" "$hostile"; do
  n="$(count "$file")"
  [ "${n:-0}" -gt 0 ] || fail "no plots in $file"
  for i in $(seq 1 "$n"); do
    "$cli" plot "$file" --plot "$i" --out "$tmp/p.svg" >/dev/null 2>"$tmp/err" \
      || fail "plot $i of $file as SVG: $(cat "$tmp/err")"
    grep -q '</svg>' "$tmp/p.svg" || fail "plot $i of $file: no whole SVG"
    "$cli" plot "$file" --plot "$i" --out "$tmp/p.png" --scale 1 >/dev/null 2>"$tmp/err" \
      || fail "plot $i of $file as PNG: $(cat "$tmp/err")"
    [ "$(head -c 8 "$tmp/p.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] \
      || fail "plot $i of $file: not a PNG"
  done
done

# The SVG holds each drawn string as a text element: titles, legends, labels.
"$cli" plot "$plots" --out "$tmp/study.svg" >/dev/null || fail "first plot as SVG"
for text in 'Collector area \[m2\]' 'Solar Fraction' 'Auxiliary \[GJ\]' 'Load \[GJ\]' '0.80' '60.0'; do
  grep -q ">$text</text>" "$tmp/study.svg" || fail "no <text> holding '$text'"
done
# The PNG is K times the window pixels.
"$cli" plot "$plots" --out "$tmp/one.png" --scale 1 >/dev/null || fail "PNG at scale 1"
"$cli" plot "$plots" --out "$tmp/two.png" >/dev/null || fail "PNG at the default scale"
width() { od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4}'; }
[ "$(width "$tmp/two.png")" -eq $((2 * $(width "$tmp/one.png"))) ] || fail "the default PNG is not twice as wide"

# Failures: a plot the project does not have, an unknown format, bad options (2);
# an unreadable project, an unwritable output (1), leaving nothing at FILE.
expect() {
  local code="$1" pattern="$2"; shift 2
  out="$("$cli" plot "$@" 2>&1)"
  [ $? -eq "$code" ] || fail "plot $* does not exit $code: $out"
  echo "$out" | grep -qF -- "$pattern" || fail "plot $*: message '$out'"
}
expect 2 'has no plot 99 (it holds 23 plots)' "$plots" --plot 99 --out "$tmp/x.svg"
expect 2 'unknown image format' "$plots" --out "$tmp/x.gif"
expect 2 '--plot takes a plot number' "$plots" --plot 0 --out "$tmp/x.svg"
expect 2 '--scale takes a whole number' "$plots" --scale 9 --out "$tmp/x.png"
expect 2 'no output named' "$plots"
expect 1 'there is no such file' "$tmp/none.SMN" --out "$tmp/x.svg"
printf 'not a project' >"$tmp/junk.SMN"
expect 1 'version text' "$tmp/junk.SMN" --out "$tmp/x.svg"
mkdir "$tmp/ro" && chmod a-w "$tmp/ro"
if [ ! -w "$tmp/ro" ]; then  # root writes anyway
  expect 1 'ro/x.png' "$plots" --out "$tmp/ro/x.png"
  [ -z "$(ls -A "$tmp/ro")" ] || fail "a failed write left a file"
fi
expect 1 'there is no such folder' "$plots" --out "$tmp/no/such/x.svg"
ls "$tmp"/x.* >/dev/null 2>&1 && fail "a failed command wrote an output"
exit 0
