#!/usr/bin/env bash
# The Windows program on a console: torvex.exe under wine in an 80x25 tmux pane, its screen read back
# from tmux, keys typed through tmux. The sessions: a calculation with the entry line's editing keys,
# the interrupt key during an entry, no colour with NO_COLOR, and the plain face.
# Usage: tests/windows/wine_terminal_test.sh path/to/torvex.exe
set -euo pipefail
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
export WINEDEBUG=-all
# A tmux server of the test's own, on a socket in a folder of its own that goes with it.
work=$(mktemp -d)
tmux_() { tmux -S "$work/tmux" "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
failures=0

screen() { tmux_ capture-pane -p -t "$1"; }
# Waits up to 30 s (wine's first start is slow) for a text on the screen.
wait_for() {
  local session=$1 text=$2
  for _ in $(seq 300); do
    screen "$session" | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  echo "FAIL [$session] never showed: $text" >&2
  screen "$session" >&2
  failures=$((failures + 1))
  return 1
}
# The row (1..25) must read exactly text, trailing blanks aside.
expect_row() {
  local session=$1 row=$2 text=$3 got
  got=$(screen "$session" | sed -n "${row}p" | sed 's/ *$//')
  if [ "$got" != "$text" ]; then
    echo "FAIL [$session] row $row: '$got', expected '$text'" >&2
    failures=$((failures + 1))
  fi
}
# Keys one at a time, with a pause: a lone Esc must not run into the next key.
keys() {
  local session=$1
  shift
  for k in "$@"; do
    tmux_ send-keys -t "$session" "$k"
    sleep 0.2
  done
}
# A session of the program, with the environment settings given after its name.
start() {
  local session=$1
  shift
  tmux_ new-session -d -s "$session" -x 80 -y 25 "env $* wine '$exe'; echo \"status \$?\"; sleep 600"
}
# The colours of the pane, as tmux sends them to a terminal that shows it (the plain ones aside).
colours() {
  tmux_ capture-pane -e -p -t "$1" | grep -ao $'\e\[[0-9;]*m' | grep -avxE $'\e\\[(0|39|49)?m' | sort -u
}

# A calculation: the first screen, the resonance sub-menu, L for a C, the answer, and out.
start calc
wait_for calc "MENU PRINCIPALE"
expect_row calc 3 "                   ░░           TORVEX v.1.4             ░░"
expect_row calc 16 "          ║                   MENU PRINCIPALE                     ║"
[ -n "$(colours calc)" ] || { echo "FAIL [calc] the first screen has no colour" >&2; failures=$((failures + 1)); }
keys calc a a
wait_for calc "Frequenza di risonanza FR in kHZ?"
# Esc erases the line; Left moves back over what is typed, and the entry overwrites. (Home and End
# come from wine's console without their key codes: their records are mapped in a unit test.)
keys calc 1 2 3 Escape 7 5 0 0 Left Left Left 0 Enter
wait_for calc "Capacita' in parallelo in pF?"
expect_row calc 6 " Frequenza di risonanza FR in kHZ? 7000"
keys calc 1 0 0 Enter
wait_for calc "Vuoi calcolare la bobina? (S/N)"
expect_row calc 8 "Per ottenere la risonanza del circuito LC a 7000 kHZ necessita una L di"
expect_row calc 9 " 5.169388 µH"
keys calc n x x q
wait_for calc "status 0"

# Ctrl+C during an entry: the interrupt report, the closing prompt, one key, status 130.
start interrupt
wait_for interrupt "MENU PRINCIPALE"
keys interrupt b
wait_for interrupt "?"
keys interrupt 4 2 C-c
wait_for interrupt "Premere un tasto per tornare al sistema"
screen interrupt | grep -qF "42*Interruzione*" || { echo "FAIL [interrupt] no report after the text" >&2; failures=$((failures + 1)); }
# Keys typed during the short pause before the prompt's wait are dropped: the answer comes after it.
sleep 1
keys interrupt z
wait_for interrupt "status 130"

# NO_COLOR: every cell keeps the console's own attributes, so the pane shows no colour at all.
start plain NO_COLOR=1
wait_for plain "MENU PRINCIPALE"
expect_row plain 16 "          ║                   MENU PRINCIPALE                     ║"
if [ -n "$(colours plain)" ]; then
  echo "FAIL [plain] colours with NO_COLOR set:" $(colours plain | cat -v) >&2
  failures=$((failures + 1))
fi
keys plain x q
wait_for plain "status 0"

# The plain face: lines of text only, each typed and edited in the console's own line mode.
tmux_ new-session -d -s lines -x 80 -y 25 "wine '$exe' --plain; echo \"status \$?\"; sleep 600"
wait_for lines "X)  Esci dal programma"
keys lines b Enter
wait_for lines "Capacita' in parallelo in pF?"
keys lines 1 0 0 Enter
wait_for lines "Induttanza della bobina in µH ?"
keys lines 5 . 1 7 BSpace 6 9 3 8 8 Enter
wait_for lines "di 7000.062 kHz, pari a una lunghezza d'onda di 42.85677 m."
screen lines | grep -qF "Induttanza della bobina in µH ? 5.169388" ||
  { echo "FAIL [lines] the typed line is not after its prompt" >&2; failures=$((failures + 1)); }
if screen lines | grep -q '[║═╔╗╚╝░▒▓]'; then
  echo "FAIL [lines] a box or shade glyph on the plain face" >&2
  failures=$((failures + 1))
fi
keys lines Enter x Enter
wait_for lines "∙-∙ -"
keys lines Enter
wait_for lines "status 0"

[ $failures -eq 0 ] && echo "wine terminal test: every session as expected"
exit $((failures > 0))
