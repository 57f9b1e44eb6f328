#!/usr/bin/env bash
# The resources of the built torvex.exe, read from the file itself: the resource section with an
# icon and a version record, and nothing else; the version strings that the file's properties show,
# with the version of the build.
# Usage: tests/windows/resources_test.sh path/to/torvex.exe VERSION
set -uo pipefail
exe=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL $*" >&2
  failures=$((failures + 1))
}

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -q 'Resource Directory \[\.rsrc\]' <<<"$headers" || fail "no resource section"
# The types of the top directory (its entries are indented by three blanks): 3 icon, e icon group,
# 10 version.
types=$(sed -n '/The .rsrc Resource Directory section/,$p' <<<"$headers" |
  sed -n 's/^[0-9a-f]\{3\}   Entry: ID: 0x0*\([0-9a-f]*\),.*/\1/p' | LC_ALL=C sort | tr '\n' ' ')
[ "$types" = "10 3 e " ] || fail "resource types: $types, expected 3 e 10"

x86_64-w64-mingw32-objcopy -O binary --only-section=.rsrc "$exe" "$work/rsrc"

# The version record's strings are UTF-16: each name followed by its value.
strings -n 3 -el "$work/rsrc" > "$work/strings"
value() { grep -A1 -x "$1" "$work/strings" | sed -n 2p; }
expect_value() {
  local got
  got=$(value "$1")
  [ "$got" = "$2" ] || fail "$1 is '$got', expected '$2'"
}
expect_value ProductName TORVEX
expect_value FileVersion "$version"
expect_value ProductVersion "$version"
expect_value OriginalFilename torvex.exe
expect_value FileDescription "TORVEX antenna trap calculator"
expect_value LegalCopyright "Copyright (c) 2026 the TORVEX developers, MIT licence"
grep -qx "TORVEX, calcolatore di trappole per antenne" "$work/strings" || fail "no Italian description"

[ $failures -eq 0 ] && echo "resources: icon and version $version"
exit $((failures > 0))
