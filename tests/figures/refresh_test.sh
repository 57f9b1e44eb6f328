#!/usr/bin/env bash
# scripts/refresh-figures on a small document: each marked block replaced by the benchmark's, with the
# measurement line; everything outside the markers kept; a second run changes nothing; a block with no
# figures, and figures with no block, named and left alone.
# Usage: refresh_test.sh <source dir>
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { printf 'FAIL: %s\n' "$1" >&2; [ -z "${2:-}" ] || printf '%s\n' "$2" >&2; exit 1; }
mkdir -p "$work/tree/scripts"
cp "$source/scripts/refresh-figures" "$work/tree/scripts/"
cat > "$work/tree/DOC.md" <<'DOC'
# A document
Text before.
<!-- figures alpha -->
| old | table |
<!-- end figures alpha -->
Text between.
<!-- figures missing -->
kept as it was
<!-- end figures missing -->
Text after.
DOC
cat > "$work/figures.md" <<'FIG'
<!-- measured: commit abc1234; date 2026-01-02; machine 4 processors, x86_64 -->
noise printed by a benchmark
<!-- figures alpha -->
| figure | value |
|---|---|
| bytes | 759 |
<!-- end figures alpha -->
<!-- figures unplaced -->
| x |
<!-- end figures unplaced -->
FIG
cat > "$work/expected.md" <<'EXP'
# A document
Text before.
<!-- figures alpha -->
| figure | value |
|---|---|
| bytes | 759 |

Measured by `scripts/bench` on 2026-01-02 at commit abc1234 (4 processors, x86_64).
<!-- end figures alpha -->
Text between.
<!-- figures missing -->
kept as it was
<!-- end figures missing -->
Text after.
EXP
export TORVEX_DOCUMENTS=DOC.md
err=$("$work/tree/scripts/refresh-figures" "$work/figures.md" 2>&1 >/dev/null)
diff "$work/expected.md" "$work/tree/DOC.md" || fail "the refreshed document differs"
grep -qF "no figures for missing" <<<"$err" || fail "a block without figures is not named" "$err"
grep -qF "no document shows unplaced" <<<"$err" || fail "figures without a block are not named" "$err"
out=$("$work/tree/scripts/refresh-figures" "$work/figures.md" 2>/dev/null)
[ -z "$out" ] || fail "a second run changed the document" "$out"
diff -q "$work/expected.md" "$work/tree/DOC.md" >/dev/null || fail "the second run changed the document"
echo "refresh-figures: as expected"
