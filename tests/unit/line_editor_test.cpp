#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/key.h"
#include "console/line_editor.h"

namespace torvex::testing {
namespace {

constexpr std::size_t npos = std::string::npos;

const std::map<std::string, Key, std::less<>>& named_keys() {
    static const std::map<std::string, Key, std::less<>> keys = {
        {"Enter", Key::ch(13)}, {"Bs", Key::ch(8)}, {"Tab", Key::ch(9)}, {"Esc", Key::ch(27)},
        {"Del", Key::scan(scan::del)}, {"Ins", Key::scan(scan::ins)},
        {"Left", Key::scan(scan::left)}, {"Right", Key::scan(scan::right)},
        {"Home", Key::scan(scan::home)}, {"End", Key::scan(scan::end)},
        {"CLeft", Key::scan(scan::ctrl_left)}, {"CRight", Key::scan(scan::ctrl_right)},
        {"CEnd", Key::scan(scan::ctrl_end)}, {"Up", Key::scan(scan::up)}, {"Down", Key::scan(scan::down)},
        {"PgUp", Key::scan(scan::pgup)}, {"PgDn", Key::scan(scan::pgdn)},
        {"CHome", Key::scan(scan::ctrl_home)}, {"CPgUp", Key::scan(scan::ctrl_pgup)},
        {"CPgDn", Key::scan(scan::ctrl_pgdn)}, {"STab", Key::scan(scan::shift_tab)},
        {"C2", Key::scan(scan::ctrl_2)}, {"CPrtSc", Key::scan(scan::ctrl_prtsc)},
        {"F1", Key::scan(scan::f1)}, {"F10", Key::scan(scan::f1 + 9)}, {"F11", Key::scan(scan::f11)},
        {"F12", Key::scan(scan::f12)}, {"SF1", Key::scan(scan::shift_f1)},
        {"CF10", Key::scan(scan::ctrl_f1 + 9)}, {"AF5", Key::scan(scan::alt_f1 + 4)},
        {"SF11", Key::scan(scan::shift_f11)}, {"AF12", Key::scan(scan::alt_f12)},
        {"AltQ", Key::scan(scan::alt_q)}, {"AltP", Key::scan(scan::alt_q + 9)},
        {"AltA", Key::scan(scan::alt_a)}, {"AltL", Key::scan(scan::alt_a + 8)},
        {"AltZ", Key::scan(scan::alt_z)}, {"AltM", Key::scan(scan::alt_z + 6)},
        {"Alt1", Key::scan(scan::alt_1)}, {"Alt0", Key::scan(scan::alt_1 + 9)},
        {"AltMinus", Key::scan(scan::alt_minus)}, {"AltEq", Key::scan(scan::alt_equals)},
        {"Break", Key::brk()}, {"Ignored", Key::ignored()}, {"Gone", Key::end()},
    };
    return keys;
}

// A key script: plain characters are typed; {Name} is a named key, {^X} the Ctrl form of X
// (Ctrl+@ to Ctrl+_), {#n} the character n and {@n} the key without character of scan code n.
std::vector<Key> keys(std::string_view script) {
    std::vector<Key> out;
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i] != '{') {
            out.push_back(Key::ch(static_cast<std::uint8_t>(script[i])));
            continue;
        }
        const std::size_t close = script.find('}', i);
        const std::string_view name = script.substr(i + 1, close - i - 1);
        i = close;
        if (name[0] == '^') {
            out.push_back(Key::ch(static_cast<std::uint8_t>(name[1] - '@')));
        } else if (name[0] == '#' || name[0] == '@') {
            const auto code = static_cast<std::uint8_t>(std::stoi(std::string(name.substr(1))));
            out.push_back(name[0] == '#' ? Key::ch(code) : Key::scan(code));
        } else {
            const auto it = named_keys().find(name);
            if (it == named_keys().end()) throw std::invalid_argument(std::string(name));
            out.push_back(it->second);
        }
    }
    return out;
}

struct ScriptRun {
    EditorState state;
    int bells = 0;
    EditEffect last;
};

ScriptRun run(std::string_view script, EditorState start = {}) {
    ScriptRun r{std::move(start), 0, {}};
    for (const Key& key : keys(script)) {
        r.last = apply_key(r.state, key);
        r.bells += r.last.bells;
    }
    return r;
}

EditorState at(std::string line, std::size_t cursor, bool insert = false) {
    return {std::move(line), cursor, insert};
}

