// The catalogues: every identifier has its words in every language, and the words of the screens fit
// the places the screens give them in each language, with the same keys.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "text/catalogue.h"
#include "text/cp437.h"

namespace torvex::testing {
namespace {

constexpr Language kLanguages[] = {Language::Italian, Language::English};

bool is_marker(TextId id) { return id == TextId::kScreenTextsEnd || id == TextId::kCount; }

// A text of the help that has nothing to say on some systems.
bool may_be_empty(TextId id) { return id == TextId::help_system_keys; }

TEST(Catalogue, EveryIdentifierHasWordsInEveryLanguage) {
    for (Language l : kLanguages) {
        for (std::size_t k = 0; k < kTextCount; ++k) {
            const auto id = static_cast<TextId>(k);
            if (is_marker(id)) continue;
            const std::string_view words = text_in(l, id);
            SCOPED_TRACE(std::string(text_id_name(id)));
            if (!may_be_empty(id)) {
                EXPECT_FALSE(words.empty());
            }
            if (is_screen_text(id)) {
                EXPECT_TRUE(fits_cp437(words));
            }
            // No control reaches a terminal from a catalogue; the help and the version end their lines.
            for (unsigned char ch : words) EXPECT_TRUE(ch >= 0x20 || ch == '\n') << int(ch);
        }
    }
    EXPECT_EQ(text_id_name(TextId::prompt_fr), "prompt_fr");
    EXPECT_EQ(text_id_name(TextId::lang_unknown), "lang_unknown");
}

std::size_t columns(std::string_view utf8) {
    std::size_t n = 0;
    for (unsigned char ch : utf8) n += (ch & 0xc0u) != 0x80u;
    return n;
}

// The boxes of the first screen and the main menu are 55 columns inside; their rows begin after a
// fixed lead. Every other screen text stays on the 80 columns of its row.
TEST(Catalogue, ScreenWordsFitTheirPlaces) {
    using enum TextId;
    const struct {
        TextId id;
        std::size_t room;
    } boxed[] = {
        {title_box_heading, 55 - 16}, {title_box_line1, 55 - 4}, {title_box_line2, 55 - 4},
        {main_menu_heading, 55 - 19}, {main_menu_resonance, 51}, {main_menu_frequency, 51},
        {main_menu_coil, 51},         {main_menu_exit, 51},
    };
    for (Language l : kLanguages) {
        for (const auto& b : boxed)
            EXPECT_LE(columns(text_in(l, b.id)), b.room) << text_id_name(b.id) << ": " << text_in(l, b.id);
        for (std::size_t k = 0; k < static_cast<std::size_t>(kScreenTextsEnd); ++k) {
            const auto id = static_cast<TextId>(k);
            EXPECT_LE(columns(text_in(l, id)), 79u) << text_id_name(id);
        }
    }
}

// The menus keep the Italian letters; a question's letters are the language's, and the Italian S
// still answers yes.
TEST(Catalogue, KeysAnswerInEveryLanguage) {
    for (Language l : kLanguages) {
        const std::string_view offered = text_in(l, TextId::yes_no_keys);
        const std::string_view yes = text_in(l, TextId::yes_keys);
        ASSERT_EQ(offered.size(), 2u);
        EXPECT_NE(yes.find(offered[0]), std::string_view::npos);
        EXPECT_EQ(yes.find(offered[1]), std::string_view::npos);
        EXPECT_NE(yes.find('S'), std::string_view::npos);
        EXPECT_EQ(text_in(l, TextId::again_keys), "R");
        EXPECT_EQ(text_in(l, TextId::main_menu_resonance).substr(0, 2), "A)");
        EXPECT_EQ(text_in(l, TextId::main_menu_exit).substr(0, 2), "X)");
    }
    EXPECT_EQ(text_in(Language::English, TextId::yes_no_keys), "YN");
}

} // namespace
} // namespace torvex::testing
