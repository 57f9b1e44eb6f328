// The entry line's editing: each key's effect on the line, the cursor, the insert mode and the bells.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/line_editor.h"
#include "support/key_script.h"

namespace torvex::testing {
namespace {

struct ScriptRun {
    EditorState state;
    int bells = 0;
    EditEffect last;
};

ScriptRun run(std::string_view script, EditorState start = {}) {
    ScriptRun r{std::move(start), 0, {}};
    for (const Key& key : keys_of(script)) {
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
        {R"(abc\{home}xy)", "xyc", 2},
        {R"(abc\{home}xyzw)", "xyzw", 4},
        {R"(abc\{home}\{ins}xy)", "xyabc", 2, true},
        {R"(abc\{left}\^Rx)", "abxc", 3, true},
        {R"(\^A\^D\^O\^P\^Q\^S\^V\^W\^X\^Y\^Z)", "\x01\x04\x0f\x10\x11\x13\x16\x17\x18\x19\x1a", 11},
        {R"(\xFF\x80 ~)", "\xff\x80 ~", 4},
    });
}

TEST(LineEditor, DeletingKeys) {
    check({
        {R"(12\b)", "1", 1},
        {R"(12\{home}\b)", "2", 0}, // at position 0 the character under the cursor goes
        {R"(\b)", "", 0},           // empty line: nothing, and no bell
        {R"(123\{left}\^H)", "13", 1},
        {R"(12\{ins}\b)", "1", 1, true},
        {R"(123\{home}\{del})", "23", 0},
        {R"(123\{del})", "123", 3},
        {R"(abcd\{left}\{left}\{ctrl-end})", "ab", 2},
        {R"(abcd\{home}\{right}\^E)", "a", 1},
        {R"(abc\e)", "", 0},
        {R"(abc\{left}\^Ux)", "x", 1},
    });
}

TEST(LineEditor, CursorKeys) {
    check({
        {R"(ab\{left}\{left}\{left})", "ab", 0},
        {R"(ab\^])", "ab", 1},
        {R"(ab\{home}\{right})", "ab", 1},
        {R"(ab\{right}\^\)", "ab  ", 4}, // at the end a blank is appended as if typed
        {R"(ab\{home}\{end})", "ab", 2},
        {R"(ab\^K)", "ab", 0},
        {R"(ab\^K\^N)", "ab", 2},
        {R"(\{ins}\^R)", "", 0},
        {R"(\{ins})", "", 0, true},
    });
}

TEST(LineEditor, TabTypesBlanksToTheNextMultipleOfEight) {
    const std::string b8(8, ' ');
    check({
        {R"(\t)", b8, 8},
        {R"(abc\^I)", "abc" + b8.substr(3), 8},
        {R"(abcdefgh\t)", "abcdefgh" + b8, 16},
        {R"(abcdefghij\{home}\t)", b8 + "ij", 8},     // overwrite mode: the blanks replace
        {R"(ab\{home}\{ins}\t)", b8 + "ab", 8, true}, // insert mode: the line moves right
        {R"(abcdefghijk\{home}\{right}\{ins}\t)", "a" + b8.substr(1) + "bcdefghijk", 8, true},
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
        for (const auto& [script, want] :
             {std::pair{R"(\{ctrl-left})", c.left}, std::pair{R"(\^B)", c.left},
              std::pair{R"(\{ctrl-right})", c.right}, std::pair{R"(\^F)", c.right}}) {
            const ScriptRun r = run(script, at(c.line, c.from, true));
            EXPECT_EQ(r.state.cursor, want) << script;
            EXPECT_EQ(r.state.line, c.line);
            EXPECT_FALSE(r.state.insert);
        }
    }
}

TEST(LineEditor, WhichKeysLeaveInsertMode) {
    const std::vector<std::string> off = {
        R"(\r)",  R"(\^M)",          R"(\^J)", R"(\^C)",           R"(\{break})", R"(\{home})",
        R"(\^K)", R"(\{end})",       R"(\^N)", R"(\{left})",       R"(\^])",      R"(\{right})",
        R"(\^\)", R"(\{ctrl-left})", R"(\^B)", R"(\{ctrl-right})", R"(\^F)",      R"(\{ctrl-end})",
        R"(\^E)", R"(\e)",           R"(\^U)",
    };
    const std::vector<std::string> kept = {
        R"(\b)", R"(\^H)", R"(\{del})", R"(\t)",    R"(\^I)",        R"(\^T)",
        "x",     R"(\^A)", R"(\{up})",  R"(\{f1})", R"(\{ignored})",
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
        {R"(\r)", EditAction::Enter},         {R"(\^M)", EditAction::Enter},
        {R"(\^C)", EditAction::Interrupt},    {R"(\{break})", EditAction::Interrupt},
        {R"(\^T)", EditAction::ToggleLabels}, {R"(\^J)", EditAction::None},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.script);
        const ScriptRun r = run(c.script, at("12 3", 2, true));
        EXPECT_EQ(r.last.action, c.action);
        EXPECT_EQ(r.state.line, "12 3");
        EXPECT_EQ(r.state.cursor, 2u); // the caller moves the cursor to the end on Enter
        EXPECT_EQ(r.bells, 0);
    }
}

TEST(LineEditor, BellKeysAndDeadKeys) {
    const std::vector<std::string> bell = {
        R"(\{up})",        R"(\{down})",      R"(\{pgup})",      R"(\{pgdn})",       R"(\{ctrl-home})",
        R"(\{ctrl-pgup})", R"(\{ctrl-pgdn})", R"(\{shift-tab})", R"(\^G)",           R"(\^L)",
        R"(\^^)",          R"(\^_)",          R"(\{ctrl-2})",    R"(\{ctrl-prtsc})", R"(\{alt-q})",
        R"(\{alt-p})",     R"(\{alt-a})",     R"(\{alt-l})",     R"(\{alt-z})",      R"(\{alt-m})",
        R"(\{alt-1})",     R"(\{alt-0})",     R"(\{alt-minus})", R"(\{alt-equals})", R"(\{shift-f1})",
        R"(\{ctrl-f10})",  R"(\{alt-f5})",    R"(\{shift-f11})", R"(\{alt-f12})",
    };
    // F1 to F12 have no text; 76 is the keypad centre, 1 and 14 Alt+Esc and Alt+Backspace.
    const std::vector<std::string> dead = {
        R"(\{f1})",   R"(\{f10})",     R"(\{f11})",    R"(\{f12})",     R"(\{ignored})",
        R"(\{gone})", R"(\{scan-76})", R"(\{scan-1})", R"(\{scan-14})", R"(\{scan-141})",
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
        {at(full, 255), R"(x\e)", 0, 1}, // editing keys keep working
        {at(full, 0), "x", 255, 0},      // overwriting does not grow the line
        {at(full, 0, true), "x", 255, 1},
        {at(full, 255), R"(\{right})", 255, 1}, // the appended blank counts
        {at(full, 3), R"(\{right})", 255, 0},
        {at(full, 0), R"(\t)", 255, 0},
        {at(full.substr(1), 254), R"(\t)", 254, 1}, // 2 blanks would make 256: none go in
        {at(full.substr(7), 248), R"(\t)", 248, 1},
        {at(full.substr(8), 247), R"(\t)", 248, 0},
        {at(full.substr(2), 248, true), R"(\t)", 253, 1},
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
        }
    }
}

