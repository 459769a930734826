#!/usr/bin/env bash
# Runs the tests of a build folder with ctest, at most JOBS at once, without piling them
# onto a machine that other work already keeps busy, and without waiting for ever.
#
#   run-tests.sh BUILD JOBS LOAD HEADROOM [ctest options that choose tests: -R, -E, -L, -LE]
#
# ctest starts no test while the load average (one minute, rounded up) plus the test's
# PROCESSORS would pass its --test-load. That limit is the larger of LOAD and the load
# found when ctest starts plus HEADROOM: on a calm machine LOAD holds, and on a busy one
# the tests add at most HEADROOM to what the other work makes. ctest itself waits as long
# as the load stays above its limit, even with none of its tests running; when none has
# run for STALL_SECONDS after the first test of the run began (IDLE_SECONDS before, while
# it may still be listing them), it is stopped and started again on the tests it had not
# yet finished, with the limit taken again from the load of that moment, so that some
# test always runs.
#
# A run stopped and started again is judged as a whole: the run's own record of which
# tests ended how (not ctest's checkpoint file, which any other ctest in the same folder
# writes as well) chooses what the next part runs; every test listed is run and judged by
# this run; Testing/Temporary/LastTestsFailed.log (read by `ctest --rerun-failed`) and
# LastTest.log hold every part; and the closing summary, printed last, counts them all.
# The exit status is 0 only when every test listed passed (or was skipped or disabled).
set -u

build=$1 jobs=$2 load=$3 headroom=$4
shift 4
# Longer than ctest takes to list the tests of a test program on a loaded machine (it
# waits up to 300 s for that), which is done before any test starts.
idle_seconds=${IDLE_SECONDS:-330}
# Once a test has started, every listing is done, also for the later parts (they find the
# lists made): nothing running for this long is ctest holding back for the load alone (its
# one-minute average answers within a minute).
stall_seconds=${STALL_SECONDS:-60}

cd "$build" || exit 1
temporary=Testing/Temporary
work=$(mktemp -d)
part=$work/part         # what the part under way prints
results=$work/results   # the result line of every test ended, in every part so far
record=$work/record     # ctest's LastTest.log of each part stopped
listing=$work/listing   # the tests of the run, "index name" in ctest's order
selection=$work/selection
: > "$results"
: > "$record"
pid=
trap 'rm -rf "$work"' EXIT
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; exit 130' INT TERM

limit() {
    local now
    now=$(awk '{ print int($1) + ($1 > int($1)) }' /proc/loadavg)
    echo $(( now + headroom > load ? now + headroom : load ))
}

started_line='^ *Start +[0-9]+: '
result_line='^ *[0-9]+/[0-9]+ Test +#[0-9]+: '
# A result line as "index<TAB>name<TAB>outcome", the outcome as ctest's summary says it.
results_table() {
    sed -E 's/^ *[0-9]+\/[0-9]+ Test +#([0-9]+): (.*) \.{3,}(\*\*\*)? *(.*[^ ]) +[0-9.]+ sec$/\1\t\2\t\4/' "$results"
}

# The tests the options choose, as `ctest -N` lists them (the -I of a later part counts
# its positions in this list).
list_tests() {
    ctest -N "$@" 2>/dev/null | sed -nE 's/^ *Test +#([0-9]+): (.*)$/\1 \2/p' \
        | sed -E 's/ \(Disabled\)$//' > "$listing"
}

