#!/usr/bin/env bash
# Runs the tests of a build folder with ctest, at most JOBS at once, without piling them
# onto a machine that other work already keeps busy, and without waiting for ever.
#
#   run-tests.sh BUILD JOBS LOAD HEADROOM [ctest options that choose tests: -R, -E, -L, -LE]
#
# ctest starts no test while the load average (one minute, rounded up) plus the test's
# PROCESSORS would pass its --test-load. That limit is the larger of LOAD and the load
# found when ctest starts plus HEADROOM: on a calm machine LOAD holds, and on a busy one
# the tests add at most HEADROOM to what the other work makes. HEADROOM counts for at
# least the most PROCESSORS a test of the run takes, so that every test fits under the
# limit at the load it was taken at: on one core (LOAD 2, HEADROOM 1), where an idle
# machine's load rounds up to 1, a test that counts for two would otherwise never start.
# ctest itself waits as long as the load stays above its limit, even with none of its
# tests running; when none has run for STALL_SECONDS after the first test of the run
# began (IDLE_SECONDS before, while it may still be listing them), it is stopped and
# started again on the tests it had not yet finished, with the limit taken again from the
# load of that moment, so that some test always runs. A part that started no test at all
# is followed by one without the load limit when the limit taken anew is no higher than
# the one it waited under: the same tests would wait again for the same reason.
#
# Every test has a time limit: ctest gives TEST_TIMEOUT seconds (below) to those that name
# none of their own (their TIMEOUT property).
#
# The results are ctest's own lines alone: the script reads ctest's standard output, and
# ctest runs without --output-on-failure, so nothing a test prints reaches it. What a test
# that did not pass printed is shown on the screen after its line, from ctest's log.
#
# A run stopped and started again is judged as a whole: the run's own record of which
# tests ended how (not ctest's checkpoint file, which any other ctest in the same folder
# writes as well) chooses what the next part runs; every test listed is run and judged by
# this run; Testing/Temporary/LastTestsFailed.log (read by `ctest --rerun-failed`) and
# LastTest.log hold every part; and the closing summary, printed last, counts them all.
# The exit status is 0 only when every test listed passed (or was skipped or disabled).
#
# Everything the run started ends with it: every process below this script (where also
# a process whose parent has ended comes, see below) is ended when a part is stopped, when
# a part ends (what its tests left running), and when the run ends or is stopped (INT,
# TERM, HUP).
set -u

# A process whose parent ends (a test's child left behind, a daemon that forked away from
# its parent) comes to this script rather than to init: Linux's child subreaper (prctl
# PR_SET_CHILD_SUBREAPER, 36), which exec keeps. Without python3 (scripts/install-deps.sh
# installs it) such a process is not found.
if [ -z "${RUN_TESTS_SUBREAPER:-}" ] && command -v python3 > /dev/null 2>&1; then
    RUN_TESTS_SUBREAPER=1 exec python3 -c '
import ctypes, os, sys
ctypes.CDLL(None, use_errno=True).prctl(36, 1, 0, 0, 0)
os.execvp("bash", ["bash"] + sys.argv[1:])' "$0" "$@"
fi
unset RUN_TESTS_SUBREAPER

build=$1 jobs=$2 load=$3 headroom=$4
shift 4
# Longer than ctest takes to list the tests of a test program on a loaded machine (it
# waits up to 300 s for that), which is done before any test starts.
idle_seconds=${IDLE_SECONDS:-330}
# Once a test has started, every listing is done, also for the later parts (they find the
# lists made): nothing running for this long is ctest holding back for the load alone (its
# one-minute average answers within a minute).
stall_seconds=${STALL_SECONDS:-60}
# The longest a test that names no TIMEOUT of its own may run before ctest ends it as hung:
# TEST_TIMEOUT, or the build folder's limit, which tests/CMakeLists.txt writes where ctest
# reads it (DartConfiguration.tcl, so that a plain ctest in the folder applies it too), or,
# in a folder made without it, the same 1200 s.
test_timeout=${TEST_TIMEOUT:-$(sed -n 's/^TimeOut: *\([0-9][0-9]*\) *$/\1/p' "$build/DartConfiguration.tcl" 2>/dev/null | head -n 1)}
test_timeout=${test_timeout:-1200}
# How long the processes of a run that is stopped are given to end on TERM before they are
# killed: a test's child, such as the application, ends on TERM within moments.
term_seconds=${TERM_SECONDS:-5}
# The load average as the kernel gives it; another file only for this script's own tests.
load_average_file=${LOAD_AVERAGE_FILE:-/proc/loadavg}

