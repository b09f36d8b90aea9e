#!/usr/bin/env bash
# Runs the README's command-line examples as written, top to bottom, in a copy
# of the project's samples: each must succeed (verify may answer 1, "evaluation
# incomplete", which the README names as its exit code), and a command that
# reads a file must find it made by a line above it or shipped in samples/.
# The receiver line runs in the background until the send line has been
# received; its port is swapped for a free one so that parallel runs and other
# programs on the machine do not meet.
set -uo pipefail
source_dir="$1"
quistra="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"; [ -n "${receiver:-}" ] && kill "$receiver" 2>/dev/null' EXIT
cp -r "$source_dir/samples" "$work/samples"
cd "$work"

# The fenced block after "## Command-line tool".
block="$(awk '/^## Command-line tool/{inside=1} inside&&/^```sh/{on=1;next} on&&/^```/{exit} on' \
    "$source_dir/README.md")"
if [ -z "$block" ]; then
    echo "no command block found in README.md" >&2
    exit 1
fi
port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')"

failures=0
while IFS= read -r line; do
    command="${line%%#*}"                  # the comment after the command
    command="${command%"${command##*[![:space:]]}"}"
    [ -z "$command" ] && continue
    if [[ "$command" == q=* ]]; then
        q="$quistra"
        continue
    fi
    command="${command//8080/$port}"
    if [[ "$command" == *" receive "* ]]; then
        eval "$command" >receiver.log 2>&1 &
        receiver=$!
        for _ in $(seq 50); do grep -q "listening" receiver.log 2>/dev/null && break; sleep 0.1; done
        continue
    fi
    eval "$command" >/dev/null 2>out.log
    status=$?
    if [[ "$command" == *" verify "* ]] && [ $status -eq 1 ]; then status=0; fi
    if [ $status -ne 0 ]; then
        echo "README command failed with $status: $line" >&2
        cat out.log >&2
        failures=$((failures + 1))
    fi
done <<< "$block"

if [ -n "${receiver:-}" ]; then
    for _ in $(seq 50); do ls inbox/*.sdn >/dev/null 2>&1 && break; sleep 0.1; done
    if ! ls inbox/*.sdn >/dev/null 2>&1; then
        echo "the receiver saved nothing from the send line" >&2
        cat receiver.log >&2
        failures=$((failures + 1))
    fi
    if grep -q "//" receiver.log; then
        echo "the receiver printed a doubled separator:" >&2
        cat receiver.log >&2
        failures=$((failures + 1))
    fi
fi
exit $((failures > 0))
