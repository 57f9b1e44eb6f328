// The key decoder: terminal sequences, a lone Esc by its delay, Alt, and bytes split between reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/key_decoder.h"

namespace torvex::testing {
namespace {

using Keys = std::vector<Key>;

Key ch(int c) { return Key::ch(static_cast<std::uint8_t>(c)); }
Key sc(int c) { return Key::scan(static_cast<std::uint8_t>(c)); }
const Key kIgnored = Key::ignored();

// Feeds all bytes at one instant, then lets time run out so that nothing stays pending.
Keys decode(const std::string& bytes) {
    KeyDecoder d;
    Keys out;
    for (const char b : bytes) d.feed(static_cast<std::uint8_t>(b), 1000, out);
    d.elapse(1000 + kEscDelayMs, out);
    EXPECT_FALSE(d.pending());
    return out;
}

struct Case {
    const char* what;
    std::string bytes;
    Keys keys;
};

void expect_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << c.what;
}

TEST(KeyDecoder, XtermAndMostTerminals) {
    expect_cases({
        {"arrows", "\033[A\033[B\033[C\033[D", {sc(72), sc(80), sc(77), sc(75)}},
        {"arrows, application mode", "\033OA\033OB\033OC\033OD", {sc(72), sc(80), sc(77), sc(75)}},
        {"Home End", "\033[H\033[F\033OH\033OF", {sc(71), sc(79), sc(71), sc(79)}},
        {"Ins Del PgUp PgDn", "\033[2~\033[3~\033[5~\033[6~", {sc(82), sc(83), sc(73), sc(81)}},
        {"F1..F4", "\033OP\033OQ\033OR\033OS", {sc(59), sc(60), sc(61), sc(62)}},
        {"F5..F12",
         "\033[15~\033[17~\033[18~\033[19~\033[20~\033[21~\033[23~\033[24~",
         {sc(63), sc(64), sc(65), sc(66), sc(67), sc(68), sc(133), sc(134)}},
        {"Shift+Tab", "\033[Z", {sc(15)}},
        {"Ctrl+Left Right Home End",
         "\033[1;5D\033[1;5C\033[1;5H\033[1;5F",
         {sc(115), sc(116), sc(119), sc(117)}},
        {"Ctrl+PgUp PgDn", "\033[5;5~\033[6;5~", {sc(132), sc(118)}},
        {"Shift Ctrl Alt F1", "\033[1;2P\033[1;5P\033[1;3P", {sc(84), sc(94), sc(104)}},
        {"Shift Ctrl Alt F10", "\033[21;2~\033[21;5~\033[21;3~", {sc(93), sc(103), sc(113)}},
        {"Shift+F5, Ctrl+F3", "\033[15;2~\033[1;5R", {sc(88), sc(96)}},
        {"F11 F12 with modifiers",
         "\033[23;2~\033[24;2~\033[23;5~\033[24;5~\033[23;3~\033[24;3~",
         {sc(135), sc(136), sc(137), sc(138), sc(139), sc(140)}},
        {"modifier 1 is none", "\033[1;1A\033[3;1~", {sc(72), sc(83)}},
    });
}

TEST(KeyDecoder, KeysWithoutPcCodeAreIgnored) {
    expect_cases({
        {"Ctrl+Up Ctrl+Down", "\033[1;5A\033[1;5B", {kIgnored, kIgnored}},
        {"Shift and Alt arrows", "\033[1;2D\033[1;3C", {kIgnored, kIgnored}},
        {"Ctrl+Ins Shift+Del", "\033[2;5~\033[3;2~", {kIgnored, kIgnored}},
        {"Ctrl+Shift+F1, Ctrl+Alt+F5", "\033[1;6P\033[15;7~", {kIgnored, kIgnored}},
        {"Shift+Ctrl+Alt+Meta", "\033[1;16D", {kIgnored}},
        {"keypad centre", "\033[E\033[G\033OE", {kIgnored, kIgnored, kIgnored}},
        {"Alt+Enter Alt+Backspace", "\033\r\033\x7f", {kIgnored, kIgnored}},
        {"Ctrl+Alt+letter", "\033\x01", {kIgnored}},
        {"focus reports", "\033[I\033[O", {kIgnored, kIgnored}},
        {"SGR and legacy mouse reports", "\033[<0;12;5M\033[M !#", {kIgnored, kIgnored}},
        {"paste markers; the text between is typed",
         "\033[200~ab\033[201~",
         {kIgnored, ch('a'), ch('b'), kIgnored}},
    });
}

TEST(KeyDecoder, AltWithLettersAndDigits) {
    expect_cases({
        {"first and last of each row",
         "\033q\033p\033a\033l\033z\033m",
         {sc(16), sc(25), sc(30), sc(38), sc(44), sc(50)}},
        {"either case", "\033X\033x", {sc(45), sc(45)}},
        {"macOS Alt+Left and Alt+Right", "\033b\033f", {sc(48), sc(33)}},
    });
}

// Esc typed quickly before what has no Alt meaning here comes in one read with it (a multiplexer
// passes it so): the Esc key, then the key.
TEST(KeyDecoder, EscThenADigitOrSignIsTwoKeys) {
    const Key esc = ch(27);
    expect_cases({
        {"Esc, then a number", "\0337000", {esc, ch('7'), ch('0'), ch('0'), ch('0')}},
        {"digits, minus, equals",
         "\0331\0330\033-\033=",
         {esc, ch('1'), esc, ch('0'), esc, ch('-'), esc, ch('=')}},
        {"point, blank, ampersand, comma",
         "\033.\033 \033&\033,",
         {esc, ch('.'), esc, ch(' '), esc, ch('&'), esc, ch(',')}},
        {"Esc twice, then a digit", "\033\0339", {esc, esc, ch('9')}},
    });
}

TEST(KeyDecoder, TerminalFamilies) {
    expect_cases({
        {"VTE: SS3 with parameters", "\033O1;2P\033O1;5S", {sc(84), sc(97)}},
        {"Konsole: SS3 with the modifier alone", "\033O2Q\033O5R", {sc(85), sc(96)}},
        {"kitty legacy: F3 as 13~", "\033[13~\033[13;2~\033[13;3~", {sc(61), sc(86), sc(106)}},
        {"Alacritty", "\033[1;2Q\033[1;5H\033[1;3D", {sc(85), sc(119), kIgnored}},
        {"WezTerm", "\033[19;5~\033[1;5F", {sc(101), sc(117)}},
        {"Linux console F1..F5",
         "\033[[A\033[[B\033[[C\033[[D\033[[E",
         {sc(59), sc(60), sc(61), sc(62), sc(63)}},
        {"Linux console Home End", "\033[1~\033[4~", {sc(71), sc(79)}},
        {"Linux console Shift+F1/F2 are F11/F12", "\033[23~\033[24~", {sc(133), sc(134)}},
        {"Linux console Shift+F3..F10",
         "\033[25~\033[26~\033[28~\033[29~\033[31~\033[32~\033[33~\033[34~",
         {sc(86), sc(87), sc(88), sc(89), sc(90), sc(91), sc(92), sc(93)}},
        {"Linux console Pause is Ctrl+Break", "\033[P", {Key::brk()}},
        {"Linux console Shift+Tab", "\033\t", {sc(15)}},
        {"Linux console: not an F key", "\033[[Zq", {kIgnored, ch('q')}},
        {"tmux and screen", "\033[1~\033[4~\033OP\033[1;5D", {sc(71), sc(79), sc(59), sc(115)}},
        {"rxvt Home End", "\033[7~\033[8~", {sc(71), sc(79)}},
        {"rxvt Ctrl forms", "\033[11^\033[5^\033Od\033Oc", {sc(94), sc(132), sc(115), sc(116)}},
        {"ESC before a sequence is Alt", "\033\033[A\033\033OP\033\033[15~", {kIgnored, sc(104), sc(108)}},
        {"keypad, application mode", "\033Op\033Oy\033On\033OM", {ch('0'), ch('9'), ch('.'), ch('\r')}},
    });
}

TEST(KeyDecoder, SingleBytes) {
    expect_cases({
        {"Backspace as DEL and as BS", "\x7f\x08", {ch(8), ch(8)}},
        {"NUL is Ctrl+2", std::string(1, '\0'), {sc(3)}},
        {"Enter, line feed, Tab, Ctrl+C", "\r\n\t\x03", {ch(13), ch(10), ch(9), ch(3)}},
        {"printable", " a~Z", {ch(' '), ch('a'), ch('~'), ch('Z')}},
    });
}

TEST(KeyDecoder, Utf8TypedCharacters) {
    expect_cases({
        {"accented letters and signs", "èµ°ñ", {ch(0x8A), ch(0xE6), ch(0xF8), ch(0xA4)}},
        {"Greek mu, no-break space", "μ\u00A0", {ch(0xE6), ch(0xFF)}},
        {"no cp437 glyph", "€😀", {kIgnored, kIgnored}},
        {"glyphs of control codes do not become control keys", "☺⌂", {kIgnored, kIgnored}},
        {"stray continuation, bad lead", "\x80\xC0\xFF", {kIgnored, kIgnored, kIgnored}},
        {"cut character: the next byte stands", "\xC3(\xE2\x94\033", {kIgnored, ch('('), kIgnored, ch(27)}},
        {"overlong and surrogate forms", "\xE0\x80\x80\xED\xA0\x80", {kIgnored, kIgnored}},
        {"Alt with a typed character", "\033è", {kIgnored}},
    });
}

TEST(KeyDecoder, UnknownSequencesAreDroppedWhole) {
    expect_cases({
        {"unknown final", "\033[99;99;99x", {kIgnored}},
        {"device attribute replies", "\033[?1;2c\033[>0;10;1c", {kIgnored, kIgnored}},
        {"intermediate byte", "\033[1$y\033[4 q", {kIgnored, kIgnored}},
        {"too many parameters", "\033[1;5;5D\033[27;5;13~", {kIgnored, kIgnored}},
        {"sub-parameters", "\033[1;5:3D", {kIgnored}},
        {"parameters on a keypad key", "\033[0;0M\033O1;1p", {kIgnored, kIgnored}},
        {"longer than the buffer", "\033[" + std::string(100, '1') + "~z", {kIgnored, ch('z')}},
        {"a control byte breaks it, and goes with it", "\033[1;5\rx", {kIgnored, ch('x')}},
        {"parameter after intermediate", "\033[ 1A", {kIgnored, ch('A')}},
        {"an ESC cuts it and begins anew", "\033[1;\033[A", {kIgnored, sc(72)}},
        {"OSC string ended by BEL and by ST",
         "\033]11;rgb:0000/0000/0000\007\033]0;x\033\\k",
         {kIgnored, kIgnored, ch('k')}},
        {"SS3 with an intermediate byte", "\033O a", {kIgnored, ch('a')}},
    });
}

TEST(KeyDecoder, LoneEscWaitsFiftyMilliseconds) {
    KeyDecoder d;
    Keys out;
    d.feed(27, 100, out);
    d.elapse(149, out);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(d.pending());
    d.elapse(150, out);
    EXPECT_EQ(out, (Keys{ch(27)}));
    EXPECT_FALSE(d.pending());
}

TEST(KeyDecoder, ByteAfterEscAt49MsIsAlt) {
    KeyDecoder d;
    Keys out;
    d.feed(27, 0, out);
    d.feed('x', 49, out);
    EXPECT_EQ(out, (Keys{sc(45)}));
}

TEST(KeyDecoder, ByteAfterEscAt50MsIsEscThenTheByte) {
    KeyDecoder d;
    Keys out;
    d.feed(27, 0, out); // no elapse call in between: feed decides the time-out itself
    d.feed('x', 50, out);
    EXPECT_EQ(out, (Keys{ch(27), ch('x')}));
}

TEST(KeyDecoder, EscEscAndEscO) {
    expect_cases({
        {"ESC ESC alone is Alt+Esc", "\033\033", {kIgnored}},
        {"ESC ESC x: Esc, then Alt+X", "\033\033x", {ch(27), sc(45)}},
        {"ESC O alone is Alt+O", "\033O", {sc(24)}},
        {"ESC [ alone", "\033[", {kIgnored}},
    });
}

TEST(KeyDecoder, SequenceSplitAcrossReads) {
    KeyDecoder d;
    Keys out;
    // Bytes 40 ms apart: each arrives within the delay of the one before.
    const std::string seq = "\033[1;5D";
    for (std::size_t i = 0; i < seq.size(); ++i) d.feed(static_cast<std::uint8_t>(seq[i]), 40 * i, out);
    EXPECT_EQ(out, (Keys{sc(115)}));
}

TEST(KeyDecoder, SequenceCutByTheTimeOutIsDroppedWhole) {
    KeyDecoder d;
    Keys out;
    for (const char b : std::string("\033[1;")) d.feed(static_cast<std::uint8_t>(b), 0, out);
    d.elapse(50, out);
    EXPECT_EQ(out, (Keys{kIgnored}));
    // What comes after is new input.
    d.feed('5', 200, out);
    EXPECT_EQ(out, (Keys{kIgnored, ch('5')}));
}

TEST(KeyDecoder, PendingTimeout) {
    KeyDecoder d;
    Keys out;
    EXPECT_EQ(d.pending_timeout_ms(0), -1);
    d.feed('a', 0, out);
    EXPECT_EQ(d.pending_timeout_ms(0), -1);
    d.feed(27, 100, out);
    EXPECT_EQ(d.pending_timeout_ms(100), 50);
    EXPECT_EQ(d.pending_timeout_ms(120), 30);
    d.feed('[', 120, out); // counted from the latest byte
    EXPECT_EQ(d.pending_timeout_ms(130), 40);
    EXPECT_EQ(d.pending_timeout_ms(500), 0);
    d.elapse(500, out);
    EXPECT_EQ(d.pending_timeout_ms(500), -1);
    d.feed(0xC3, 600, out); // half a UTF-8 character waits as well
    EXPECT_EQ(d.pending_timeout_ms(610), 40);
}

// In a locale of one byte a character (Latin-1 here) a typed letter is one byte, taken in that set;
// its control codes 0x80 to 0x9F and Alt with such a byte are no character.
TEST(KeyDecoder, BytesOfTheLocalesSet) {
    ByteCharset latin1;
    for (int b = 0x80; b < 0x100; ++b) latin1.high[b - 0x80] = static_cast<char32_t>(b);
    KeyDecoder d;
    d.decode_bytes_as(latin1);
    Keys out;
    for (const unsigned char b : std::string("7\xE8\xB5\x85\x1b\xE9\xE0q")) d.feed(b, 1000, out);
    d.elapse(1000 + kEscDelayMs, out);
    EXPECT_EQ(out, (Keys{ch('7'), ch(0x8A), ch(0xE6), kIgnored, kIgnored, ch(0x85), ch('q')}));
    EXPECT_FALSE(d.pending());
}

} // namespace
} // namespace torvex::testing
