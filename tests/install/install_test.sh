#!/usr/bin/env bash
# scripts/install and scripts/uninstall on a built folder, into a temporary prefix that already holds
# a file of its own: the warnings when the prefix is not on PATH, the program and its pages when it is,
# the installed documents, and a prefix left as it was by uninstalling, twice.
# Usage: install_test.sh <build dir> <source dir> <version>
set -euo pipefail
build=$1 source=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { printf 'FAIL: %s\n' "$1" >&2; [ -z "${2:-}" ] || printf '%s\n' "$2" >&2; exit 1; }
export TORVEX_INSTALL_FROM=$build
prefix=$work/prefix
mkdir -p "$prefix/share/doc"
echo other > "$prefix/share/doc/other-program.txt"
listing() { (cd "$prefix" && find . | LC_ALL=C sort); }
before=$(listing)

# Not on PATH: the warning and the line for the shell's profile.
out=$("$source/scripts/install" "$prefix")
grep -qF "warning: $prefix/bin is not on your PATH" <<<"$out" || fail "no PATH warning" "$out"
grep -qxF "    export PATH=\"$prefix/bin:\$PATH\"" <<<"$out" || fail "no line for the profile" "$out"

# The installed README's links all lead to installed files; the pages name this documentation folder.
docdir=$prefix/share/doc/torvex
while IFS= read -r target; do
  case $target in *://* | '#'*) continue ;; esac
  [ -e "$docdir/${target%%#*}" ] || fail "the installed README links $target, which is not installed"
done < <(grep -o '](\([^()]*\))' "$docdir/README.md" | sed 's/^](\(.*\))$/\1/')
# Nor does it name a document that is not installed beside it (the developers' guide).
for named in $(grep -o '[A-Za-z0-9_./-]*\.md\b' "$docdir/README.md" | sort -u); do
  [ -e "$docdir/$named" ] || fail "the installed README names $named, which is not installed"
done
for page in man1 it/man1; do
  gzip -dc "$prefix/share/man/$page/torvex.1.gz" | grep -qxF ".IR $docdir/ ." ||
    fail "share/man/$page/torvex.1.gz does not name $docdir/"
done

# On PATH, installed a second time over the first: no warning; the program and its pages work.
out=$(PATH="$prefix/bin:$PATH" "$source/scripts/install" "$prefix")
! grep -q warning <<<"$out" || fail "a warning with the prefix on PATH" "$out"
v=$(PATH="$prefix/bin:$PATH" torvex --version)
grep -qF "$version" <<<"$v" || fail "torvex --version" "$v"
if command -v man >/dev/null; then
  grep -qF "man torvex (man -L it torvex in Italian) finds the pages." <<<"$out" || fail "man" "$out"
  text=$(MANWIDTH=80 MANPAGER=cat man -M "$prefix/share/man" torvex 2>&1)
  grep -qF "The README in $docdir/." <<<"$text" || fail "man -M $prefix/share/man torvex" "$text"
fi

# Uninstalled twice: the prefix as before, its own file kept.
"$source/scripts/uninstall" "$prefix" >/dev/null
after=$(listing)
[ "$after" = "$before" ] || fail "the prefix differs after uninstalling" "$(diff <(echo "$before") <(echo "$after"))"
out=$("$source/scripts/uninstall" "$prefix") || fail "a second uninstall fails" "$out"
[ "$(listing)" = "$before" ] || fail "the second uninstall changed the prefix"
echo "install and uninstall under $prefix: as expected"