struct Case {
    std::string script;
    std::string line;
    std::size_t cursor;
    bool insert = false;
    int bells = 0;
};

void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const ScriptRun r = run(c.script);
        EXPECT_EQ(r.state.line, c.line);
        EXPECT_EQ(r.state.cursor, c.cursor);
        EXPECT_EQ(r.state.insert, c.insert);
        EXPECT_EQ(r.bells, c.bells);
    }
}

TEST(LineEditor, TypingOverwritesOrInserts) {
    check({
        {"abc", "abc", 3},
        {"abc{Home}xy", "xyc", 2},
        {"abc{Home}xyzw", "xyzw", 4},
        {"abc{Home}{Ins}xy", "xyabc", 2, true},
        {"abc{Left}{^R}x", "abxc", 3, true},
        {"{^A}{^D}{^O}{^P}{^Q}{^S}{^V}{^W}{^X}{^Y}{^Z}",
         "\x01\x04\x0f\x10\x11\x13\x16\x17\x18\x19\x1a", 11},
        {"{#255}{#128} ~", "\xff\x80 ~", 4},
    });
}

TEST(LineEditor, DeletingKeys) {
    check({
        {"12{Bs}", "1", 1},
        {"12{Home}{Bs}", "2", 0},   // at position 0 the character under the cursor goes
        {"{Bs}", "", 0},            // empty line: nothing, and no bell
        {"123{Left}{^H}", "13", 1},
        {"12{Ins}{Bs}", "1", 1, true},
        {"123{Home}{Del}", "23", 0},
        {"123{Del}", "123", 3},
        {"abcd{Left}{Left}{CEnd}", "ab", 2},
        {"abcd{Home}{Right}{^E}", "a", 1},
        {"abc{Esc}", "", 0},
        {"abc{Left}{^U}x", "x", 1},
    });
}

TEST(LineEditor, CursorKeys) {
    check({
        {"ab{Left}{Left}{Left}", "ab", 0},
        {"ab{^]}", "ab", 1},
        {"ab{Home}{Right}", "ab", 1},
        {"ab{Right}{^\\}", "ab  ", 4}, // at the end a blank is appended as if typed
        {"ab{Home}{End}", "ab", 2},
        {"ab{^K}", "ab", 0},
        {"ab{^K}{^N}", "ab", 2},
        {"{Ins}{^R}", "", 0},
        {"{Ins}", "", 0, true},
    });
}

TEST(LineEditor, TabTypesBlanksToTheNextMultipleOfEight) {
    const std::string b8(8, ' ');
    check({
        {"{Tab}", b8, 8},
        {"abc{^I}", "abc" + b8.substr(3), 8},
        {"abcdefgh{Tab}", "abcdefgh" + b8, 16},
        {"abcdefghij{Home}{Tab}", b8 + "ij", 8},       // overwrite mode: the blanks replace
        {"ab{Home}{Ins}{Tab}", b8 + "ab", 8, true},    // insert mode: the line moves right
        {"abcdefghijk{Home}{Right}{Ins}{Tab}", "a" + b8.substr(1) + "bcdefghijk", 8, true},
    });
}

TEST(LineEditor, WordMoves) {
    struct WordCase {
        std::string line;
        std::size_t from, left, right;
    };
    // Words are runs of A-Z, a-z, 0-9; everything else (punctuation, blanks, code 128 and up)
    // separates them.
    const std::vector<WordCase> cases = {
        {"12 abc,de  f", 12, 11, 12},
        {"12 abc,de  f", 11, 7, 12},
        {"12 abc,de  f", 8, 7, 11},
        {"12 abc,de  f", 7, 3, 11},
        {"12 abc,de  f", 6, 3, 7},
        {"12 abc,de  f", 4, 3, 7},
        {"12 abc,de  f", 3, 0, 7},
        {"12 abc,de  f", 0, 0, 3},
        {"  ab", 2, 0, 4},
        {"  ab", 1, 0, 2},
        {"ab  ", 4, 0, 4},
        {"ab  ", 3, 0, 4},
        {"x\xe8y", 3, 2, 3},
        {"x\xe8y", 1, 0, 2},
        {"", 0, 0, 0},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.line + " @" + std::to_string(c.from));
        for (const auto& [script, want] : {std::pair{"{CLeft}", c.left}, std::pair{"{^B}", c.left},
                                           std::pair{"{CRight}", c.right}, std::pair{"{^F}", c.right}}) {
            const ScriptRun r = run(script, at(c.line, c.from, true));
            EXPECT_EQ(r.state.cursor, want) << script;
            EXPECT_EQ(r.state.line, c.line);
            EXPECT_FALSE(r.state.insert);
        }
    }
}