cd "$build" || exit 1
temporary=Testing/Temporary
work=$(mktemp -d)
part=$work/part         # ctest's lines of the part under way
fifo=$work/ctest        # what ctest prints, on its way to the printer
mark=$work/mark         # made as each part starts: a log older than it is not this part's
results=$work/results   # the result line of every test ended, in every part so far
record=$work/record     # ctest's LastTest.log of each part stopped
listing=$work/listing   # the tests of the run, "index name" in ctest's order
selection=$work/selection
: > "$results"
: > "$record"
pid=
printer=

# The processes of the run still there, a pid a line: those below this script but the
# printer and this listing. A zombie has ended already.
run_processes() {
    local self=$BASHPID
    cat /proc/[0-9]*/stat 2> /dev/null | awk -v top=$$ -v self="$self" -v keep="${printer:-0}" '
        {
            pid = $1; rest = $0; sub(/^.*\) /, "", rest); split(rest, field, " ")
            if (field[1] == "Z" || field[1] == "X") next
            parent[pid] = field[2]
        }
        END {
            for (p in parent) {
                if (p == top || p == self || p == keep) continue
                mine = 0
                for (q = parent[p]; !mine && (q in parent); q = parent[q]) {
                    if (q == self || q == keep) break
                    if (q == top) mine = 1
                }
                if (mine) print p
            }
        }'
}

# Ends every process of the run: TERM, and KILL for what is still there after
# term_seconds. A process that not even KILL takes down within as long again is named.
end_processes() {
    local pids termed=" " since=$SECONDS p
    while pids=$(run_processes); [ -n "$pids" ]; do
        if [ $(( SECONDS - since )) -ge $(( 2 * term_seconds )) ]; then
            echo "These processes of the run did not end: $(echo $pids)" >&2
            return
        elif [ $(( SECONDS - since )) -ge "$term_seconds" ]; then
            kill -KILL $pids 2> /dev/null
        else
            for p in $pids; do
                case $termed in
                    *" $p "*) ;;
                    *) kill -TERM "$p" 2> /dev/null; termed+="$p " ;;
                esac
            done
        fi
        sleep 0.1
    done
}

trap 'printer=; end_processes; rm -rf "$work"' EXIT
stop() {
    trap '' INT TERM HUP
    exit "$1"
}
trap 'stop 130' INT
trap 'stop 143' TERM
trap 'stop 129' HUP

# The one-minute load average as ctest counts it, rounded up; the limit for a part.
limit() {
    local now
    now=$(awk '{ print int($1) + ($1 > int($1)) }' "$load_average_file")
    echo $(( now + headroom > load ? now + headroom : load ))
}

started_line='^ *Start +[0-9]+: '
result_line='^ *[0-9]+/[0-9]+ Test +#[0-9]+: '
# A result line: the test's name, and its outcome as ctest's summary says it.
result_parts='^ *[0-9]+/[0-9]+ Test +#[0-9]+: (.*) \.{3,}(\*\*\*)? *(.*[^ ]) +[0-9.]+ sec$'
# A result line as "index<TAB>name<TAB>outcome".
results_table() {
    sed -E 's/^ *[0-9]+\/[0-9]+ Test +#([0-9]+): (.*) \.{3,}(\*\*\*)? *(.*[^ ]) +[0-9.]+ sec$/\1\t\2\t\4/' "$results"
}

# The tests the options choose, as `ctest -N` lists them (the -I of a later part counts
# its positions in this list).
list_tests() {
    ctest -N "$@" 2>/dev/null | sed -nE 's/^ *Test +#([0-9]+): (.*)$/\1 \2/p' \
        | sed -E 's/ \(Disabled\)$//' > "$listing"
}

