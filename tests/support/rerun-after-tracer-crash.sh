#!/usr/bin/env bash
# Runs a sanitized test, and runs it again, up to twice, while only the leak checker's own tracer crashed as it
# exited. Under a heavy load that tracer sometimes fails to stop the process's threads, which says nothing about the
# test; any other failure, a reported leak included, stands.
set -u
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for attempt in 1 2 3; do
    "$@" >"$log" 2>&1
    status=$?
    cat "$log"
    if [ "$status" -eq 0 ] || ! grep -q "Tracer caught signal" "$log" ||
        ! grep -q "LeakSanitizer has encountered a fatal error" "$log" || grep -q "detected memory leaks" "$log"; then
        break
    fi
    [ "$attempt" = 3 ] || echo "The leak checker's tracer crashed; running the test once more."
done
exit "$status"
