#!/usr/bin/env bash
# The Windows program under wine on standard streams that fail or are closed: the same statuses (and,
# where wine gives the same error, the same note on standard error) as the POSIX build.
# Usage: tests/windows/wine_streams_test.sh path/to/torvex.exe
set -uo pipefail
exe=$1
export WINEDEBUG=-all
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

check() { # name, status got, status expected, stderr got, stderr expected
  if [ "$2" != "$3" ] || [ "$4" != "$5" ]; then
    echo "FAIL $1: status $2 (expected $3), standard error '$4' (expected '$5')" >&2
    failures=$((failures + 1))
  fi
}

printf 'x' > "$work/short.keys"
# Far more output than a pipe holds, so that the program cannot finish before its reader leaves.
for _ in $(seq 2000); do printf 'aa1\n1\nn'; done > "$work/long.keys"

wine "$exe" < "$work/short.keys" > /dev/full 2> "$work/err"
# The note's line ends with CR LF, as every line the program writes on Windows.
check "a full device" $? 74 "$(cat "$work/err")" $'torvex: errore di scrittura: No space left on device\r'

wine "$exe" < "$work/long.keys" 2> "$work/err" | head -c 10 > /dev/null
check "a reader that leaves early" "${PIPESTATUS[0]}" 141 "$(cat "$work/err")" ""

# A closed standard output cannot be written, in the screens as in the commands.
wine "$exe" < "$work/short.keys" >&- 2> "$work/err"
check "standard output closed" $? 74 "$(cat "$work/err")" $'torvex: errore di scrittura: Bad file descriptor\r'

LC_ALL=C wine "$exe" l --fr 7000 --c 100 >&- 2> "$work/err"
check "a command's standard output closed" $? 74 "$(cat "$work/err")" $'torvex: write error: Bad file descriptor\r'

# With standard error closed as well, wine's own descriptors take the numbers 1 and 2 and the
# program's output goes into them, so that case shows wine, not the program: it is tested on POSIX.

# wine reads a directory with an error of its own, so only the status is the POSIX one.
wine "$exe" < "$work" > /dev/null 2> /dev/null
check "a directory as input" $? 74 "" ""

[ $failures -eq 0 ] && echo "wine stream failures: every status as on POSIX"
exit $((failures > 0))
