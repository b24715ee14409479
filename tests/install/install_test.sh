#!/usr/bin/env bash
# Installs into a temporary prefix, checks the files a desktop expects, and starts the installed
# program from another folder: it must come up, and write nothing beside itself.
# usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix

cmake --install "$build" --prefix "$prefix" > "$tmp/install.log"

for f in bin/ulmir bin/ulmir-server share/ulmir/Boards/mala.ulm share/ulmir/Boards/pattern.ulmE \
         share/applications/ulmir.desktop share/icons/hicolor/256x256/apps/ulmir.png; do
  [ -s "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
ls "$prefix"/share/ulmir/Music/*.mid > /dev/null
"$prefix/bin/ulmir-server" --help | grep -q '^usage: ulmir-server'
grep -q '^Categories=Game;BoardGame;' "$prefix/share/applications/ulmir.desktop"
grep -q '^Name=Ulmir' "$prefix/share/applications/ulmir.desktop"
grep -q '^GenericName\[cs\]=' "$prefix/share/applications/ulmir.desktop"
if command -v desktop-file-validate > /dev/null; then desktop-file-validate "$prefix/share/applications/ulmir.desktop"; fi

# Started from elsewhere, with a home of its own, the program runs until it is stopped.
mkdir -p "$tmp/elsewhere" "$tmp/xdg"
cd "$tmp/elsewhere"
set +e
XDG_DATA_HOME=$tmp/xdg XDG_RUNTIME_DIR=$tmp QT_QPA_PLATFORM=offscreen timeout 4 "$prefix/bin/ulmir" > "$tmp/run.log" 2>&1
status=$?
set -e
if [ "$status" -ne 124 ]; then
  echo "the installed program ended by itself with status $status:"
  cat "$tmp/run.log"
  exit 1
fi
[ -z "$(ls -A "$tmp/elsewhere")" ] || { echo "the program wrote into the folder it was started from"; exit 1; }
[ ! -e "$prefix/share/ulmir/Players" ] || { echo "the program wrote into its installed data"; exit 1; }
echo "installed and started: ok"
