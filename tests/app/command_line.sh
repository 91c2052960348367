#!/bin/sh
# command_line.sh PRXM2: what the game's command line must do without a display.
set -eu
export SDL_VIDEODRIVER=none

"$1" --help | grep -q -e --data-dir
"$1" --version | grep -q '^PRXM2 [0-9]'

for bad in --no-such-option --data-dir --server-url=http://localhost/; do
    status=0
    message=$("$1" "$bad" 2>&1) || status=$?
    echo "$bad: $status: $message"
    [ "$status" = 2 ]
    [ "$(echo "$message" | wc -l)" = 1 ]
done
