#pragma once
// A batch command's whole answer as text, for tests: the rows a command streams are gathered into
// out, and its end's status and report into status and err.
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

namespace torvex::testing {

inline CommandLine answered(const std::vector<std::string>& args, Language language = Language::English) {
    CommandLine c = read_command_line(args, language);
    if (!c.rows) return c;
    const StreamEnd end = c.rows([&c](std::string_view text) {
        c.out += text;
        return 0;
    });
    c.status = end.status;
    c.err = end.err;
    return c;
}

} // namespace torvex::testing
