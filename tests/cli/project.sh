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
