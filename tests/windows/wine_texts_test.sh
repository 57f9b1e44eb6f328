#!/usr/bin/env bash
# The answers to the command line (--help, --version, a refusal) of the Windows program under wine:
# - on wine's console in a tmux pane, Italian letters read back right (the console is written in
#   UTF-16), the pane holding exactly what the same commands write to a file;
# - redirected, every line ended by CR LF, and, apart from those line ends, the same bytes as the
#   program built for Linux writes (given as the second argument; without it that part is skipped),
#   the lines that name the system's own keys, statuses and manual aside in --help;
# - in Italian when no locale variable is set and the system's language is Italian.
# Usage: tests/windows/wine_texts_test.sh path/to/torvex.exe [path/to/linux/torvex]
set -uo pipefail
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
linux=${2:-}
export WINEDEBUG=-all
work=$(mktemp -d)
tmux_() { tmux -S "$work/tmux" "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL $*" >&2
  failures=$((failures + 1))
}

# The texts in Italian from the locale variable, as an Italian Linux user's shell has them (the
# Unix locale stays C.UTF-8, the one wine's console converts its output to).
italian=(env LANG=C.UTF-8 LC_ALL= LC_MESSAGES=it_IT.UTF-8)
cases=("--help" "--version" "-x" "uno")

# ---- Redirected: CR LF, and the bytes of the Linux build -----------------------------------------
for lang in en it; do
  run=(env LANG=C.UTF-8 LC_ALL= LC_MESSAGES=)
  [ $lang = it ] && run=("${italian[@]}")
  for c in "${cases[@]}"; do
    name=$lang$c
    "${run[@]}" wine "$exe" "$c" > "$work/$name.out" 2> "$work/$name.err"
    status=$?
    cat "$work/$name.out" "$work/$name.err" > "$work/$name.win"
    [ -s "$work/$name.win" ] || fail "[$name] wrote nothing"
    # Every line feed comes after a carriage return, and nothing else carries one.
    if [ "$(tr -cd '\n' < "$work/$name.win" | wc -c)" != "$(grep -c $'\r$' "$work/$name.win")" ] ||
       [ "$(tr -cd '\r' < "$work/$name.win" | wc -c)" != "$(tr -cd '\n' < "$work/$name.win" | wc -c)" ]; then
      fail "[$name] a line does not end with CR LF"
    fi
    tr -d '\r' < "$work/$name.win" > "$work/$name.lf"
    [ -z "$linux" ] && continue
    "${run[@]}" "$linux" "$c" > "$work/$name.linux" 2>&1
    [ $? = $status ] || fail "[$name] status $status, the Linux build's $?"
    if [ "$c" = --help ]; then
      # The rows of the statuses from 129 on, the system's own key and the manual's place differ.
      own='^  1[2-4][0-9][ ,]|Ctrl\+Break|Ctrl\+Interr|manual'
      grep -Ev "$own" "$work/$name.lf" > "$work/$name.lf.shared"
      grep -Ev "$own" "$work/$name.linux" > "$work/$name.linux.shared"
      cmp -s "$work/$name.lf.shared" "$work/$name.linux.shared" ||
        { fail "[$name] differs from the Linux build's"; diff "$work/$name.linux.shared" "$work/$name.lf.shared" >&2; }
    else
      cmp -s "$work/$name.lf" "$work/$name.linux" ||
        { fail "[$name] differs from the Linux build's"; diff "$work/$name.linux" "$work/$name.lf" >&2; }
    fi
  done
done
grep -q "^Il manuale completo: manuale.html" "$work/it--help.lf" || fail "[it--help] not the Windows help"
grep -qE "man torvex|SIG" "$work/en--help.lf" "$work/it--help.lf" && fail "[--help] speaks of man or signals"

# No locale variable at all: the system's language. Wine takes it from the Unix LC_ALL of its start,
# which cmd then takes away from the program's environment.
LANG= LC_MESSAGES= LC_ALL=it_IT.UTF-8 wine cmd /c "set LC_ALL=&& set LANG=&& set LC_MESSAGES=&& $(winepath -w "$exe") --version" \
  > "$work/system.out" 2>&1
grep -q "^Licenza MIT: questo è software libero; lo si può usare, modificare e"$'\r$' "$work/system.out" ||
  { fail "[system language] not Italian"; cat "$work/system.out" >&2; }

# ---- On the console: the pane shows what the file holds ------------------------------------------
script="$work/answers.sh"
{
  for c in "${cases[@]}"; do echo "${italian[*]} wine '$exe' '$c'"; done
  echo 'echo "--- done"; sleep 600'
} > "$script"
tmux_ new-session -d -s texts -x 100 -y 100 "bash '$script'"
for _ in $(seq 300); do
  tmux_ capture-pane -p -t texts | grep -q -- "^--- done" && break
  sleep 0.1
done
tmux_ capture-pane -p -t texts | sed 's/ *$//' | sed '/^--- done$/,$d' > "$work/pane"
cat "$work/it--help.lf" "$work/it--version.lf" "$work/it-x.lf" "$work/ituno.lf" > "$work/expected.pane"
if ! cmp -s "$work/pane" "$work/expected.pane"; then
  fail "[console] the pane is not what the file holds"
  diff "$work/expected.pane" "$work/pane" >&2
fi
for text in "Se lo standard input non è un terminale" "lo standard output è una pipe che nessuno legge più" \
            "lo si può usare"; do
  grep -qF "$text" "$work/pane" || fail "[console] does not show: $text"
done

# ---- An argument beyond ASCII: µ in a value's unit reaches the program as it was typed -----------
got=$(env LANG=C.UTF-8 LC_ALL= wine "$exe" c --fr 7000 --l 5.169388µH 2>&1)
[ "$got" = $'C = 100 pF\r' ] || fail "[arguments] c --fr 7000 --l 5.169388µH gave: $got"

[ $failures -eq 0 ] && echo "wine texts: the console reads right, redirected as on Linux with CR LF"
exit $((failures > 0))