begun=false
parts=1
select=()
while :; do
    gate=$(limit)
    : > "$part"
    ctest --output-on-failure -j "$jobs" --test-load "$gate" "${select[@]}" "$@" > "$part" 2>&1 &
    pid=$!
    tail -n +1 -f --pid="$pid" "$part" &
    printer=$!
    quiet_since=$SECONDS
    seen=0
    starved=false
    while kill -0 "$pid" 2>/dev/null; do
        sleep 1
        started=$(grep -cE "$started_line" "$part")
        ended=$(grep -cE "$result_line" "$part")
        [ "$started" -gt 0 ] && begun=true
        if [ "$started" -ne "$ended" ] || [ "$started" -ne "$seen" ]; then
            quiet_since=$SECONDS
            seen=$started
        fi
        if $begun; then allowed=$stall_seconds; else allowed=$idle_seconds; fi
        waited=$(( SECONDS - quiet_since ))
        if [ "$waited" -ge "$allowed" ]; then
            starved=true
            kill "$pid" 2>/dev/null
            break
        fi
    done
    wait "$pid"
    status=$?
    pid=
    wait "$printer"
    grep -E "$result_line" "$part" >> "$results"
    # Stopped by the TERM above (128 + 15), not ended on its own within the last second.
    if ! $starved || [ "$status" -ne 143 ]; then
        break
    fi
    # ctest stopped leaves what its tests printed in the file it had not yet named.
    [ -f "$temporary/LastTest.log.tmp" ] && cat "$temporary/LastTest.log.tmp" >> "$record"
    list_tests "$@"
    # Positions in the listing of the tests with no result yet.
    awk -F'\t' 'NR == FNR { done[$2] = 1; next }
                { name = substr($0, index($0, " ") + 1); if (!(name in done)) print FNR }' \
        <(results_table) "$listing" > "$selection"
    left=$(wc -l < "$selection")
    echo "ctest waited ${waited} s with no test running (load above ${gate}): started again on the ${left} tests not yet run, with the limit taken from the load now"
    status=0
    [ "$left" -eq 0 ] && break
    # ctest -I reads "start,end,stride,number,number..." from a file: the first position
    # alone as the range, the others one by one.
    awk 'NR == 1 { line = $1 "," $1 ",1" } NR > 1 { line = line "," $1 } END { print line }' \
        "$selection" > "$selection.ranges"
    select=(-I "$selection.ranges")
    parts=$(( parts + 1 ))
done

if [ "$parts" -gt 1 ]; then
    # Every test listed, judged by its last result in this run: passed, skipped or
    # disabled, failed, or not run at all (counted as failed, as ctest counts it).
    verdicts=$(awk -F'\t' '
        NR == FNR { outcome[$2] = $3; next }
        {
            index_ = $0; sub(/ .*/, "", index_)
            name = substr($0, index($0, " ") + 1)
            o = (name in outcome) ? outcome[name] : "Not Run"
            if (o ~ /^Passed/) kind = "passed"
            else if (o == "Skipped") kind = "skipped"
            else if (o ~ /^Not Run \(Disabled\)/) kind = "disabled"
            else kind = "failed"
            printf "%s\t%s\t%s\t%s\n", kind, index_, name, o
        }' <(results_table) "$listing")
    count() { grep -c "^$1	" <<< "$verdicts"; }
    failed=$(count failed)
    total=$(( $(count passed) + $(count skipped) + failed ))
    passed=$(( total - failed ))

    grep "^failed	" <<< "$verdicts" | cut -f2,3 | sed 's/\t/:/' > "$temporary/LastTestsFailed.log"
    [ -s "$temporary/LastTestsFailed.log" ] || rm -f "$temporary/LastTestsFailed.log"
    if [ -f "$temporary/LastTest.log" ]; then
        cat "$record" "$temporary/LastTest.log" > "$work/whole.log" && mv "$work/whole.log" "$temporary/LastTest.log"
    fi

    echo
    echo "The whole run, in ${parts} parts (the summary above counts only the last one):"
    if grep -qE '^(skipped|disabled)	' <<< "$verdicts"; then
        echo
        echo "The following tests did not run:"
        grep -E '^(skipped|disabled)	' <<< "$verdicts" \
            | awk -F'\t' '{ printf "\t%3d - %s (%s)\n", $2, $3, $1 == "skipped" ? "Skipped" : "Disabled" }'
    fi
    if [ "$failed" -gt 0 ]; then
        echo
        echo "The following tests FAILED:"
        grep "^failed	" <<< "$verdicts" | awk -F'\t' '{ printf "\t%3d - %s (%s)\n", $2, $3, $4 }'
        [ "$status" -eq 0 ] && status=1
    fi
    echo
    if [ "$total" -eq 0 ]; then
        echo "No tests were found!!!"
        [ "$status" -eq 0 ] && status=1
    else
        # ctest's own rounding: 99% at most while any test failed.
        percent=$(( (passed * 100 + total / 2) / total ))
        [ "$failed" -gt 0 ] && [ "$percent" -gt 99 ] && percent=99
        echo "${percent}% tests passed, ${failed} tests failed out of ${total}"
    fi
fi
exit "$status"
