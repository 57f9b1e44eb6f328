#!/usr/bin/env bash
# The Windows program on a console: torvex.exe under wine in 80x25 tmux panes, its screen read back
# from tmux, keys typed through tmux. Both ways of drawing are driven: with the console's cells (what
# wine's console gets) and with terminal sequences (what Windows 10 and 11 consoles get), the latter
# asked for by TORVEX_CONSOLE_SEQUENCES=1. Each way: the first screen, a calculation with the entry
# line's editing keys, the farewell and the console given back, the fatal report, Ctrl+C during an
# entry, and NO_COLOR; then the plain face (--plain) in the console's line mode.
#
# Wine's console does not carry out terminal sequences itself: it keeps them as text in its buffer
# and passes them on to the pane, cut into lines of 80 characters, sequences counted, so rows after
# a long row come out misplaced, later screens in pieces or not at all. On the sequence path, then,
# the first screen is read back where wine leaves it whole (the menu box, the colours) and every
# session's status is checked; the exact text that path writes is a unit test's
# (unit/windows_console_display_test.cpp), equal to the terminal renderer's bytes, which the POSIX
# terminal tests read back from real terminals.
# Usage: tests/windows/wine_terminal_test.sh path/to/torvex.exe
set -euo pipefail
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
export WINEDEBUG=-all
# A tmux server of the test's own, on a socket in a folder of its own that goes with it.
work=$(mktemp -d)
tmux_() { tmux -S "$work/tmux" "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL [$1] $2" >&2
  failures=$((failures + 1))
}

