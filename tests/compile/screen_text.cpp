// Compiled, not run: a screen text with a glyph that code page 437 lacks must not build.
// TORVEX_BAD_TEXT picks the text that should be refused; without it every text here builds.
#include "app/text.h"

namespace torvex {

std::string good() { return cp437("║  µH ░▒▓ ∙ è") + repeat("═", 3); }

#ifdef TORVEX_BAD_TEXT
std::string bad() { return cp437(TORVEX_BAD_TEXT); }
#endif

} // namespace torvex
