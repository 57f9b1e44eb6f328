#pragma once
// The character set of the user's locale (LC_ALL, LC_CTYPE, LANG), which is what the terminal shows
// and sends: UTF-8, or another set of one byte a character.
#include <optional>
#include <string>

#include "terminal/glyph_set.h"

namespace torvex {

struct LocaleCharset {
    std::string name; // as the C library names it: "UTF-8", "ISO-8859-1", "ANSI_X3.4-1968"
    bool utf8 = true;
    ByteCharset bytes; // when not UTF-8: what each byte from 0x80 stands for
};

// The locale's set, read without changing the program's own locale.
LocaleCharset locale_charset();

// A set by name: UTF-8 when its name says so; otherwise a set of one byte a character as the system's
// converter knows it, with no byte from 0x80 when it is unknown or takes more than one byte.
LocaleCharset charset_named(const std::string& name);

} // namespace torvex
