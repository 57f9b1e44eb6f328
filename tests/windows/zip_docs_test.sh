#!/usr/bin/env bash
# The documents of the Windows ZIP, as the build writes them into the folder the ZIP is made from:
# - the guide, the news and the licence in UTF-16 with a byte-order mark (Notepad, and cmd's "type"
#   in any code page, read that right), every line ended by CR LF, the text their sources hold;
# - the manual pages as HTML written for Windows: the console, cmd and PowerShell, the ZIP's own
#   files, and nothing of the Linux installation (its folders, printf, signals); the Linux pages
#   themselves say nothing of PowerShell;
# - the guides speak of the commands and of the plain lines for a screen reader.
# Usage: tests/windows/zip_docs_test.sh FOLDER SOURCE_DIR VERSION
set -uo pipefail
folder=$1
source=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL $*" >&2
  failures=$((failures + 1))
}

for pair in README.txt=packaging/windows/README.txt LEGGIMI.txt=packaging/windows/LEGGIMI.txt \
            LICENSE.txt=LICENSE CHANGELOG.txt=packaging/windows/NEWS.txt; do
  name=${pair%%=*}
  file=$folder/$name
  [ "$(head -c 2 "$file" | od -An -tx1 | tr -d ' \n')" = fffe ] || fail "$name: no UTF-16 byte-order mark"
  if ! tail -c +3 "$file" | iconv -f UTF-16LE -t UTF-8 > "$work/$name"; then
    fail "$name: not UTF-16"
    continue
  fi
  [ "$(grep -c $'\r$' "$work/$name")" = "$(wc -l < "$work/$name")" ] || fail "$name: a line without CR LF"
  [ "$(tr -cd '\r' < "$work/$name" | wc -c)" = "$(wc -l < "$work/$name")" ] || fail "$name: a stray CR"
  sed "s/@PROJECT_VERSION@/$version/g" "$source/${pair#*=}" > "$work/$name.expected"
  tr -d '\r' < "$work/$name" | cmp -s - "$work/$name.expected" || fail "$name: not the text of ${pair#*=}"
done

for guide in README.txt LEGGIMI.txt; do
  for text in 'torvex.exe l --fr 7MHz --c 100p' '.\torvex.exe l --fr' 'torvex.exe --plain' '--csv' \
              'torvex.exe --lang en'; do
    grep -qF -- "$text" "$work/$guide" || fail "$guide does not show: $text"
  done
done

for page in manual.html manuale.html; do
  sed 's/<[^>]*>//g' "$folder/$page" > "$work/$page.txt"
  for text in 'torvex.exe l --fr 7MHz --c 100p' '.\torvex.exe l --fr 7000:7300:50' 'PowerShell' \
              'cmd /c &quot;torvex.exe &lt; ' 'LICENSE.txt' 'CONSOLE' '120&#x00D7;30'; do
    grep -qF -- "$text" "$work/$page.txt" || fail "$page does not show: $text"
  done
  for text in /usr/share printf SIGTERM terminfo TERMINALE "TERMINAL<"; do
    grep -qF -- "$text" "$folder/$page" && fail "$page speaks of the Linux installation: $text"
  done
done
grep -qF 'LEGGIMI.txt' "$work/manual.html.txt" || fail "manual.html does not name LEGGIMI.txt"
grep -qF 'README.txt' "$work/manuale.html.txt" || fail "manuale.html does not name README.txt"

for page in torvex.1 torvex.it.1; do
  mandoc -Tutf8 "$source/docs/$page" | col -b > "$work/$page.txt"
  grep -qF PowerShell "$work/$page.txt" && fail "the Linux page $page speaks of PowerShell"
  grep -qF /usr/share/doc/torvex "$work/$page.txt" || fail "the Linux page $page lost its folder"
done

[ $failures -eq 0 ] && echo "ZIP documents: UTF-16 text files, the manual written for Windows"
exit $((failures > 0))
