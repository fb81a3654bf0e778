#!/usr/bin/env bash
# The .deb: built by CPack, its dependencies known to apt, unpacked into a scratch root, and the
# program it holds started from its menu entry up to the idle console.
# Usage: deb_test.sh BUILD_DIR
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -B "$scratch/package" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; fail "cpack"; }
debs=("$scratch"/package/golazium_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "no golazium_*.deb"
deb=${debs[0]}

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/golazium ./usr/share/golazium/season/CLASSE ./usr/share/golazium/season/BUT.wav \
  ./usr/share/applications/fr.golazium.Golazium.desktop ./usr/share/metainfo/fr.golazium.Golazium.metainfo.xml \
  ./usr/share/icons/hicolor/48x48/apps/fr.golazium.Golazium.png ./usr/bin/golazium-saison \
  ./usr/share/doc/golazium/copyright ./usr/share/doc/golazium/changelog.Debian.gz \
  ./usr/share/man/man1/golazium.1.gz ./usr/share/man/man1/golazium-saison.1.gz \
  ./usr/share/man/fr/man1/golazium.1.gz ./usr/share/man/fr/man1/golazium-saison.1.gz; do
  grep -qxF "$f" <<<"$contents" || fail "$f not in the package"
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libpulse0 libqt6printsupport6 fonts-dejavu-extra hicolor-icon-theme; do
  grep -q "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done
# What `apt-get install ./golazium_*.deb` would do on this machine, without doing it.
apt-get install -s "$deb" >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; fail "apt-get cannot install the package"; }

dpkg-deb -x "$deb" "$scratch/root"
# The changelog names the package's own version.
version=$(dpkg-deb -f "$deb" Version)
zcat "$scratch/root/usr/share/doc/golazium/changelog.Debian.gz" | head -n 1 | grep -qF "golazium ($version) " ||
  fail "changelog.Debian does not start with version $version"
# Debian's own checks: no error, no warning. CI installs lintian (scripts/packages.txt).
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning --no-tag-display-limit "$deb" >"$scratch/lintian.log" 2>&1 ||
    { cat "$scratch/lintian.log"; fail "lintian"; }
  cat "$scratch/lintian.log"
else
  echo "lintian is not installed: the package's Debian checks were not run" >&2
fi
check_installed_program "$scratch/root" /usr "$scratch"
echo "deb test: ok"
