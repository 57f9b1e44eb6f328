#!/usr/bin/env bash
# Every text identifier of src/text/text_ids.h is used by the sources: written TextId::name, or by its
# bare name in a file that says "using enum TextId". An entry of the catalogues that nothing shows is
# named, and the test fails.
# Usage: tests/catalogue/unused.sh <source dir>
set -euo pipefail
src=${1:-"$(dirname "$0")/../../src"}
cd "$src"
ids=$(grep -o 'X([a-z0-9_]*)' text/text_ids.h | sed 's/X(\(.*\))/\1/')
users=$(grep -rl --include='*.cpp' --include='*.h' 'using enum TextId' . | grep -v '^./text/catalogue_' || true)
unused=0
for id in $ids; do
  if grep -rq --include='*.cpp' --include='*.h' "TextId::$id\b" . ; then continue; fi
  if [ -n "$users" ] && grep -qw "$id" $users; then continue; fi
  echo "unused text identifier: $id" >&2
  unused=$((unused + 1))
done
[ "$unused" = 0 ] || { echo "$unused text identifiers are in the catalogues but unused" >&2; exit 1; }
echo "every text identifier is used"
