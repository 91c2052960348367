#!/usr/bin/env bash
# A long campaign of random play, for finding what the short seeds in CI do not: runs COUNT seeds from
# FIRST_SEED, PARALLEL at a time, each for SECONDS of game time, from the first start or (with START=lived_in)
# from a club some days on. One log a seed goes into OUT; at the end it prints the game hours played, how many
# runs passed and failed, and each failing seed with the first line of its finding.
#
#   tests/monkey/campaign.sh BUILD_DIR plain|faults FIRST_SEED COUNT SECONDS PARALLEL [first|lived_in]
#   tests/monkey/campaign.sh build/sanitize faults 1000 40 3600 3
#
# OUT defaults to monkey-KIND-START-FIRST_SEED in the current folder. A sanitize build is the one to use.
set -u
if [ $# -lt 6 ]; then
    sed -n '2,11p' "$0" | cut -c3-
    exit 2
fi
build=$(realpath "$1") kind=$2 first=$3 count=$4 seconds=$5 parallel=$6 start=${7:-first}
source_dir=$(realpath "$(dirname "$0")/../..")
out=$(realpath -m "${OUT:-monkey-$kind-$start-$first}")
mkdir -p "$out"
export LSAN_OPTIONS="suppressions=$source_dir/tests/support/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
# As the test preset has it: the leak checker's own record of dynamic thread storage can be garbage.
export ASAN_OPTIONS=intercept_tls_get_addr=0

case $kind in plain) words="monkey $seconds" ;; faults) words="monkey $seconds faults" ;;
*) echo "KIND is plain or faults" >&2; exit 2 ;; esac
case $start in first) steps="" ;; lived_in) steps="include $source_dir/tests/journeys/steps/lived_in_club.journey" ;;
*) echo "START is first or lived_in" >&2; exit 2 ;; esac

run_seed() {
    local seed=$1 folder="$out/$1"
    mkdir -p "$folder"
    printf '%s\n%s\n' "$steps" "$words" >"$folder/run.journey"
    # Each in its own folder, where a failure leaves its picture.
    (cd "$folder" && "$build/bin/prxm2-drive" --seed "$seed" run.journey) >"$out/$seed.log" 2>&1
    echo $? >"$out/$seed.status"
}

for ((seed = first; seed < first + count; ++seed)); do
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n; done
    run_seed "$seed" &
done
wait

passed=0 failed=0 seconds_played=0 failures=""
for ((seed = first; seed < first + count; ++seed)); do
    played=$(grep -oE '^[0-9]+ s of play' "$out/$seed.log" | tail -1 | cut -d' ' -f1)
    seconds_played=$((seconds_played + ${played:-0}))
    if [ "$(cat "$out/$seed.status")" = 0 ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        failures+="  $seed: $(grep -m1 -E 'ERROR|error|Home cannot|unfit|Sanitizer' "$out/$seed.log" | cut -c1-200)"$'\n'
    fi
done
echo "$kind from $start, seeds $first-$((first + count - 1)): $(awk "BEGIN { printf \"%.1f\", $seconds_played / 3600 }")" \
    "game hours, $passed passed, $failed failed; logs in $out"
printf '%s' "$failures"
[ "$failed" = 0 ]
