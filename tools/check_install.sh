#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks it as a desktop expects it: every file in its
# place, the menu entry, the AppStream description and the file type valid, the man page rendering,
# and the installed program starting from there.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
id=org.stickwell.Stickwell
expected=(
    bin/stickwell
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/mime/packages/$id.xml
    share/icons/hicolor/scalable/apps/$id.svg
    share/icons/hicolor/48x48/apps/$id.png
    share/icons/hicolor/128x128/apps/$id.png
    share/icons/hicolor/256x256/apps/$id.png
    share/man/man1/stickwell.1.gz
    share/doc/stickwell/copyright
    share/stickwell/bmbrush
)
status=0
for file in "${expected[@]}"; do
    [[ -e $prefix/$file ]] || { echo "Not installed: $file"; status=1; }
done
ls "$prefix/share/stickwell/bmbrush/"*.bmp > /dev/null 2>&1 || { echo "No textures installed"; status=1; }
for size in 48 128 256; do
    got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
    [[ $got == "${size}x${size}" ]] || { echo "The ${size} px icon is $got"; status=1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" || status=1
xmllint --noout "$prefix/share/mime/packages/$id.xml" || status=1
# The type database built from the installed file knows the glob and the content magic.
update-mime-database "$prefix/share/mime" > /dev/null 2>&1
grep -q 'application/x-stickwell-label:\*\.sw' "$prefix/share/mime/globs" || { echo "No glob for *.sw"; status=1; }
grep -q 'TPF0' "$prefix/share/mime/magic" || { echo "No magic for label files"; status=1; }
MANWIDTH=80 man -l "$prefix/share/man/man1/stickwell.1.gz" 2> "$prefix/man.err" | grep -q 'export-pdf' || status=1
[[ ! -s $prefix/man.err ]] || { cat "$prefix/man.err"; status=1; }
"$prefix/bin/stickwell" --version | grep -q Stickwell || { echo "The installed program does not start"; status=1; }
# Each user of an installed program gets settings and scratch files of their own, never beside
# the shared executable.
for user in ann bob; do
    mkdir -p "$prefix/home/$user"
    env -u STICKWELL_HOME -u XDG_DATA_HOME HOME="$prefix/home/$user" "$prefix/bin/stickwell" --list-templates > /dev/null
    [[ -d $prefix/home/$user/.local/share/Stickwell ]] || { echo "No data folder for $user"; status=1; }
done
[[ $(ls "$prefix/bin") == stickwell ]] || { echo "Files written beside the installed program: $(ls "$prefix/bin")"; status=1; }
[[ $status == 0 ]] && echo "Installed tree complete and valid"
exit $status
