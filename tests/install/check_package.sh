#!/usr/bin/env bash
# Builds the Debian package of the build tree into a scratch directory and
# checks its control fields and contents; lintian, where installed, must
# report no error.
#   check_package.sh BUILD_DIR [--with-manuals]
set -euo pipefail
build="$1"
with_manuals="${2:-}"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; exit 1; }
# The version the build was configured with (project() in CMakeLists.txt).
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
deb="$(find "$out" -maxdepth 1 -name "ardelven-quistra_${version}-1_*.deb")"
[ -n "$deb" ] || { echo "no package in $out"; ls "$out"; exit 1; }

failed=0
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "ardelven-quistra" ] || { echo "Package: $(field Package)"; failed=1; }
[ "$(field Version)" = "${version}-1" ] || { echo "Version: $(field Version)"; failed=1; }
[ -n "$(field Maintainer)" ] || { echo "no Maintainer"; failed=1; }
[ "$(field Description | wc -l)" -gt 3 ] || { echo "no long Description"; failed=1; }
depends="$(field Depends)"
# The package names alone, one a line.
depended="$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')"
# Libraries from dpkg-shlibdeps, and what the binaries do not name.
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 \
               libqt6printsupport6 qt6-qpa-plugins fonts-wine; do
    grep -qxF "$package" <<<"$depended" || { echo "Depends lacks $package: $depends"; failed=1; }
done

contents="$(dpkg-deb --contents "$deb" | awk '{ print $6 }')"
expected=(
    ./usr/bin/ardelven-quistra
    ./usr/bin/quistra
    ./usr/share/applications/ardelven-quistra.desktop
    ./usr/share/mime/packages/ardelven-quistra.xml
    ./usr/share/icons/hicolor/scalable/apps/ardelven-quistra.svg
    ./usr/share/icons/hicolor/48x48/apps/ardelven-quistra.png
    ./usr/share/icons/hicolor/48x48/mimetypes/application-x-ardelven-quistra-test.png
    ./usr/share/icons/hicolor/48x48/mimetypes/application-x-ardelven-quistra-profile.png
    ./usr/share/ardelven-quistra/samples/DPL-piasek-woda.sdn
    ./usr/share/ardelven-quistra/samples/DPL-piasek-woda.pg
    ./usr/share/doc/ardelven-quistra/copyright
    ./usr/share/doc/ardelven-quistra/changelog.Debian.gz
)
if [ "$with_manuals" = "--with-manuals" ]; then
    expected+=(./usr/share/ardelven-quistra/InstrukcjaAQ.pdf
               ./usr/share/ardelven-quistra/Manual-ArdelvenQuistra.pdf)
fi
for file in "${expected[@]}"; do
    grep -qxF "$file" <<<"$contents" || { echo "not in the package: $file"; failed=1; }
done
grep -q '^\./usr/lib/.*ardelven-quistra/libquistra-receiver\.so$' <<<"$contents" ||
    { echo "not in the package: the receiver module"; failed=1; }

if command -v lintian >/dev/null; then
    if ! lintian --fail-on error "$deb" >"$out/lintian.log" 2>&1; then
        echo "lintian:"
        cat "$out/lintian.log"
        failed=1
    fi
fi
exit "$failed"
