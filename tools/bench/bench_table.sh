#!/usr/bin/env bash
# Prints one table of what the game costs on this machine: every screen's frame (the frame
# benchmarks), the start to a clickable menu, how many frames the untouched menu and a level
# where nothing moves draw, and what they cost idle (a real window on a virtual X display, for
# 15 s each; the menu also with its window in the background).
#   bench_table.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
game=$build/nonaria
data=$build/data-root
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "Load average before: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) cores)"
echo
echo "| what | figure |"
echo "|---|---|"

# Frames: each benchmark runs alone, as their per-frame counters differ from one to the next.
bench=$build/tests/nonaria_benchmarks
for name in $("$bench" --benchmark_list_tests --benchmark_filter='Frame' | grep -v StartToFirstFrame); do
  SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy \
    "$bench" --benchmark_filter="^${name}\$" --benchmark_format=csv 2>/dev/null |
    awk -F, '
      /^name,/ { for (i = 1; i <= NF; i++) { c = $i; gsub(/"/, "", c); col[c] = i }; next }
      col["name"] && NF > 3 {
        n = $col["name"]; gsub(/"/, "", n); sub(/\/iterations:[0-9]+/, "", n); sub(/^BM_/, "", n)
        printf "| frame: %s | process %.1f ms, game thread %.2f ms |\n", n, $col["processCpu_ms"], $col["gameCpu_ms"]
      }'
done

# Start-up, as a player starts the game (offscreen window, a new player folder).
startup=$(XDG_DATA_HOME=$scratch/startup SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy \
  "$game" --data-root "$data" --bench-startup 2>&1 >/dev/null | grep '^startup:' || true)
menu_ms=$(sed -n 's/^startup: main menu after \([0-9]*\) ms.*/\1/p' <<<"$startup")
echo "| start to a clickable main menu | ${menu_ms:-?} ms |"

# Frames drawn of 300 untouched ones (offscreen window, real time).
for what in "main menu|" "a 15 x 15 level|--level data/levelSA/a051-penguin.lvl"; do
  # shellcheck disable=SC2086 # the level's arguments are split on purpose
  drawn=$(XDG_DATA_HOME=$scratch/drawn SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy \
    "$game" --data-root "$data" --bench-idle 300 ${what#*|} 2>&1 >/dev/null | sed -n 's/^idle: 300 frames of [A-Za-z]*, \([0-9]*\) drawn.*/\1/p' || true)
  echo "| idle: ${what%%|*}, untouched | ${drawn:-?} of 300 frames drawn |"
done

# Idle: CPU-seconds the whole process used in 15 s, after 6 s to settle.
cpu_seconds() { # cpu_seconds PID: user + system time so far, in seconds
  awk -v hz="$(getconf CLK_TCK)" '{ printf "%.2f", ($14 + $15) / hz }' "/proc/$1/stat"
}
# Gives the focus to the game's window and then takes it away, as clicking another window would.
unfocus() { # unfocus PID
  local environ window root
  environ=$(tr '\0' '\n' <"/proc/$1/environ")
  export DISPLAY XAUTHORITY  # xvfb-run's display and the key to it, for these commands only
  DISPLAY=$(sed -n 's/^DISPLAY=//p' <<<"$environ")
  XAUTHORITY=$(sed -n 's/^XAUTHORITY=//p' <<<"$environ")
  window=$(xdotool search --pid "$1" | head -1 || true)
  root=$(xwininfo -root | awk '/Window id/ { print $4 }' || true)
  xdotool windowfocus "$window" || true
  sleep 0.5
  xdotool windowfocus "$root" || true
}
idle() { # idle LABEL plain|unfocused [game args...]
  local label=$1 how=$2; shift 2
  XDG_DATA_HOME=$scratch/idle ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1024x768x24" "$game" --data-root "$data" --windowed "$@" >/dev/null 2>&1 &
  local runner=$! pid=""
  for _ in $(seq 50); do
    pid=$(pgrep -n -f "^$game --data-root" || true)
    [ -n "$pid" ] && break
    sleep 0.1
  done
  if [ -z "$pid" ]; then echo "| idle: $label | did not start |"; kill "$runner" 2>/dev/null; return; fi
  sleep 6
  if [ "$how" = unfocused ]; then (unfocus "$pid"); sleep 1; fi
  local before; before=$(cpu_seconds "$pid")
  sleep 15
  local after; after=$(cpu_seconds "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$runner" 2>/dev/null || true
  awk -v a="$after" -v b="$before" -v l="$label" \
    'BEGIN { printf "| idle: %s | %.2f CPU-s in 15 s (%.0f %% of a core) |\n", l, a - b, (a - b) / 15 * 100 }'
}
idle "main menu, untouched" plain
idle "a 15 x 15 level, untouched" plain --level data/levelSA/a051-penguin.lvl
idle "main menu, the window without the focus" unfocused
echo
echo "Load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