TEST(LineEditor, BatchIsOneChange) {
    EditorState s = at("abcdef", 0);
    EditEffect e = insert_batch(s, "abX1");
    EXPECT_EQ(s.line, "abX1ef");
    EXPECT_EQ(s.cursor, 4u);
    EXPECT_EQ(e.bells, 0);

    s = at("abc", 1, true);
    e = insert_batch(s, "\x01 xyz");
    EXPECT_EQ(s.line, "a\x01 xyzbc");
    EXPECT_EQ(s.cursor, 6u);
    EXPECT_TRUE(s.insert);

    s = at("abc", 3);
    e = insert_batch(s, "");
    EXPECT_EQ(s.line, "abc");
    EXPECT_EQ(s.cursor, 3u);
    EXPECT_EQ(e.bells, 0);
}

TEST(LineEditor, BatchPastTheLimitIsRefusedWithOneBell) {
    const std::string sixteen(kMaxBatch, 'x');
    for (const auto& [length, fits] : {std::pair{239u, true}, std::pair{240u, false}}) {
        EditorState s = at(std::string(length, '1'), length);
        const EditEffect e = insert_batch(s, sixteen);
        EXPECT_EQ(s.line.size(), fits ? 255u : length);
        EXPECT_EQ(e.bells, fits ? 0 : 1);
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
