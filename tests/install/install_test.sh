#!/usr/bin/env bash
# Installs Solmon into a temporary prefix, makes it read-only, moves it, and
# uses it from another folder as a user would: solmon-cli run and report on the
# installed defaults project, the desktop program started under Xvfb (and
# ended with Ctrl+Q when xdotool is there), the desktop entry, the project
# files' MIME type and the AppStream metadata checked by their tools. Nothing
# may be written under the prefix; what Solmon writes goes to the user's
# folders. Then the Debian package of the same files.
# Usage: install_test.sh BUILD_DIR CMAKE CPACK
set -uo pipefail
build="$1"; cmake="$2"; cpack="$3"
tmp="$(mktemp -d /tmp/solmon-install-XXXXXX)"
cleanup() { chmod -R u+w "$tmp" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$tmp/prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
for f in bin/solmon-cli share/solmon/Defaults.SMN share/solmon/US.WEA share/solmon/WORLD.WEA \
         share/solmon/US.LOC share/solmon/WORLD.LOC share/solmon/TMY3.WEA share/solmon/TMY3.LOC; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
desktop=0
if [ -f "$build/bin/solmon" ]; then
  desktop=1
  for f in bin/solmon share/solmon/SOLMON.html share/solmon/SOLMON_MANUAL.PDF share/solmon/SOLMON_MANUAL.html \
           share/applications/solmon.desktop share/icons/hicolor/scalable/apps/solmon.svg; do
    [ -f "$prefix/$f" ] || fail "$f is not installed"
  done
fi

mime_type=application/x-solmon-project
metainfo=share/metainfo/org.solmon.Solmon.metainfo.xml
if [ "$desktop" = 1 ]; then
  for f in share/mime/packages/solmon.xml "$metainfo"; do
    [ -f "$prefix/$f" ] || fail "$f is not installed"
  done
fi

# Read-only and moved elsewhere: the data is found relative to the programs.
chmod -R a-w "$prefix"
mkdir -p "$tmp/moved"
mv "$prefix" "$tmp/moved/solmon" || fail "moving the installed tree"
prefix="$tmp/moved/solmon"
snapshot() { (cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort); }
before="$(snapshot)"

export HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/data" XDG_CONFIG_HOME="$tmp/home/config"
export XDG_RUNTIME_DIR="$tmp/runtime"
unset SOLMON_DATA_DIR
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$tmp/work" && chmod 700 "$XDG_RUNTIME_DIR"
cd "$tmp/work" || fail "cd"
defaults="$prefix/share/solmon/Defaults.SMN"
cli="$prefix/bin/solmon-cli"

"$cli" run "$defaults" >run.txt 2>err.txt || fail "run on the installed defaults: $(cat err.txt)"
[ "$(wc -l <run.txt)" -eq 2 ] || fail "run gives a header and one location: $(cat run.txt)"
"$cli" report "$defaults" >report.txt 2>err.txt || fail "report: $(cat err.txt)"
grep -q 'Year' report.txt || fail "the report has no year line"
"$cli" run "$defaults" --json >run.json 2>err.txt || fail "run --json: $(cat err.txt)"
if command -v jq >/dev/null; then
  [ "$(jq -r '.schema' run.json)" = solmon-results ] || fail "the JSON schema"
  jq -e '.locations[0].records[12].f >= 0' run.json >/dev/null || fail "the year's solar fraction"
fi
"$cli" weather list >list.txt || fail "weather list"
grep -q '^US.WEA  *18 locations$' list.txt || fail "the shipped weather files are listed: $(cat list.txt)"
"$cli" run "$defaults" --all-locations --out "$tmp/work/all.txt" 2>/dev/null || fail "a run over every location"
# The library of U.S. stations, and its coordinates beside it.
grep -q '^TMY3.WEA  *1019 locations$' list.txt || fail "the library is listed: $(cat list.txt)"
[ "$(wc -l < "$prefix/share/solmon/TMY3.LOC")" -eq 1019 ] || fail "the library's coordinates"
# The shipped coordinates are found beside the shipped weather files.
"$cli" weather find --near 39.74,-104.99 --count 1 >find.txt 2>/dev/null || fail "weather find --near"
sed -n 2p find.txt | grep -q ' CO  ' || fail "the nearest shipped station to Denver: $(cat find.txt)"

if [ "$desktop" = 1 ] && command -v xvfb-run >/dev/null; then
  export QT_QPA_PLATFORM=xcb
  cat >desktop.sh <<'SCRIPT'
"$1" --no-about &
pid=$!
if command -v xdotool >/dev/null; then
  # The main window's caption names the project: "Defaults.SMN – Solmon".
  id="$(timeout 20 xdotool search --sync --onlyvisible --name '^Defaults\.SMN.* Solmon$' | head -1)"
  [ -n "$id" ] || { kill $pid; exit 3; }
  sleep 1
  xdotool windowfocus --sync "$id" key ctrl+q
  for _ in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && { kill $pid; exit 4; }
  wait $pid
else
  sleep 3
  kill -0 $pid || exit 5
  kill $pid
fi
SCRIPT
  xvfb-run -a -s "-screen 0 1280x1024x24" bash desktop.sh "$prefix/bin/solmon" >desktop.log 2>&1
  rc=$?
  [ $rc -eq 0 ] || fail "the desktop program (exit $rc): $(cat desktop.log)"
  if command -v xdotool >/dev/null; then
    [ -f "$XDG_CONFIG_HOME/Solmon/SOLMON.FNL" ] || fail "Exit wrote no recent-file list in the user's config folder"
  fi
fi

# A project file opens Solmon from the file manager: the desktop entry takes
# a file and names the project files' MIME type, which shared-mime-info knows
# by the name and, renamed, by how the file begins; the entry and the AppStream
# metadata pass their validators.
need() { command -v "$1" >/dev/null || fail "$1 is missing (Debian package $2)"; }
if [ "$desktop" = 1 ]; then
  need desktop-file-validate desktop-file-utils
  need appstreamcli appstream
  need update-mime-database shared-mime-info
  need gio libglib2.0-bin
  need update-desktop-database desktop-file-utils
  entry="$prefix/share/applications/solmon.desktop"
  desktop-file-validate "$entry" >validate.txt 2>&1 || fail "desktop-file-validate: $(cat validate.txt)"
  appstreamcli validate --no-net "$prefix/$metainfo" >validate.txt 2>&1 || fail "appstreamcli validate: $(cat validate.txt)"
  grep -qx 'Exec=solmon %f' "$entry" || fail "the desktop entry does not open a file: $(grep Exec "$entry")"
  grep -qx "MimeType=$mime_type;" "$entry" || fail "the desktop entry names no project MIME type"
  grep -q "<mediatype>$mime_type</mediatype>" "$prefix/$metainfo" || fail "the AppStream metadata names no project MIME type"
  # The MIME database and the menu entries of a data folder with Solmon's.
  xdg="$tmp/xdg"
  mkdir -p "$xdg/mime/packages" "$xdg/applications" "$tmp/files"
  cp "$prefix/share/mime/packages/solmon.xml" "$xdg/mime/packages/"
  cp "$entry" "$xdg/applications/"
  # (the .deb's triggers run the same tools on /usr/share)
  XDG_DATA_DIRS="$xdg:/usr/share" update-mime-database "$xdg/mime" >/dev/null || fail "update-mime-database"
  update-desktop-database "$xdg/applications" || fail "update-desktop-database"
  cp "$defaults" "$tmp/files/house.SMN"
  cp "$defaults" "$tmp/files/house.smn"
  cp "$defaults" "$tmp/files/house"                           # renamed: known by its beginning
  cp "$prefix/share/solmon/US.WEA" "$tmp/files/weather"       # a weather file is no project
  content_type() {
    XDG_DATA_DIRS="$xdg:/usr/share" gio info -a standard::content-type "$tmp/files/$1" 2>/dev/null |
      sed -n 's/^ *standard::content-type: //p'
  }
  for f in house.SMN house.smn house; do
    [ "$(content_type "$f")" = "$mime_type" ] || fail "$f is not a Solmon project but $(content_type "$f")"
  done
  [ "$(content_type weather)" != "$mime_type" ] || fail "a weather file passes for a Solmon project"
  # "Open with" offers the entry whose program is on the PATH.
  open_with() { PATH="$prefix/bin:$PATH" XDG_DATA_DIRS="$xdg:/usr/share" gio mime "$mime_type" 2>&1; }
  # Read whole before it is searched: grep -q would leave gio writing into a closed pipe, which
  # pipefail counts as a failure.
  offered="$(open_with)"
  grep -q 'solmon\.desktop' <<<"$offered" || fail "Solmon is not offered for project files: $offered"
fi

[ "$(snapshot)" = "$before" ] || fail "something was written under the installed prefix: $(diff <(echo "$before") <(snapshot))"
[ -z "$(ls -A "$tmp/work" | grep -v -e '\.txt$' -e '\.json$' -e '^desktop\.')" ] || fail "files in the working folder: $(ls "$tmp/work")"

# The Debian package of the same files, its programs found through /usr.
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/package" >/dev/null || fail "cpack -G DEB"
deb="$(ls "$tmp"/package/solmon_*.deb 2>/dev/null | head -1)"
[ -n "$deb" ] || fail "no .deb was made"
contents="$(dpkg-deb -c "$deb")"
for f in ./usr/bin/solmon-cli ./usr/share/solmon/Defaults.SMN ./usr/share/solmon/US.WEA ./usr/share/solmon/US.LOC \
         ./usr/share/solmon/TMY3.WEA ./usr/share/solmon/TMY3.LOC; do
  echo "$contents" | grep -q " $f\$" || fail "$f is not in the package"
done
if [ "$desktop" = 1 ]; then
  for f in ./usr/share/applications/solmon.desktop ./usr/share/mime/packages/solmon.xml "./usr/$metainfo"; do
    echo "$contents" | grep -q " $f\$" || fail "$f is not in the package"
  done
  version="$(dpkg-deb -f "$deb" Version)"
  grep -q "<release version=\"$version\"" "$prefix/$metainfo" ||
    fail "the AppStream metadata names no release $version of the package"
  dpkg-deb -f "$deb" Depends | grep -q libqt6 || fail "the package depends on no Qt library: $(dpkg-deb -f "$deb" Depends)"
fi
echo "install test passed"
