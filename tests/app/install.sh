#!/bin/sh
# install.sh CMAKE BUILD: the installed game starts from any folder, with the local server that lies beside it.
set -eu
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
game=
server=
trap 'kill $game $server 2>/dev/null || true; rm -rf "$work"' EXIT
prefix=$work/prefix
touch "$work/before"
"$1" --install "$2" --prefix "$prefix" >/dev/null
# An install as root must leave the build folder as it was, but for the list of what was installed.
written=$(find "$2" -maxdepth 1 -type f -newer "$work/before" ! -name 'install_manifest*.txt')
[ -z "$written" ] || { echo "the install wrote into the build folder: $written"; exit 1; }

for file in bin/prxm2 bin/prxm2-server bin/prxm2-play lib/libKestrova.so share/prxm2/theme.xml \
    share/prxm2/tables/String_PRXM2.txt share/icons/hicolor/scalable/apps/prxm2.svg; do
    [ -s "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
entry=$prefix/share/applications/prxm2.desktop
desktop-file-validate "$entry"
grep -qx "Exec=\"$prefix/bin/prxm2-play\"" "$entry"

mkdir "$work/elsewhere"
cd "$work/elsewhere"
"$here/command_line.sh" "$prefix/bin/prxm2" >/dev/null

# SDL unloads the D-Bus library before the leak checker runs, and what that library kept to the end then reads as
# a leak of nobody's; the leaks of the game's own code are the other tests' to find.
export XDG_DATA_HOME="$work/data" SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0
"$prefix/bin/prxm2-play" &
launcher=$!
for _ in $(seq 60); do
    game=$(pgrep -P "$launcher" -x prxm2 || true)
    [ -z "$game" ] || break
    sleep 0.5
done
[ -n "$game" ] || { echo "the launcher started no game"; exit 1; }
server=$(pgrep -P "$launcher" -x prxm2-server)
[ -s "$XDG_DATA_HOME/prxm2-server/game.db" ]
sleep 3
kill -0 "$game" || { echo "the game did not keep running"; exit 1; }

# Closing the game stops its server.
kill "$game"
wait "$launcher"
game=
for _ in $(seq 20); do
    case $(ps -o stat= -p "$server" || true) in "" | Z*) server= && break ;; esac
    sleep 0.5
done
[ -z "$server" ] || { echo "the server outlived the game"; exit 1; }
echo "installed in $prefix, and played from $PWD"
