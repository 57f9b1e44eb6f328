#!/usr/bin/env bash
# The start of the Windows program under wine beside a hello-world built by the same compiler: the
# wall time of `torvex.exe --version` with its output to /dev/null, each program started in turn,
# the wine server kept running. Prints the medians and the ratios to the hello-world's as the figures
# block windows-start (scripts/refresh-figures takes the output as a figures file); further programs
# given as NAME=PATH (an earlier build) are measured beside it the same way.
# Usage: bench/wine_start.sh path/to/torvex.exe [NAME=other.exe...] [--rounds N] > figures.md
set -euo pipefail
rounds=61
programs=()
names=()
while [ $# -gt 0 ]; do
  case $1 in
  --rounds) rounds=$2; shift 2 ;;
  *=*) names+=("${1%%=*}"); programs+=("$(realpath "${1#*=}")"); shift ;;
  *) names+=("torvex.exe"); programs+=("$(realpath "$1")"); shift ;;
  esac
done
[ ${#programs[@]} -gt 0 ] || { echo "usage: bench/wine_start.sh path/to/torvex.exe [other.exe...]" >&2; exit 2; }
export WINEDEBUG=-all
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/hello.c" <<'C'
#include <stdio.h>
int main(void) { puts("hello"); return 0; }
C
x86_64-w64-mingw32-gcc-posix -O2 -static "$work/hello.c" -o "$work/hello.exe"
wine cmd /c exit >/dev/null 2>&1 || true
wineserver -p30 2>/dev/null || true # stays 30 s after the last program, however it was started
all=("$work/hello.exe" "${programs[@]}")
for p in "${all[@]}"; do wine "$p" --version >/dev/null 2>&1 || true; done # warm the file cache
for _ in $(seq "$rounds"); do
  for k in "${!all[@]}"; do
    start=$(date +%s%N)
    wine "${all[$k]}" --version >/dev/null 2>&1 || true
    echo $(( ($(date +%s%N) - start) / 1000 )) >> "$work/times.$k"
  done
done
median() { sort -n "$1" | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
hello=$(median "$work/times.0")
echo "<!-- measured: by bench/wine_start.sh; commit $(git -C "$(dirname "$0")" rev-parse --short HEAD); date $(date -u +%Y-%m-%d); machine $(nproc) processors, $(uname -m), $(wine --version) -->"
echo "<!-- figures windows-start -->"
echo "| program | start to end of \`--version\`, median | beside a hello-world |"
echo "|---|--:|--:|"
for k in "${!all[@]}"; do
  m=$(median "$work/times.$k")
  name="hello-world (C, the same compiler, static)"
  [ "$k" -gt 0 ] && name=${names[$((k - 1))]}
  awk -v n="$name" -v m="$m" -v h="$hello" 'BEGIN {printf "| %s | %.1f ms | %.2f |\n", n, m / 1000, m / h}'
done
echo
echo "Wall time under wine, its server kept running, the output to /dev/null; medians of $rounds rounds,"
echo "each program once a round."
echo "<!-- end figures windows-start -->"
