// A Windows command line split into words as the C runtime splits it (command_line_words.h).
#include "terminal/windows/command_line_words.h"

namespace torvex {

namespace {

bool blank(wchar_t c) { return c == L' ' || c == L'\t'; }

} // namespace

std::vector<std::wstring> command_line_words(std::wstring_view line) {
    std::vector<std::wstring> words;
    const std::size_t n = line.size();
    std::size_t i = 0;

    std::wstring name;
    bool quoted = false;
    for (; i < n && (quoted || !blank(line[i])); ++i) {
        if (line[i] == L'"') quoted = !quoted;
        else name += line[i];
    }
    words.push_back(std::move(name));

    for (;;) {
        while (i < n && blank(line[i])) ++i;
        if (i == n) break;
        std::wstring word;
        quoted = false;
        while (i < n && (quoted || !blank(line[i]))) {
            if (line[i] == L'\\') {
                std::size_t end = i;
                while (end < n && line[end] == L'\\') ++end;
                const std::size_t count = end - i;
                if (end < n && line[end] == L'"') {
                    word.append(count / 2, L'\\');
                    if (count % 2 == 1) {
                        word += L'"';
                        ++end;
                    }
                } else {
                    word.append(count, L'\\');
                }
                i = end; // an even run leaves its quote to open or close a part
            } else if (line[i] == L'"') {
                if (quoted && i + 1 < n && line[i + 1] == L'"') {
                    word += L'"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

} // namespace torvex
