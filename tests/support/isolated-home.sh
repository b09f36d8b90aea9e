#!/bin/sh
# Runs one test program with a home folder of its own: HOME and the XDG
# folders point into a fresh temporary folder that is removed afterwards, so
# that no test reads or rewrites the user's settings (Qt's file dialogs keep
# their history in ~/.config/QtProject.conf, the program its own settings in
# ~/.config). Every test target runs through this script (quistra_test).
home=$(mktemp -d "${TMPDIR:-/tmp}/quistra-test-home.XXXXXX") || exit 1
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" "$@"
status=$?
rm -rf "$home"
exit $status