TEST(LineEditor, WhichKeysLeaveInsertMode) {
    const std::vector<std::string> off = {
        "{Enter}", "{^M}", "{^J}", "{^C}", "{Break}", "{Home}", "{^K}", "{End}", "{^N}",
        "{Left}", "{^]}", "{Right}", "{^\\}", "{CLeft}", "{^B}", "{CRight}", "{^F}",
        "{CEnd}", "{^E}", "{Esc}", "{^U}",
    };
    const std::vector<std::string> kept = {
        "{Bs}", "{^H}", "{Del}", "{Tab}", "{^I}", "{^T}", "x", "{^A}", "{Up}", "{F1}", "{Ignored}",
    };
    for (const std::string& script : off) {
        EXPECT_FALSE(run(script, at("abc", 1, true)).state.insert) << script;
    }
    for (const std::string& script : kept) {
        EXPECT_TRUE(run(script, at("abc", 1, true)).state.insert) << script;
    }
}

TEST(LineEditor, ActionsLeaveTheLineAlone) {
    struct ActionCase {
        std::string script;
        EditAction action;
    };
    const std::vector<ActionCase> cases = {
        {"{Enter}", EditAction::Enter}, {"{^M}", EditAction::Enter},
        {"{^C}", EditAction::Interrupt}, {"{Break}", EditAction::Interrupt},
        {"{^T}", EditAction::ToggleLabels}, {"{^J}", EditAction::None},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.script);
        const ScriptRun r = run(c.script, at("12 3", 2, true));
        EXPECT_EQ(r.last.action, c.action);
        EXPECT_EQ(r.state.line, "12 3");
        EXPECT_EQ(r.state.cursor, 2u); // the caller moves the cursor to the end on Enter
        EXPECT_EQ(r.bells, 0);
        EXPECT_EQ(r.last.redraw_from, npos);
    }
}

TEST(LineEditor, BellKeysAndDeadKeys) {
    const std::vector<std::string> bell = {
        "{Up}", "{Down}", "{PgUp}", "{PgDn}", "{CHome}", "{CPgUp}", "{CPgDn}", "{STab}", "{^G}",
        "{^L}", "{^^}", "{^_}", "{C2}", "{CPrtSc}", "{AltQ}", "{AltP}", "{AltA}", "{AltL}", "{AltZ}",
        "{AltM}", "{Alt1}", "{Alt0}", "{AltMinus}", "{AltEq}", "{SF1}", "{CF10}", "{AF5}", "{SF11}",
        "{AF12}",
    };
    // F1 to F12 have no text; 76 is the keypad centre, 1 and 14 Alt+Esc and Alt+Backspace.
    const std::vector<std::string> dead = {
        "{F1}", "{F10}", "{F11}", "{F12}", "{Ignored}", "{Gone}", "{@76}", "{@1}", "{@14}", "{@141}",
    };
    for (const auto& [scripts, bells] : {std::pair{&bell, 1}, std::pair{&dead, 0}}) {
        for (const std::string& script : *scripts) {
            SCOPED_TRACE(script);
            const ScriptRun r = run(script, at("ab", 1, true));
            EXPECT_EQ(r.bells, bells);
            EXPECT_EQ(r.last.action, EditAction::None);
            EXPECT_EQ(r.state.line, "ab");
            EXPECT_EQ(r.state.cursor, 1u);
            EXPECT_TRUE(r.state.insert);
        }
    }
}

TEST(LineEditor, LineFullRefusesTheWholeInsertion) {
    const std::string full(kMaxLine, '7');
    struct FullCase {
        EditorState start;
        std::string script;
        std::size_t length;
        int bells;
    };
    const std::vector<FullCase> cases = {
        {at(full, 255), "x", 255, 1},
        {at(full, 255), "x{Esc}", 0, 1},          // editing keys keep working
        {at(full, 0), "x", 255, 0},               // overwriting does not grow the line
        {at(full, 0, true), "x", 255, 1},
        {at(full, 255), "{Right}", 255, 1},       // the appended blank counts
        {at(full, 3), "{Right}", 255, 0},
        {at(full, 0), "{Tab}", 255, 0},
        {at(full.substr(1), 254), "{Tab}", 254, 1}, // 2 blanks would make 256: none go in
        {at(full.substr(7), 248), "{Tab}", 248, 1},
        {at(full.substr(8), 247), "{Tab}", 248, 0},
        {at(full.substr(2), 248, true), "{Tab}", 253, 1},
        {at(full.substr(1), 254), "ab", 255, 1},
    };
    for (const FullCase& c : cases) {
        SCOPED_TRACE(c.script + " from " + std::to_string(c.start.line.size()));
        const EditorState start = c.start;
        const ScriptRun r = run(c.script, c.start);
        EXPECT_EQ(r.state.line.size(), c.length);
        EXPECT_EQ(r.bells, c.bells);
        if (c.bells == 1 && c.length == start.line.size()) {
            EXPECT_EQ(r.state.line, start.line);
            EXPECT_EQ(r.state.cursor, start.cursor);
            EXPECT_EQ(r.last.redraw_from, npos);
        }
    }
}

