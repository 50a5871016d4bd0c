#!/usr/bin/env bash
# The test command's processor time of a step: a process beside the steps that ends in the
# middle of one counts neither there nor in the step that waits for it, but once in the
# whole. Bash reaps it as it ends, and its time joined the shell's in that step before.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpu_file=$work/cpu
# shellcheck source=scripts/lib/cpu-time.sh
. "$1/scripts/lib/cpu-time.sh"

# Work of 3 processor-seconds and a little more, on a fast machine or a slow one.
(
  ended_beside=()
  cpu_file=$work/cpu-beside  # its own: both read theirs at once
  cpu=0
  while [ "$cpu" -lt 3 ]; do
    awk 'BEGIN { for (i = 0; i < 1e7; i++) s += i }'
    cpu_now
  done
  write_own_cpu "$work/total"
) &
pid=$!
ended_beside+=("$pid $work/total")
cpu_now
c0=$cpu
# A step of no work of its own that outlasts the process beside.
tail --pid="$pid" -s 0.2 -f /dev/null
cpu_now
step=$((cpu - c0))
c0=$cpu
wait "$pid"
beside_waited "$pid"
cpu_now
waited=$((cpu - c0))
beside=$(cat "$work/total")
counted=$((cpu + cpu_offset))
# The shell's own figure, nothing taken out.
cpu_offset=0
cpu_now
whole=$cpu
echo "beside ${beside} s, the step it ended in ${step} s, the step that waited ${waited} s, the whole ${whole} s (with the offset ${counted} s)"

fail=0
[ "$beside" -ge 2 ] || { echo "the work beside took under 2 processor-seconds: nothing to tell apart"; fail=1; }
[ "$step" -le 1 ] || { echo "the step the process beside ended in counted its time"; fail=1; }
if [ "$waited" -gt 1 ] || [ "$waited" -lt -1 ]; then echo "the step that waited for it counted ${waited} s"; fail=1; fi
[ "$counted" -eq "$whole" ] || { echo "the whole is not the shell's own figure"; fail=1; }
exit $fail
