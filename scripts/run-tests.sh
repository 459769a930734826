#!/usr/bin/env bash
# Runs the tests of a build folder with ctest, at most JOBS at once, without piling them
# onto a machine that other work already keeps busy, and without waiting for ever.
#
#   run-tests.sh BUILD JOBS LOAD HEADROOM [ctest options...]
#
# ctest starts no test while the load average (one minute, rounded up) plus the test's
# PROCESSORS would pass its --test-load. That limit is the larger of LOAD and the load
# found when ctest starts plus HEADROOM: on a calm machine LOAD holds, and on a busy one
# the tests add at most HEADROOM to what the other work makes. ctest itself waits as long
# as the load stays above its limit, even with none of its tests running; when none has
# run for STALL_SECONDS after its tests began (IDLE_SECONDS before, while it may still be
# listing them), it is stopped and resumed where it was (ctest -F) with the limit taken
# again from the load of that moment, so that some test always runs.
set -u

build=$1 jobs=$2 load=$3 headroom=$4
shift 4
# Longer than ctest takes to list the tests of a test program on a loaded machine (it
# waits up to 300 s for that), which is done before any test starts.
idle_seconds=${IDLE_SECONDS:-330}
# Once tests have started, every listing is done: nothing running for this long is ctest
# holding back for the load alone (its one-minute average answers within a minute).
stall_seconds=${STALL_SECONDS:-60}

cd "$build" || exit 1
checkpoint=Testing/Temporary/CTestCheckpoint.txt
# A run stopped earlier (Ctrl+C) left which tests it finished: this run does them all.
rm -f "$checkpoint"
log=$(mktemp)
pid=
trap 'rm -f "$log"' EXIT
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; exit 130' INT TERM

limit() {
    local now
    now=$(awk '{ print int($1) + ($1 > int($1)) }' /proc/loadavg)
    echo $(( now + headroom > load ? now + headroom : load ))
}

earlier_failures=0
while :; do
    gate=$(limit)
    : > "$log"
    ctest -F --output-on-failure -j "$jobs" --test-load "$gate" "$@" > >(tee -a "$log") 2>&1 &
    pid=$!
    idle=0
    starved=false
    while kill -0 "$pid" 2>/dev/null; do
        sleep 5
        started=$(grep -cE '^ *Start +[0-9]+: ' "$log")
        ended=$(grep -cE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$log")
        if [ "$started" -eq "$ended" ]; then idle=$(( idle + 5 )); else idle=0; fi
        if [ "$idle" -ge "$idle_seconds" ] || { [ "$started" -gt 0 ] && [ "$idle" -ge "$stall_seconds" ]; }; then
            starved=true
            kill "$pid" 2>/dev/null
            break
        fi
    done
    wait "$pid"
    status=$?
    pid=
    if ! $starved; then
        break
    fi
    # The tests ended in the part stopped here count with the rest: a failure among them
    # fails the run.
    earlier_failures=$(( earlier_failures + $(grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$log" \
                                                | grep '\*\*\*' | grep -vc '\*\*\*Skipped') ))
    echo "ctest waited ${idle} s with no test running (load above ${gate}): resumed with the limit taken from the load now"
done
if [ "$earlier_failures" -gt 0 ]; then
    echo "${earlier_failures} tests failed before ctest was resumed (see above)"
    [ "$status" -eq 0 ] && status=1
fi
exit "$status"
