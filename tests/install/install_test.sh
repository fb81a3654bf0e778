#!/usr/bin/env bash
# `cmake --install` into a scratch root: the files a desktop expects, valid, and a program that
# starts from its menu entry on a per-user copy of the installed season.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
build=$1 source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root prefix=/usr

DESTDIR=$root cmake --install "$build" --prefix "$prefix" >/dev/null
share=$root$prefix/share
id=fr.golazium.Golazium
for f in bin/golazium share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg; do
  [ -f "$root$prefix/$f" ] || fail "$prefix/$f not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x$size/apps/$id.png
  file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done
diff -r "$source/season" "$share/golazium/season" >/dev/null || fail "the installed season differs from season/"

desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -q '^Name=GOLAZIUM$' "$share/applications/$id.desktop" || fail "no French name"
grep -q '^Comment=Suivre une saison' "$share/applications/$id.desktop" || fail "no French comment"
grep -q '<summary xml:lang="fr">' "$share/metainfo/$id.metainfo.xml" || fail "no French summary"
# The window's class on X11 is the application name the program sets: the dock matches it to the entry.
app_name=$(sed -n 's/.*setApplicationName(u"\([^"]*\)".*/\1/p' "$source/src/ui/application.cpp")
[ -n "$app_name" ] || fail "no application name in src/ui/application.cpp"
grep -qx "StartupWMClass=$app_name" "$share/applications/$id.desktop" || fail "StartupWMClass is not $app_name"
for page in man1/golazium.1.gz man1/golazium-saison.1.gz fr/man1/golazium.1.gz fr/man1/golazium-saison.1.gz; do
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$share/man/$page" 2>&1 >/dev/null) ||
    fail "man cannot read $page"
  [ -z "$out" ] || fail "$page: $out"
done
# Every screenshot the metainfo shows is one of docs/ (docs/ may hold more than the store shows).
shots=$(grep -o '/docs/[^<]*\.png</image>' "$share/metainfo/$id.metainfo.xml" | sed 's#</image>##; s#^/docs/##')
[ -n "$shots" ] || fail "no screenshot in the metainfo"
for shot in $shots; do
  [ -f "$source/docs/$shot" ] || fail "screenshot $shot of the metainfo is not in docs/"
done

check_installed_program "$root" "$prefix" "$scratch"

# The installed program copied into a folder with a season: that folder stays its data.
portable=$scratch/portable
mkdir -p "$portable"
cp "$root$prefix/bin/golazium" "$source"/season/* "$portable/"
start_idle "$scratch/portable-home" "$portable" "$portable/golazium"
end_orderly "$portable"
[ ! -e "$scratch/portable-home/.local/share/golazium" ] || fail "a portable folder's program used the user's folder"
echo "install test: ok"
