# shellcheck shell=bash
# Sourced by scripts/test. cpu_now puts into cpu the processor time of the processes this
# shell has waited for, in whole seconds (cpu_file: a file to read it through): with the
# wall time it tells what a step would take on fewer cores. Run it in the shell, not in a
# command substitution, whose new process has waited for nobody yet.
# The builds and tests beside the steps report their own time, and the step that waits for
# one takes that out again (cpu_offset). Bash reaps such a process as soon as it ends,
# though, and its time joins the shell's then, in the middle of whatever step runs: until
# it is waited for, its figure is taken out as soon as it is gone. ended_beside: "pid file"
# of each, the file holding its figure once it ends.
cpu_offset=0
ended_beside=()
ended_early() {  # into early: the figures of those reaped already
  local entry pid file
  early=0
  for entry in ${ended_beside[@]+"${ended_beside[@]}"}; do
    read -r pid file <<< "$entry"
    if ! kill -0 "$pid" 2> /dev/null && [ -s "$file" ]; then early=$((early + $(cat "$file"))); fi
  done
}
cpu_now() {
  local early before
  # Read again where one was reaped between the look and the reading.
  while :; do
    ended_early
    before=$early
    times > "$cpu_file"
    ended_early
    [ "$early" != "$before" ] || break
  done
  cpu=$(awk -v off=$((cpu_offset + early)) 'END { gsub(/[ms]/, " "); printf "%d", $1 * 60 + $2 + $3 * 60 + $4 - off }' "$cpu_file")
}
# At the end of a process beside the steps, into file: all its processes' figure, which
# joins the starting shell's as it ends.
write_own_cpu() {  # file
  cpu_offset=0
  cpu_now
  echo "$cpu" > "$1"
}
# The process's figure is this shell's from now on: it has been waited for.
beside_waited() {  # pid
  local entry pid file kept=()
  for entry in ${ended_beside[@]+"${ended_beside[@]}"}; do
    read -r pid file <<< "$entry"
    if [ "$pid" = "$1" ]; then cpu_offset=$((cpu_offset + $(cat "$file" 2> /dev/null || echo 0)))
    else kept+=("$entry"); fi
  done
  ended_beside=(${kept[@]+"${kept[@]}"})
}
