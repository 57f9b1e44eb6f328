#pragma once
// Parameter forms from the descriptions of the common terminals and every operator of the language,
// with what they give: the program's evaluator is held to them, and so is the database library's
// own where that is at hand.
namespace torvex::testing {

struct Form {
    const char* cap;
    long p1, p2;
    const char* want;
};

inline constexpr Form kForms[] = {
    {"\x1b[%i%p1%d;%p2%dH", 11, 39, "\x1b[12;40H"},
    {"\x1b[%i%p1%d;%p2%dH", 0, 0, "\x1b[1;1H"},
    {"%p1%c\x1b[%p2%{1}%-%db", 'x', 5, "x\x1b[4b"},
    {"\x1b[%p1%d q", 2, 0, "\x1b[2 q"},
    {"\x1b=%p1%' '%+%c%p2%' '%+%c", 11, 39, "\x1b=+G"},
    {"\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m", 3, 0, "\x1b[33m"},
    {"\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m", 12, 0, "\x1b[94m"},
    {"\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m", 200, 0, "\x1b[38;5;200m"},
    {"%?%p1%t%?%p2%tA%eB%;%eC%;", 1, 0, "B"},
    {"%?%p1%t%?%p2%tA%eB%;%eC%;", 0, 1, "C"},
    {"%p1%02d|%p2%3d|%p1%:-3d|", 7, 42, "07| 42|7  |"},
    {"%p1%x %p1%X %p1%o %p1%#x %p2%.3d", 255, 5, "ff FF 377 0xff 005"},
    {"%p1%Pa%ga%ga%+%d %p2%PZ%gZ%d", 4, 9, "8 9"},
    {"%p1%p2%/%d %p1%p2%m%d %p1%p2%*%d %p1%p2%-%d", 7, 3, "2 1 21 4"},
    {"%p1%p2%/%d %p1%p2%m%d", 7, 0, "0 0"},
    {"%p1%p2%&%d %p1%p2%|%d %p1%p2%^%d %p1%!%d %p1%~%d", 6, 3, "2 7 5 0 -7"},
    {"%p1%p2%A%d %p1%p2%O%d %p1%p2%=%d %p1%p2%>%d %p1%p2%<%d", 2, 0, "0 1 0 1 0"},
    {"%i%p1%d %p2%d %p3%d", 4, 9, "5 10 0"},
    {"100%% %'A'%c", 0, 0, "100% A"},
    {"%p1%+%d", 4, 0, "4"}, // a pop of the empty stack is 0
    // %i once a string, in the library's int: LONG_MAX is -1 there.
    {"%i%i%p1%d;%p2%d", 1, 2, "2;3"},
    {"%p1%d%i%p1%d", 1, 2, "12"},
    {"%i%p1%d;%p2%d", 9223372036854775807L, -9223372036854775807L - 1, "0;1"},
    {"%p1%d %p2%d", 9223372036854775807L, 4294967297L, "-1 1"},
    // A form the language does not have is passed over.
    {"a%zb%p1%d%k%Q", 5, 0, "ab5"},
    {"%p1% d|%p1%#o|%p1%05d|%p2%:-5x|%p2%#X", 7, 255, " 7|07|00007|ff   |0XFF"},
    {"%p1%d %p1%x %p1%o %p1%05d %p1%.3d %p1%:-4d|", -5, 0, "-5 fffffffb 37777777773 -0005 -005 -5  |"},
    {"%p1%#x %p1%#o %p1%.0d|%p1%3.0d|", 0, 0, "0 0 |   |"},
    {"%p1%p2%*%d %p1%{2}%/%d", 65536, 65536, "0 32768"}, // the library's int
};

} // namespace torvex::testing
