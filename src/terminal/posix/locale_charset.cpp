// The character set of the user's locale, which the terminal shows and sends (locale_charset.h).
#include "terminal/posix/locale_charset.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <iconv.h>
#include <langinfo.h>

namespace torvex {

namespace {

bool names_utf8(std::string name) {
    for (char& c : name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return name == "UTF-8" || name == "UTF8";
}

// The character that byte b stands for in the set, or 0 (none, or the first byte of a longer one).
char32_t character_of(iconv_t cd, unsigned char b) {
    char in[1] = {static_cast<char>(b)};
    char32_t out[2] = {0, 0};
    char* inp = in;
    auto* outp = reinterpret_cast<char*>(out);
    std::size_t in_left = 1, out_left = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr); // the initial shift state
    if (iconv(cd, &inp, &in_left, &outp, &out_left) == static_cast<std::size_t>(-1) || in_left != 0) return 0;
    return sizeof out - out_left == sizeof(char32_t) ? out[0] : 0;
}

} // namespace

LocaleCharset charset_named(const std::string& name) {
    LocaleCharset set;
    set.name = name;
    set.utf8 = names_utf8(name);
    if (set.utf8) return set;
    iconv_t cd = iconv_open("UTF-32LE", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return set;
    bool single_byte = true;
    for (int b = 0x20; b < 0x7F && single_byte; ++b)
        single_byte = character_of(cd, static_cast<unsigned char>(b)) == static_cast<char32_t>(b);
    for (int b = 0x80; b < 0x100 && single_byte; ++b) {
        const char32_t u = character_of(cd, static_cast<unsigned char>(b));
        // A byte that begins a longer character: the set is not of one byte a character.
        if (u == 0 && errno == EINVAL) single_byte = false;
        set.bytes.high[b - 0x80] = u;
    }
    iconv_close(cd);
    if (!single_byte) set.bytes = {};
    return set;
}

namespace {

// The set a locale's name asks for, for a locale the system does not have: UTF-8 when the name says
// so (a terminal set up for UTF-8 whose locale was never generated), else the C library's own.
std::string set_asked_for() {
    for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string name = v;
        for (char& c : name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        return name.find("UTF-8") != std::string::npos || name.find("UTF8") != std::string::npos
                   ? "UTF-8"
                   : "ANSI_X3.4-1968";
    }
    return "ANSI_X3.4-1968";
}

} // namespace

LocaleCharset locale_charset() {
    // The program's own locale stays as it is: only the name of the user's set is read.
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const std::string saved = current ? current : "C";
    std::string name;
    if (std::setlocale(LC_CTYPE, "")) {
        const char* set = nl_langinfo(CODESET);
        name = set && *set ? set : "ANSI_X3.4-1968";
    } else {
        name = set_asked_for();
    }
    std::setlocale(LC_CTYPE, saved.c_str());
    return charset_named(name);
}

} // namespace torvex