TEST(LineEditor, RedrawFromTheFirstChangedPosition) {
    struct RedrawCase {
        std::string script;
        std::size_t redraw_from, old_length;
    };
    const std::vector<RedrawCase> cases = {
        {"abc", 2, 2},
        {"abc{Home}{Ins}x", 0, 3},
        {"abc{Left}x", 2, 3},
        {"abc{Left}c", npos, 3}, // the same character again changes nothing on the screen
        {"abc{Left}{Left}{Del}", 1, 3},
        {"abc{Bs}", 2, 3},
        {"abc{Left}{CEnd}", 2, 3}, // nothing to rewrite, one cell left over to blank
        {"abc{Esc}", 0, 3},
        {"{Esc}", npos, 0},
        {"abc{Home}{Right}", npos, 3},
        {"abc{Right}", 3, 3},
        {"ab{Tab}", 2, 2},
        {"abc{Ins}", npos, 3},
    };
    for (const RedrawCase& c : cases) {
        SCOPED_TRACE(c.script);
        const ScriptRun r = run(c.script);
        EXPECT_EQ(r.last.redraw_from, c.redraw_from);
        EXPECT_EQ(r.last.old_length, c.old_length);
    }
}

TEST(LineEditor, BatchIsOneChange) {
    EditorState s = at("abcdef", 0);
    EditEffect e = insert_batch(s, "abX1");
    EXPECT_EQ(s.line, "abX1ef");
    EXPECT_EQ(s.cursor, 4u);
    EXPECT_EQ(e.redraw_from, 2u);
    EXPECT_EQ(e.bells, 0);

    s = at("abc", 1, true);
    e = insert_batch(s, "\x01 xyz");
    EXPECT_EQ(s.line, "a\x01 xyzbc");
    EXPECT_EQ(s.cursor, 6u);
    EXPECT_EQ(e.redraw_from, 1u);
    EXPECT_TRUE(s.insert);

    s = at("abc", 3);
    e = insert_batch(s, "");
    EXPECT_EQ(s.line, "abc");
    EXPECT_EQ(e.redraw_from, npos);
    EXPECT_EQ(e.old_length, 3u);
}

TEST(LineEditor, BatchPastTheLimitIsRefusedWithOneBell) {
    const std::string sixteen(kMaxBatch, 'x');
    for (const auto& [length, fits] : {std::pair{239u, true}, std::pair{240u, false}}) {
        EditorState s = at(std::string(length, '1'), length);
        const EditEffect e = insert_batch(s, sixteen);
        EXPECT_EQ(s.line.size(), fits ? 255u : length);
        EXPECT_EQ(e.bells, fits ? 0 : 1);
        EXPECT_EQ(e.redraw_from, fits ? std::size_t{length} : npos);
    }
    EditorState full = at(std::string(kMaxLine, '1'), 10);
    EXPECT_EQ(insert_batch(full, sixteen).bells, 0); // overwriting inside a full line fits
    EXPECT_EQ(full.line.substr(10, 16), sixteen);
}

TEST(LineEditor, WhatMayJoinABatch) {
    for (int c = 1; c < 256; ++c) {
        const bool ctrl_letter = c == 1 || c == 4 || (c >= 15 && c <= 17) || c == 19 || (c >= 22 && c <= 26);
        EXPECT_EQ(is_insertable(Key::ch(static_cast<std::uint8_t>(c))), c >= 32 || ctrl_letter) << c;
    }
    EXPECT_FALSE(is_insertable(Key::scan('a')));
    EXPECT_FALSE(is_insertable(Key::brk()));
    EXPECT_FALSE(is_insertable(Key::end()));
}

} // namespace
} // namespace torvex::testing
