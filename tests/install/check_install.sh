#!/usr/bin/env bash
# Installs the build tree into a scratch DESTDIR with the prefix a Debian
# system uses and checks the layout: programs, manuals, samples, the menu
# entry, the file types, the icons (each PNG of the size its folder names)
# and the package documents. Then runs the installed command-line tool.
#   check_install.sh BUILD_DIR [--with-manuals]
set -euo pipefail
build="$1"
with_manuals="${2:-}"

stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$stage/install.log" ||
    { cat "$stage/install.log"; exit 1; }
root="$stage/usr"

expected=(
    bin/ardelven-quistra
    bin/quistra
    share/applications/ardelven-quistra.desktop
    share/mime/packages/ardelven-quistra.xml
    share/ardelven-quistra/samples/DPL-piasek-woda.sdn
    share/ardelven-quistra/samples/FVT.sdn
    share/ardelven-quistra/samples/DPL-piasek-woda.pg
    share/doc/ardelven-quistra/copyright
    share/doc/ardelven-quistra/changelog.Debian.gz
    share/man/man1/ardelven-quistra.1.gz
    share/man/man1/quistra.1.gz
)
if [ "$with_manuals" = "--with-manuals" ]; then
    expected+=(share/ardelven-quistra/InstrukcjaAQ.pdf
               share/ardelven-quistra/Manual-ArdelvenQuistra.pdf)
fi
for icon in apps/ardelven-quistra mimetypes/application-x-ardelven-quistra-test \
            mimetypes/application-x-ardelven-quistra-profile; do
    expected+=("share/icons/hicolor/scalable/$icon.svg")
    for size in 16 22 24 32 48 64 128 256; do
        expected+=("share/icons/hicolor/${size}x${size}/$icon.png")
    done
done

failed=0
for file in "${expected[@]}"; do
    if [ ! -f "$root/$file" ]; then
        echo "not installed: /usr/$file"
        failed=1
    fi
done
# The window program's receiver module, where the program looks for it: the
# module folder under the library folder beside bin.
module="$(cd "$root" && find lib -path '*/ardelven-quistra/libquistra-receiver.so' 2>/dev/null)"
[ -n "$module" ] || { echo "not installed: the receiver module (lib/.../ardelven-quistra)"; failed=1; }
for program in ardelven-quistra quistra; do
    [ -x "$root/bin/$program" ] || { echo "not executable: /usr/bin/$program"; failed=1; }
done
# Nothing outside the prefix.
outside="$(cd "$stage" && find . -mindepth 1 -maxdepth 1 ! -name usr ! -name install.log)"
[ -z "$outside" ] || { echo "installed outside /usr: $outside"; failed=1; }

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}
for png in "$root"/share/icons/hicolor/*x*/*/*.png; do
    folder="$(basename "$(dirname "$(dirname "$png")")")"
    size="$(png_size "$png")"
    [ "$size" = "$folder" ] || { echo "${png#"$stage"}: $size in $folder"; failed=1; }
done

# The installed tool runs from there.
# The version the build was configured with (project() in CMakeLists.txt).
expected="Ardelven Quistra $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
version="$("$root/bin/quistra" --version)"
[ "$version" = "$expected" ] || { echo "quistra --version: '$version', not '$expected'"; failed=1; }

exit "$failed"
