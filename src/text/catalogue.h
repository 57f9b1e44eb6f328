#pragma once
// The catalogues: every text a person reads, looked up by its identifier in the catalogue of the run's
// language. The language is chosen once, when the program starts, and the whole run speaks it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/cp437.h"
#include "text/text_ids.h"

namespace torvex {

enum class Language : std::uint8_t { Italian, English };

#define TORVEX_TEXT_ID(name) name,
enum class TextId : std::uint16_t {
    TORVEX_SCREEN_TEXTS(TORVEX_TEXT_ID) kScreenTextsEnd,
    TORVEX_PLAIN_TEXTS(TORVEX_TEXT_ID) kCount
};
#undef TORVEX_TEXT_ID

inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::kCount);

// Whether the text is shown on the screens (in code page 437) rather than written as UTF-8.
constexpr bool is_screen_text(TextId id) { return id < TextId::kScreenTextsEnd; }

// One language's words: a text for every identifier (the end markers' texts are empty).
using Catalogue = std::array<std::string_view, kTextCount>;

namespace catalogue_detail {

struct Entry {
    TextId id;
    std::string_view utf8;
};

// The table of a catalogue's entries. Every identifier must have exactly one entry, and a screen
// text must fit code page 437: a catalogue that breaks either does not compile.
template <std::size_t N>
consteval Catalogue make_catalogue(const Entry (&entries)[N]) {
    Catalogue table{};
    std::array<bool, kTextCount> given{};
    for (const Entry& e : entries) {
        const auto k = static_cast<std::size_t>(e.id);
        if (e.id == TextId::kScreenTextsEnd || e.id == TextId::kCount) throw "an end marker has no text";
        if (given[k]) throw "a text identifier has two entries";
        if (is_screen_text(e.id) && !fits_cp437(e.utf8))
            throw "screen text has a glyph without a code page 437 code";
        given[k] = true;
        table[k] = e.utf8;
    }
    for (std::size_t k = 0; k < kTextCount; ++k) {
        const auto id = static_cast<TextId>(k);
        if (!given[k] && id != TextId::kScreenTextsEnd && id != TextId::kCount)
            throw "a text identifier has no entry";
    }
    return table;
}

} // namespace catalogue_detail

const Catalogue& catalogue(Language language);

// The language of the run: Italian until it is chosen.
Language language();
void choose_language(Language language);

// A text in the run's language (UTF-8), and in a given one.
std::string_view text(TextId id);
inline std::string_view text_in(Language language, TextId id) {
    return catalogue(language)[static_cast<std::size_t>(id)];
}

// A screen text in the run's language as code page 437 bytes (the catalogue checked that it fits).
std::string screen_text(TextId id);

// The identifier's name as the sources write it ("prompt_fr"), for the tests that read them.
std::string_view text_id_name(TextId id);

} // namespace torvex
