// What the terminal's database entry declares, in the capabilities the display uses (terminfo_db.h).
#include "terminal/posix/terminfo_db.h"

#include <cstdlib>
#include <string_view>
#include <unistd.h>

#include "terminal/posix/terminfo_file.h"
#include "terminal/posix/terminfo_params.h"

namespace torvex {

namespace {

// Padding ("$<5>", "$<50/*>") only matters for real serial lines without flow control.
std::string without_padding(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '<') {
            const std::size_t end = s.find('>', i);
            if (end != std::string_view::npos) {
                i = end;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

std::optional<std::string> plain(std::optional<std::string_view> s) {
    if (!s) return std::nullopt;
    return without_padding(*s);
}

std::optional<std::string> expanded(std::optional<std::string_view> s, long p1, long p2 = 0) {
    if (!s) return std::nullopt;
    const auto e = expand_parameters(*s, {p1, p2});
    if (!e) return std::nullopt;
    return without_padding(*e);
}

} // namespace

TerminfoEntry terminfo_entry_of(const CompiledEntry& c) {
    TerminfoEntry e;
    e.hardcopy = c.flag(cap::kHardCopy);
    e.generic = c.flag(cap::kGenericType);
    e.bce = c.flag(cap::kBackColourErase);
    e.colours = c.number(cap::kMaxColours);
    e.cup_12_40 = expanded(c.string(cap::kCursorAddress), 11, 39);
    e.cup_1_1 = expanded(c.string(cap::kCursorAddress), 0, 0);
    e.hpa_40 = expanded(c.string(cap::kColumnAddress), 39);
    e.ech_5 = expanded(c.string(cap::kEraseChars), 5);
    e.el = plain(c.string(cap::kClrEol));
    e.clear = plain(c.string(cap::kClearScreen));
    e.smcup = plain(c.string(cap::kEnterCaMode));
    e.rmcup = plain(c.string(cap::kExitCaMode));
    e.civis = plain(c.string(cap::kCursorInvisible));
    e.ss_2 = expanded(c.extended_string("Ss"), 2);
    e.se = expanded(c.extended_string("Se"), 0);
    e.blink = plain(c.string(cap::kEnterBlinkMode));
    e.rep_x_5 = expanded(c.string(cap::kRepeatChar), 'x', 5);
    e.acsc = plain(c.string(cap::kAltCharsetPairs));
    e.smacs = plain(c.string(cap::kEnterAltCharset));
    e.rmacs = plain(c.string(cap::kExitAltCharset));
    e.enacs = plain(c.string(cap::kEnableAltCharset));
    return e;
}

std::optional<TerminfoEntry> read_terminfo(const char* term) {
    if (term == nullptr) return std::nullopt;
    // A program with rights of another user's takes no folder from the environment.
    const bool trusted = ::getuid() == ::geteuid() && ::getgid() == ::getegid();
    const auto folders =
        terminfo_folders(std::getenv("TERMINFO"), std::getenv("HOME"), std::getenv("TERMINFO_DIRS"), trusted);
    const auto compiled = find_compiled_entry(term, folders);
    if (!compiled) return std::nullopt;
    return terminfo_entry_of(*compiled);
}

} // namespace torvex