# What the test named $1 printed, from the last record of it in ctest's log of this part
# (LastTest.log.tmp while ctest runs, LastTest.log once it has ended). ctest writes the
# record as it ends the test; it is looked for a few seconds, and only shown.
show_output() {
    local log tries
    for (( tries = 0; tries < 50; tries++ )); do
        for log in "$temporary/LastTest.log.tmp" "$temporary/LastTest.log"; do
            { [ -f "$log" ] && ! [ "$mark" -nt "$log" ]; } || continue
            awk -v name="$1" '
                /^[0-9]+\/[0-9]+ Test: / { n = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", n); state = n == name; next }
                state == 1 && $0 == "Output:" { state = 2; next }
                state == 2 { state = 3; text = ""; next }
                state == 3 && $0 == "<end of output>" { shown = text; found = 1; state = 0; next }
                state == 3 { text = text $0 "\n" }
                END { printf "%s", shown; exit !found }' "$log" && return
        done
        sleep 0.1
    done
    echo "(its output is in $temporary/LastTest.log)"
}

# ctest's lines as they come, in ctest's order: those of its standard output into the
# part's record and onto the screen, where the line of a test that did not pass is
# followed by what the test printed; those of its standard error, which come marked
# (they may quote a test program, as when listing its tests failed), onto the screen alone.
error_mark=$'\x1e'
show() {
    local line
    exec 3>> "$part"
    while IFS= read -r line || [ -n "$line" ]; do
        if [[ $line == "$error_mark"* ]]; then
            printf '%s\n' "${line#"$error_mark"}" >&2
            continue
        fi
        printf '%s\n' "$line" >&3
        printf '%s\n' "$line"
        if [[ $line =~ $result_parts ]] && [ -n "${BASH_REMATCH[2]}" ] \
            && [[ ${BASH_REMATCH[3]} != "Not Run"* && ${BASH_REMATCH[3]} != Skipped ]]; then
            show_output "${BASH_REMATCH[1]}"
        fi
    done
}

# The most processors a test of the run counts for: its PROCESSORS, which ctest reads as
# no more than its -j.
widest=$(ctest --show-only=json-v1 "$@" 2> /dev/null | awk '
    /"name" : "PROCESSORS"/ { next_is_it = 1; next }
    next_is_it && /"value" :/ { if ($NF + 0 > most) most = $NF + 0 }
    { next_is_it = 0 }
    END { print most + 0 }')
[ "$widest" -gt "$jobs" ] && widest=$jobs
[ "$headroom" -lt "$widest" ] && headroom=$widest

begun=false
parts=1
select=()
limited=true
gate=$(limit)
while :; do
    if $limited; then load_limit=(--test-load "$gate"); else load_limit=(); fi
    : > "$part"
    : > "$mark"
    rm -f "$fifo"
    mkfifo "$fifo"
    show < "$fifo" &
    printer=$!
    # Without the settings that would make ctest print what tests print, or its progress
    # on one line.
    env -u CTEST_OUTPUT_ON_FAILURE -u CTEST_PROGRESS_OUTPUT \
        ctest -j "$jobs" "${load_limit[@]}" --timeout "$test_timeout" "${select[@]}" "$@" > "$fifo" \
        2> >(while IFS= read -r line || [ -n "$line" ]; do printf '%s%s\n' "$error_mark" "$line"; done > "$fifo") &
    pid=$!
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
            end_processes
            break
        fi
    done
    wait "$pid"
    status=$?
    pid=
    wait "$printer"
    printer=
    # What the part's tests left running.
    end_processes
    started=$(grep -cE "$started_line" "$part")
    grep -E "$result_line" "$part" >> "$results"
    # Stopped above (TERM, or KILL when it did not end on TERM), not ended on its own
    # within the last second.
    if ! $starved || { [ "$status" -ne 143 ] && [ "$status" -ne 137 ]; }; then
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
    held_gate=$gate
    gate=$(limit)
    if $limited && [ "$started" -eq 0 ] && [ "$gate" -le "$held_gate" ]; then
        limited=false
        echo "ctest waited ${waited} s with no test running (load above ${held_gate}) and started none: started again on the ${left} tests not yet run, without a load limit, as the limit taken from the load now (${gate}) is no higher"
    else
        echo "ctest waited ${waited} s with no test running (load above ${held_gate}): started again on the ${left} tests not yet run, with the limit taken from the load now"
    fi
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