screen() { tmux_ capture-pane -p -t "$1"; }
# Waits up to 30 s (wine's first start is slow) for a text on the screen.
wait_for() {
  local session=$1 text=$2
  for _ in $(seq 300); do
    screen "$session" | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  fail "$session" "never showed: $text"
  screen "$session" >&2
  return 1
}
# The row (1..25) must read exactly text, trailing blanks aside.
expect_row() {
  local session=$1 row=$2 text=$3 got
  got=$(screen "$session" | sed -n "${row}p" | sed 's/ *$//')
  [ "$got" = "$text" ] || fail "$session" "row $row: '$got', expected '$text'"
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
# A session of the program started by wine's cmd after a line of its own, with the environment
# settings given after the session's name; its exit status is written when it ends.
start() {
  local session=$1
  shift
  tmux_ new-session -d -s "$session" -x 80 -y 25 \
    "env $* wine cmd /c 'echo cmd: torvex.exe& $(winepath -w "$exe")'; echo \"status \$?\"; sleep 600"
}
# The same without cmd, whom wine would hand a Ctrl+C too.
start_alone() {
  local session=$1
  shift
  tmux_ new-session -d -s "$session" -x 80 -y 25 "env $* wine '$exe'; echo \"status \$?\"; sleep 600"
}
# The colours of the pane as tmux sends them to a terminal that shows it: every SGR sequence that
# sets a colour.
colours() {
  tmux_ capture-pane -e -p -t "$1" | grep -ao $'\e\\[[0-9;]*m' | grep -aE '\[([349]|10)[0-9]|;([349]|10)[0-9]' |
    sort -u | cat -v
}

menu_row="          ║                   MENU PRINCIPALE                     ║"

# One way at a time, its four sessions side by side: more wine processes at once make wine lose one
# now and then on a busy machine.
for way in cells sequences; do
  setting=()
  [ $way = sequences ] && setting=(TORVEX_CONSOLE_SEQUENCES=1)
  start "calc-$way" "${setting[@]}"
  start "fault-$way" "${setting[@]}"
  start_alone "interrupt-$way" "${setting[@]}"
  start "plain-$way" "${setting[@]}" NO_COLOR=1

  # The first screen; its colours show which way it was drawn: the console's 16 on cells, 24-bit
  # colour through sequences.
  s=calc-$way
  wait_for $s "MENU PRINCIPALE"
  expect_row $s 16 "$menu_row"
  if [ $way = cells ]; then
    expect_row $s 3 "                   ░░           TORVEX v.1.4             ░░"
    colours $s | grep -q '38;2' && fail $s "24-bit colour on the cells path"
  fi
  [ $way = sequences ] && { colours $s | grep -q '38;2;85;255;255' || fail $s "not drawn in 24-bit colour"; }
  # From here on wine draws the sequence path's screens in pieces, or not at all, and cuts the
  # leaving sequences too: the keys go on blind there, and the statuses tell how the program went.

  # A calculation: the resonance sub-menu, L for a C. Esc erases the line; Left moves back over what
  # is typed, and the entry overwrites. (Home and End come from wine's console without their key
  # codes: their records are mapped in a unit test.)
  cells=0
  [ $way = cells ] && cells=1
  keys $s a a
  [ $cells = 1 ] && wait_for $s "Frequenza di risonanza FR in kHZ?"
  keys $s 1 2 3 Escape 7 5 0 0 Left Left Left 0 Enter
  if [ $cells = 1 ]; then
    wait_for $s "Capacita' in parallelo in pF?"
    expect_row $s 6 " Frequenza di risonanza FR in kHZ? 7000"
  fi
  keys $s 1 0 0 Enter
  if [ $cells = 1 ]; then
    wait_for $s "Vuoi calcolare la bobina? (S/N)"
    expect_row $s 8 "Per ottenere la risonanza del circuito LC a 7000 kHZ necessita una L di"
    expect_row $s 9 " 5.169388 µH"
  fi
  # Back to the main menu, out to the farewell, ended by a key: the console as it was before, the
  # status after it.
  keys $s n x x
  [ $cells = 1 ] && wait_for $s "--∙∙∙ ∙∙∙--"
  keys $s q
  wait_for $s "status 0"
  if [ $cells = 1 ]; then
    expect_row $s 1 "cmd: torvex.exe"
    expect_row $s 2 "status 0"
  fi

  # The fatal report: FR 0 divides by zero; the report, the closing prompt, a key, status 1.
  s=fault-$way
  wait_for $s "MENU PRINCIPALE"
  keys $s a a
  [ $cells = 1 ] && wait_for $s "Frequenza di risonanza FR in kHZ?"
  keys $s 0 Enter
  [ $cells = 1 ] && wait_for $s "Capacita' in parallelo in pF?"
  keys $s 1 0 0 Enter
  report="Divisione per zero nel modulo VARPEN6  all'indirizzo 1A20:0028"
  if [ $cells = 1 ]; then
    wait_for $s "Premere un tasto per tornare al sistema"
    expect_row $s 9 "$report"
  fi
  sleep 1
  keys $s z
  wait_for $s "status 1"
  # The report is repeated on standard error once the console is given back.
  if [ $cells = 1 ]; then
    expect_row $s 1 "cmd: torvex.exe"
    expect_row $s 2 "torvex: $report"
  fi

  # Ctrl+C during an entry: the interrupt report after the text, the closing prompt, one key, 130.
  s=interrupt-$way
  wait_for $s "MENU PRINCIPALE"
  keys $s b
  [ $cells = 1 ] && wait_for $s "Capacita' in parallelo in pF?"
  sleep 0.5
  keys $s 4 2 C-c
  if [ $cells = 1 ]; then
    wait_for $s "Premere un tasto per tornare al sistema"
    expect_row $s 5 " Capacita' in parallelo in pF? 42*Interruzione*"
  fi
  # Keys typed during the short pause before the prompt's wait are dropped: the answer comes after it.
  sleep 1
  keys $s z
  wait_for $s "status 130"
  [ $cells = 1 ] && expect_row $s 1 "torvex: *Interruzione*"

  # NO_COLOR: the cells keep the console's own attributes, the sequences set no colour: the pane
  # shows none at all.
  s=plain-$way
  wait_for $s "MENU PRINCIPALE"
  expect_row $s 16 "$menu_row"
  [ -z "$(colours $s)" ] || fail $s "colours with NO_COLOR set: $(colours $s | tr '\n' ' ')"
  keys $s x q
  wait_for $s "status 0"
done

# A console window larger than the screen, as Windows 10 opens one (120x30), its rows full of the
# shell's earlier lines: the screen at the top left and the rest of the window blank in the console's
# own colours; at the end the shell's lines back as they were, the cursor below them.
s=large
filler=$(printf '%.0s=' $(seq 96))
lines=()
for n in $(seq -w 1 28); do lines+=("echo $n $filler$n"); done
joined=$(printf '%s& ' "${lines[@]}")
tmux_ new-session -d -s $s -x 120 -y 30 \
  "wine cmd /c '$joined$(winepath -w "$exe")'; echo \"status \$?\"; sleep 600"
wait_for $s "MENU PRINCIPALE"
expect_row $s 16 "$menu_row"
beyond=$(screen $s | LC_ALL=C.UTF-8 sed -n 's/^.\{80\}//p' | tr -d ' \n')
[ -z "$beyond" ] || fail $s "the shell's text beyond column 80: $beyond"
below=$(screen $s | sed -n '26,30p' | tr -d ' \n')
[ -z "$below" ] || fail $s "the shell's text below row 25: $below"
# What is blank is in the console's own colours: tmux sends no colour for those cells.
tmux_ capture-pane -e -p -t $s | sed -n '26,30p' | grep -q $'\e\\[' && fail $s "colours below row 25"
tmux_ capture-pane -e -p -t $s | sed -n '1,25p' | sed 's/\x1b\[[0-9;]*m//g' | LC_ALL=C.UTF-8 grep -q '^.\{81\}' &&
  fail $s "a row wider than 80 columns"
keys $s x q
wait_for $s "status 0"
for n in 1 14 28; do
  printf -v nn '%02d' $n
  expect_row $s $n "$nn $filler$nn"
done
expect_row $s 29 "status 0"

# The plain face: lines of text only, each typed and edited in the console's own line mode.
s=lines
tmux_ new-session -d -s $s -x 80 -y 25 "wine '$exe' --plain; echo \"status \$?\"; sleep 600"
wait_for $s "X)  Esci dal programma"
keys $s b Enter
wait_for $s "Capacita' in parallelo in pF?"
keys $s 1 0 0 Enter
wait_for $s "Induttanza della bobina in µH ?"
keys $s 5 . 1 7 BSpace 6 9 3 8 8 Enter
wait_for $s "di 7000.062 kHz, pari a una lunghezza d'onda di 42.85677 m."
screen $s | grep -qF "Induttanza della bobina in µH ? 5.169388" || fail $s "the typed line is not after its prompt"
if screen $s | grep -q '[║═╔╗╚╝░▒▓]'; then fail $s "a box or shade glyph on the plain face"; fi
keys $s Enter x Enter
wait_for $s "In codice Morse: 7 3 D E Q X 0 T R P Q R T"
keys $s Enter
wait_for $s "status 0"

[ $failures -eq 0 ] && echo "wine terminal test: both ways of drawing, every session as expected"
exit $((failures > 0))
