#include "terminal/posix/terminfo_db.h"

#ifdef TORVEX_HAVE_TERMINFO

#include <string_view>
#include <unistd.h>

// Last: the database header defines every capability name as a macro.
#include <term.h>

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

const char* raw_string(const char* name) {
    const char* s = tigetstr(const_cast<char*>(name));
    return s == nullptr || s == reinterpret_cast<const char*>(-1) ? nullptr : s;
}

std::optional<std::string> string_cap(const char* name) {
    const char* s = raw_string(name);
    if (!s) return std::nullopt;
    return without_padding(s);
}

std::optional<std::string> expanded(const char* name, long p1, long p2 = 0) {
    const char* s = raw_string(name);
    if (!s) return std::nullopt;
    const char* e = tparm(const_cast<char*>(s), p1, p2, 0L, 0L, 0L, 0L, 0L, 0L, 0L);
    if (!e) return std::nullopt;
    return without_padding(e);
}

} // namespace

std::optional<TerminfoEntry> read_terminfo(const char* term) {
    int err = 0;
    if (setupterm(const_cast<char*>(term), STDOUT_FILENO, &err) != 0) return std::nullopt; // the library's OK
    TerminfoEntry e;
    e.hardcopy = tigetflag(const_cast<char*>("hc")) > 0;
    e.bce = tigetflag(const_cast<char*>("bce")) > 0;
    e.colours = tigetnum(const_cast<char*>("colors"));
    if (e.colours < 0) e.colours = -1;
    e.cup_12_40 = expanded("cup", 11, 39);
    e.cup_1_1 = expanded("cup", 0, 0);
    e.hpa_40 = expanded("hpa", 39);
    e.ech_5 = expanded("ech", 5);
    e.el = string_cap("el");
    e.clear = string_cap("clear");
    e.smcup = string_cap("smcup");
    e.rmcup = string_cap("rmcup");
    e.civis = string_cap("civis");
    e.ss_2 = expanded("Ss", 2);
    e.blink = string_cap("blink");
    e.rep_x_5 = expanded("rep", 'x', 5);
    del_curterm(cur_term);
    return e;
}

} // namespace torvex

#else

namespace torvex {
std::optional<TerminfoEntry> read_terminfo(const char*) { return std::nullopt; }
} // namespace torvex

#endif
