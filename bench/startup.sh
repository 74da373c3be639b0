#!/usr/bin/env bash
# Start-up benchmark: the time from starting the program to its disclaimer's first paint, and the
# peak memory until then, beside a bare Qt program that shows a maximised QMainWindow with a
# QMdiArea and quits at its first paint. Both are built with the program (targets startup_bare and
# start_to_disclaimer); they run in turn, so that the machine's mood weighs on both alike. A third
# program, the same bare window with a menu bar and a line of text (startup_bare --menu-and-text),
# runs with them and shows how much of the difference any window with a menu and a text pays.
#
#   bench/startup.sh [build folder] [runs]     (defaults: build, 21)
#
# On Qt's offscreen platform unless QT_QPA_PLATFORM (and DISPLAY) say otherwise. Prints the
# median of each and the ratios; it times, it does not judge: the exit status says only whether
# both programs ran.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$top/build}
runs=${2:-21}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

bare=$build/startup_bare
program=$build/start_to_disclaimer
for exe in "$bare" "$program"; do
    [ -x "$exe" ] || { echo "missing $exe: build the benchmarks first" >&2; exit 1; }
done

# One run of a program and its arguments: prints "<microseconds> <peak KiB>". The clock is bash's
# own (EPOCHREALTIME, no process of its own) and the output goes to a file, so that the time is the
# program's alone: a `date` process or a pipe's reader around each run would add a few milliseconds
# to every program alike and flatter the ratios.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
[ -n "${EPOCHREALTIME:-}" ] || { echo "bash 5 or later is needed (EPOCHREALTIME)" >&2; exit 1; }
measure() {
    local start end peak
    start=${EPOCHREALTIME//[.,]/}
    "$@" >"$out" 2>/dev/null || true
    end=${EPOCHREALTIME//[.,]/}
    peak=$(sed -n 's/^peak_kib //p' "$out")
    [ -n "$peak" ] || { echo "$* did not reach its first paint" >&2; exit 1; }
    echo "$((end - start)) $peak"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

bare_times=() bare_peaks=() text_times=() text_peaks=() program_times=() program_peaks=()
# A first run of each, not counted, brings the libraries into the file cache.
measure "$bare" >/dev/null
measure "$bare" --menu-and-text >/dev/null
measure "$program" >/dev/null
for ((i = 0; i < runs; ++i)); do
    read -r t p < <(measure "$bare")
    bare_times+=("$t") bare_peaks+=("$p")
    read -r t p < <(measure "$bare" --menu-and-text)
    text_times+=("$t") text_peaks+=("$p")
    read -r t p < <(measure "$program")
    program_times+=("$t") program_peaks+=("$p")
done

bt=$(printf '%s\n' "${bare_times[@]}" | median)
bp=$(printf '%s\n' "${bare_peaks[@]}" | median)
xt=$(printf '%s\n' "${text_times[@]}" | median)
xp=$(printf '%s\n' "${text_peaks[@]}" | median)
pt=$(printf '%s\n' "${program_times[@]}" | median)
pp=$(printf '%s\n' "${program_peaks[@]}" | median)
echo "runs: $runs, platform: $QT_QPA_PLATFORM (medians)"
awk -v bt="$bt" -v bp="$bp" -v xt="$xt" -v xp="$xp" -v pt="$pt" -v pp="$pp" 'BEGIN {
    printf "bare Qt main window, start to first paint: %8.1f ms  peak %7.1f MiB\n", bt / 1000, bp / 1024
    printf "  the same with a menu bar and a text:     %8.1f ms  peak %7.1f MiB\n", xt / 1000, xp / 1024
    printf "program, start to disclaimer shown:        %8.1f ms  peak %7.1f MiB\n", pt / 1000, pp / 1024
    printf "ratio to the bare program: time %.2fx, peak memory %.2fx\n", pt / bt, pp / bp
    printf "the bare window with a menu bar and a text, to the bare program: time %.2fx, peak memory %.2fx\n", xt / bt, xp / bp
}'
