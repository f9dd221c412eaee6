#!/usr/bin/env bash
# solmon-cli project: info and save on the shipped defaults project, and failures.
source "$(dirname "$0")/lib/common.sh"

out="$("$cli" project info "$tmp/none.SMN" 2>&1)" && fail "info of a missing file exits 0"
echo "$out" | grep -q 'none.SMN": there is no such file' || fail "missing file message: $out"
"$cli" project >/dev/null 2>&1; [ $? -eq 2 ] || fail "no subcommand is not a usage error"

printf 'not a project' >"$tmp/junk.SMN"
out="$("$cli" project save "$tmp/junk.SMN" "$tmp/out.SMN" 2>&1)" && fail "junk file saved"
echo "$out" | grep -q 'version text at byte 0' || fail "junk message: $out"
[ -e "$tmp/out.SMN" ] && fail "a failed read wrote the output"

defaults="$build/bin/Defaults.SMN"
[ -f "$defaults" ] || fail "the build made no Defaults.SMN"
info="$("$cli" project info "$defaults")" || fail "info of Defaults.SMN"
echo "$info" | grep -q '^Version: 6.50 (650)$' || fail "version line: $info"
"$cli" project save "$defaults" "$tmp/copy.SMN" >/dev/null || fail "save of Defaults.SMN"
cmp -s "$defaults" "$tmp/copy.SMN" || fail "re-saved defaults differ"
# A save into a missing folder fails and says why.
out="$("$cli" project save "$defaults" "$tmp/no/such/x.SMN" 2>&1)" && fail "save into a missing folder"
echo "$out" | grep -q 'there is no such folder' || fail "missing folder message: $out"
echo "$info" | grep -q '^Location: 1 in US.WEA, ' || fail "location line: $info"

# Other units: the stored values convert, not their rounded texts, so English
# and back calculates as before; the English project calculates the same system.
"$cli" project units "$defaults" "$tmp/english.SMN" --to english >/dev/null || fail "units --to english"
"$cli" project info "$tmp/english.SMN" | grep -q '^Units: English$' || fail "the converted project is not English"
"$cli" project units "$tmp/english.SMN" "$tmp/si.SMN" --to si >/dev/null || fail "units --to si"
"$cli" run "$defaults" >"$tmp/before.txt" 2>/dev/null || fail "run of the defaults"
"$cli" run "$tmp/si.SMN" >"$tmp/after.txt" 2>/dev/null || fail "run after English and back"
cmp -s "$tmp/before.txt" "$tmp/after.txt" ||
  fail "English and back moved the results: $(diff "$tmp/before.txt" "$tmp/after.txt")"
"$cli" report "$tmp/english.SMN" | grep -q 'Btu' || fail "the English report has no English units"
for args in "--to metric" "" "--to si $tmp/x.SMN"; do
  # shellcheck disable=SC2086
  "$cli" project units "$defaults" "$tmp/u.SMN" $args >/dev/null 2>&1; [ $? -eq 2 ] || fail "units $args: no usage error"
done
"$cli" project units "$tmp/none.SMN" "$tmp/u.SMN" --to si >/dev/null 2>&1; [ $? -eq 1 ] || fail "units of a missing file"
"$cli" project units "$defaults" "$tmp/no/such/u.SMN" --to si >/dev/null 2>&1; [ $? -eq 1 ] ||
  fail "units into a missing folder"

# The build's own step: a source that breaks a rule is refused with its line.
src="$(dirname "$0")/../../data/defaults.ini"
sed 's/^5 = 80  ; Efficiency of fuel usage/5 = 180  ; Efficiency of fuel usage/' "$src" >"$tmp/bad.ini"
out="$("$cli" project from-ini "$tmp/bad.ini" "$tmp/bad.SMN" --weather-dir "$build/bin" 2>&1)" \
  && fail "a value against its rule was accepted"
echo "$out" | grep -q 'bad.ini:[0-9]*: row 5 "Efficiency of fuel usage": This parameter must be' \
  || fail "bad source message: $out"
[ -e "$tmp/bad.SMN" ] && fail "a refused source wrote a project"
"$cli" project from-ini "$src" "$tmp/again.SMN" --weather-dir "$build/bin" >/dev/null \
  || fail "from-ini of the shipped source"
cmp -s "$defaults" "$tmp/again.SMN" || fail "from-ini is not reproducible"

# A source that is no regular file is refused at once.
mkfifo "$tmp/pipe"
for input in /dev/zero "$tmp/pipe"; do
  out="$(timeout 20 "$cli" project from-ini "$input" "$tmp/dev.SMN" --weather-dir "$build/bin" 2>&1)"
  [ $? -eq 1 ] || fail "from-ini of $input: $out"
  echo "$out" | grep -q 'is not a regular file' || fail "from-ini $input message: $out"
  timeout 20 "$cli" project info "$input" >/dev/null 2>&1; [ $? -eq 1 ] || fail "info of $input"
done
[ -e "$tmp/dev.SMN" ] && fail "a refused source wrote a project"

# A save through a symbolic link replaces the file it leads to and keeps the
# link; a link to nothing is refused.
mkdir "$tmp/real"
cp "$tmp/junk.SMN" "$tmp/real/target.SMN"
ln -s real/target.SMN "$tmp/link.SMN"
"$cli" project save "$defaults" "$tmp/link.SMN" >/dev/null || fail "save through a link"
[ -L "$tmp/link.SMN" ] || fail "the save replaced the link"
cmp -s "$defaults" "$tmp/real/target.SMN" || fail "the link's target was not saved"
ln -s real/none.SMN "$tmp/dangling.SMN"
out="$("$cli" project save "$defaults" "$tmp/dangling.SMN" 2>&1)" && fail "save through a dangling link"
echo "$out" | grep -q 'which does not exist' || fail "dangling link message: $out"
[ -e "$tmp/real/none.SMN" ] && fail "a dangling link's target was created"
exit 0
