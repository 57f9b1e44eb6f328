// The key-script notation every test and tool writes its keys in: each form against the key it
// stands for, written as its code so that a wrong entry in the table of names shows.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/key_script.h"

namespace torvex::testing {
namespace {

Key ch(int c) { return Key::ch(static_cast<std::uint8_t>(c)); }
Key sc(int c) { return Key::scan(static_cast<std::uint8_t>(c)); }

struct ScriptCase {
    const char* script;
    std::vector<Key> keys;
};

TEST(KeyScript, EachFormIsItsKey) {
    const ScriptCase cases[] = {
        {"a ~µè░", {ch('a'), ch(' '), ch('~'), ch(0xE6), ch(0x8A), ch(0xB0)}},
        {"μ\u00A0", {ch(0xE6), ch(0xFF)}},                  // look-alikes that keyboards type
        {"\r\n\x01\x7f", {ch(13), ch(10), ch(1), ch(127)}}, // control characters as themselves
        {R"(\r\n\t\b\e\\\x41\xff)", {ch(13), ch(10), ch(9), ch(8), ch(27), ch('\\'), ch(0x41), ch(0xFF)}},
        {R"(\^A\^z\^[\^\\^]\^^\^_\^M)", {ch(1), ch(26), ch(27), ch(28), ch(29), ch(30), ch(31), ch(13)}},
        {R"(\{up}\{down}\{left}\{right}\{home}\{end}\{pgup}\{pgdn}\{ins}\{del})",
         {sc(72), sc(80), sc(75), sc(77), sc(71), sc(79), sc(73), sc(81), sc(82), sc(83)}},
        {R"(\{shift-tab}\{ctrl-left}\{ctrl-right}\{ctrl-home}\{ctrl-end}\{ctrl-pgup}\{ctrl-pgdn})",
         {sc(15), sc(115), sc(116), sc(119), sc(117), sc(132), sc(118)}},
        {R"(\{ctrl-2}\{ctrl-prtsc})", {sc(3), sc(114)}},
        {R"(\{f1}\{f10}\{f11}\{f12}\{shift-f1}\{shift-f10}\{shift-f11}\{shift-f12})",
         {sc(59), sc(68), sc(133), sc(134), sc(84), sc(93), sc(135), sc(136)}},
        {R"(\{ctrl-f1}\{ctrl-f10}\{ctrl-f11}\{ctrl-f12}\{alt-f1}\{alt-f10}\{alt-f11}\{alt-f12})",
         {sc(94), sc(103), sc(137), sc(138), sc(104), sc(113), sc(139), sc(140)}},
        {R"(\{alt-q}\{alt-p}\{alt-a}\{alt-l}\{alt-z}\{alt-x}\{alt-m})",
         {sc(16), sc(25), sc(30), sc(38), sc(44), sc(45), sc(50)}},
        {R"(\{alt-1}\{alt-9}\{alt-0}\{alt-minus}\{alt-equals})",
         {sc(120), sc(128), sc(129), sc(130), sc(131)}},
        {R"(\{scan-1}\{scan-76}\{scan-255})", {sc(1), sc(76), sc(255)}},
        {R"(\{break}\{ignored}\{gone})", {Key::brk(), Key::ignored(), Key::end()}},
        {"", {}},
    };
    for (const ScriptCase& c : cases) {
        std::string error;
        const auto keys = parse_key_script(c.script, error);
        ASSERT_TRUE(keys) << c.script << ": " << error;
        EXPECT_EQ(*keys, c.keys) << c.script;
    }
}

TEST(KeyScript, WhatCannotBeReadIsRefusedWithTheReason) {
    using namespace std::literals;
    const std::string_view bad_scripts[] = {
        R"(\{nope})",     R"(\{up)",       R"(\q)",     R"(\x4)",   R"(\x00)",     R"(ab\)",
        R"(\^1)",         R"(\^)",         R"(\{f13})", R"(\{f0})", R"(\{alt-é})", R"(\{scan-0})",
        R"(\{scan-256})", R"(\{scan-07})", "€",         "\xC3",     "a\0b"sv,
    };
    for (const std::string_view bad : bad_scripts) {
        std::string error;
        EXPECT_FALSE(parse_key_script(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_THROW(keys_of(R"(\{nope})"), std::invalid_argument);
}

} // namespace
} // namespace torvex::testing
