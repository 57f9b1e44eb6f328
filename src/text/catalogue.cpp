// The run's language, and the catalogue of each language looked up by identifier.
#include "text/catalogue.h"

namespace torvex {

extern const Catalogue kItalianCatalogue;
extern const Catalogue kEnglishCatalogue;

namespace {

Language g_language = Language::Italian;

#define TORVEX_TEXT_NAME(name) #name,
constexpr std::string_view kScreenNames[] = {TORVEX_SCREEN_TEXTS(TORVEX_TEXT_NAME)};
constexpr std::string_view kPlainNames[] = {TORVEX_PLAIN_TEXTS(TORVEX_TEXT_NAME)};
#undef TORVEX_TEXT_NAME

} // namespace

const Catalogue& catalogue(Language language) {
    return language == Language::English ? kEnglishCatalogue : kItalianCatalogue;
}

Language language() { return g_language; }
void choose_language(Language language) { g_language = language; }

std::string_view text(TextId id) { return text_in(g_language, id); }

std::string screen_text(TextId id) { return utf8_to_cp437(text(id)).value_or(std::string()); }

std::string_view text_id_name(TextId id) {
    const auto k = static_cast<std::size_t>(id);
    constexpr std::size_t screen = std::size(kScreenNames);
    if (k < screen) return kScreenNames[k];
    if (k == screen) return "kScreenTextsEnd";
    if (k - screen - 1 < std::size(kPlainNames)) return kPlainNames[k - screen - 1];
    return "kCount";
}

} // namespace torvex
