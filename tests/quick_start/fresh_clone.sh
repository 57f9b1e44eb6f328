#!/usr/bin/env bash
# The README's quick start, tried as a newcomer tries it: in a fresh clone of this checkout, each
# command of it is run as it is written, in the clone's top folder, with HOME in a temporary folder
# (so that `~/.local` is there) and the keys "xq" on standard input (a command that starts the
# calculator leaves it with them). Where the README shows what a command prints (a block after a
# paragraph that begins "prints"), the command's standard output must be exactly that, line ends
# aside. Run by .ci/run (it runs scripts/test itself, so it is no test of the suite).
# Usage: tests/quick_start/fresh_clone.sh [folder]     (the clone is made in a new folder inside it;
#                                                      default: the system's temporary folder)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${1:-${TMPDIR:-/tmp}}/quick-start.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { printf 'quick start: %s\n' "$1" >&2; [ -z "${2:-}" ] || printf '%s\n' "$2" >&2; exit 1; }
git clone -q "$repo" "$work/torvex"
readme=$work/torvex/README.md

# In the first 40 lines: the heading and the two commands as .ci/run has always looked for them.
first=$(head -n 40 "$readme")
for line in '## Quick start' '    scripts/run' '    scripts/test'; do
  grep -qxF "$line" <<<"$first" || fail "the README's first 40 lines lack: $line"
done

# The quick start's indented blocks, in order: "cmd" blocks, and "out" blocks that belong to the
# command block before them.
mkdir "$work/blocks"
awk -v dir="$work/blocks" '
  /^## Quick start/ { on = 1; next }
  on && /^## / { exit }
  !on { next }
  /^    / {
    if (!inblock) {
      inblock = 1
      if (para ~ /^prints/) kind = "out"; else { kind = "cmd"; n++ }
    }
    print substr($0, 5) > (dir "/" n "." kind)
    next
  }
  /^$/ { if (inblock) { inblock = 0; para = "" } ; blank = 1; next }
  { if (blank || para == "") para = $0; blank = 0; inblock = 0 }
' "$readme"
[ -n "$(ls "$work/blocks")" ] || fail "no commands found in the quick start"

mkdir "$work/home"
ran=0
for cmds in $(ls "$work/blocks"/*.cmd | sort -V); do
  n=$(basename "$cmds" .cmd)
  while IFS= read -r cmd; do
    echo "quick start: $cmd"
    status=0
    (cd "$work/torvex" && printf 'xq' | HOME="$work/home" bash -c "$cmd") \
      > "$work/stdout" 2> "$work/stderr" || status=$?
    [ "$status" -eq 0 ] || fail "'$cmd' ended with status $status" "$(tail -n 30 "$work/stderr" "$work/stdout")"
    ran=$((ran + 1))
    if [ -f "$work/blocks/$n.out" ]; then
      tr -d '\r' < "$work/stdout" | diff "$work/blocks/$n.out" - > "$work/diff" ||
        fail "'$cmd' does not print what the README shows" "$(cat "$work/diff")"
    fi
    case $cmd in
      scripts/run) grep -q 'MENU PRINCIPALE' "$work/stdout" || fail "scripts/run showed no main menu" ;;
      scripts/test) tail -n 3 "$work/stdout" ;;
      "scripts/install ~/.local")
        "$work/home/.local/bin/torvex" --version > /dev/null || fail "the installed program does not run"
        grep -qF "warning: $work/home/.local/bin is not on your PATH" "$work/stdout" ||
          fail "scripts/install gave no PATH warning" "$(cat "$work/stdout")" ;;
    esac
  done < "$cmds"
done
echo "quick start: $ran commands ran as written"
