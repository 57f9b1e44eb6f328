// The program reads every entry of the system's database as the database library reads it: the
// same flags, numbers and strings, the parameterised ones expanded the same. Built where the
// library is at hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "support/terminfo_folder.h"
#include "terminal/posix/terminfo_db.h"
#include "terminal/posix/terminfo_params.h"
#include "unit/terminfo_forms.h"

// The library's own entry points, declared here so that its header's macros stay out of the test.
extern "C" {
int setupterm(const char*, int, int*);
int tigetflag(const char*);
int tigetnum(const char*);
char* tigetstr(const char*);
char* tparm(const char*, ...);
void* set_curterm(void*);
int del_curterm(void*);
}

namespace torvex::testing {
namespace {

std::string unpadded(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::size_t end = s.find('>', i);
        if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '<' && end != std::string_view::npos) {
            i = end;
            continue;
        }
        out += s[i];
    }
    return out;
}

const char* raw(const char* name) {
    const char* s = tigetstr(name);
    return s == nullptr || s == reinterpret_cast<const char*>(-1) ? nullptr : s;
}

std::optional<std::string> plain(const char* name) {
    const char* s = raw(name);
    return s ? std::optional<std::string>(unpadded(s)) : std::nullopt;
}

std::optional<std::string> expanded(const char* name, long p1, long p2 = 0) {
    const char* s = raw(name);
    if (!s) return std::nullopt;
    const char* e = tparm(s, p1, p2, 0L, 0L, 0L, 0L, 0L, 0L, 0L);
    return e ? std::optional<std::string>(unpadded(e)) : std::nullopt;
}

// The entry as the library reads it.
std::optional<TerminfoEntry> library_entry(const char* term) {
    int err = 0;
    if (setupterm(term, -1, &err) != 0) return std::nullopt;
    TerminfoEntry e;
    e.hardcopy = tigetflag("hc") > 0;
    e.generic = tigetflag("gn") > 0;
    e.bce = tigetflag("bce") > 0;
    e.colours = std::max(tigetnum("colors"), -1);
    e.cup_12_40 = expanded("cup", 11, 39);
    e.cup_1_1 = expanded("cup", 0, 0);
    e.hpa_40 = expanded("hpa", 39);
    e.ech_5 = expanded("ech", 5);
    e.el = plain("el");
    e.clear = plain("clear");
    e.smcup = plain("smcup");
    e.rmcup = plain("rmcup");
    e.civis = plain("civis");
    e.ss_2 = expanded("Ss", 2);
    e.se = expanded("Se", 0);
    e.blink = plain("blink");
    e.rep_x_5 = expanded("rep", 'x', 5);
    del_curterm(set_curterm(nullptr));
    return e;
}

void expect_same(const std::optional<TerminfoEntry>& got, const std::optional<TerminfoEntry>& want,
                 const std::string& term) {
    ASSERT_EQ(got.has_value(), want.has_value()) << term;
    if (!got) return;
    EXPECT_EQ(got->hardcopy, want->hardcopy) << term;
    EXPECT_EQ(got->generic, want->generic) << term;
    EXPECT_EQ(got->bce, want->bce) << term;
    EXPECT_EQ(got->colours, want->colours) << term;
    const std::pair<const char*, std::optional<std::string> TerminfoEntry::*> strings[] = {
        {"cup", &TerminfoEntry::cup_12_40}, {"cup", &TerminfoEntry::cup_1_1},
        {"hpa", &TerminfoEntry::hpa_40},    {"ech", &TerminfoEntry::ech_5},
        {"el", &TerminfoEntry::el},         {"clear", &TerminfoEntry::clear},
        {"smcup", &TerminfoEntry::smcup},   {"rmcup", &TerminfoEntry::rmcup},
        {"civis", &TerminfoEntry::civis},   {"Ss", &TerminfoEntry::ss_2},
        {"Se", &TerminfoEntry::se},         {"blink", &TerminfoEntry::blink},
        {"rep", &TerminfoEntry::rep_x_5}};
    for (const auto& [name, field] : strings) EXPECT_EQ((*got).*field, (*want).*field) << term << " " << name;
}

// With TERMINFO (and nothing else) from the environment, restored at the end.
class EnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : {"TERMINFO", "TERMINFO_DIRS", "HOME"}) {
            if (const char* s = std::getenv(v)) saved_.emplace_back(v, s);
            ::unsetenv(v);
        }
    }
    void TearDown() override {
        ::unsetenv("TERMINFO");
        for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<std::pair<std::string, std::string>> saved_;
};

using TerminfoLikeTheLibrary = EnvironmentTest;

TEST_F(TerminfoLikeTheLibrary, EveryEntryOfTheSystemDatabase) {
    std::set<std::string> names;
    for (const char* dir : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}) {
        std::error_code ec;
        for (const auto& f : std::filesystem::recursive_directory_iterator(dir, ec))
            if (f.is_regular_file()) names.insert(f.path().filename().string());
    }
    names.erase("README");
    for (const char* common : {"xterm", "xterm-256color", "tmux-256color", "screen", "screen-256color",
                               "linux", "vt100", "rxvt", "dumb"})
        EXPECT_TRUE(names.count(common)) << common << " is not in the system's database";
    for (const std::string& name : names)
        expect_same(read_terminfo(name.c_str()), library_entry(name.c_str()), name);
}

// A string that runs to the end of its table without its NUL: absent for both.
TEST_F(TerminfoLikeTheLibrary, AStringWithoutItsNul) {
    TerminfoFolder folder;
    std::vector<int> offsets(41, -1);
    offsets[5] = 0;   // clear
    offsets[6] = 8;   // el, running to the end
    offsets[10] = 10; // cup, on the table's last byte
    offsets[40] = 9;  // rmcup, likewise
    folder.write("cut", legacy_entry("cut|a cut table", offsets, std::string("\x1b[H\x1b[2J\0ABC", 11)));
    ::setenv("TERMINFO", folder.path().c_str(), 1);
    const auto got = read_terminfo("cut");
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->clear, "\x1b[H\x1b[2J");
    EXPECT_EQ(got->el, std::nullopt);
    expect_same(got, library_entry("cut"), "cut");
}

TEST_F(TerminfoLikeTheLibrary, DescriptionsOfItsOwn) {
    if (!have_tic()) GTEST_SKIP() << "tic is needed";
    TerminfoFolder folder;
    ASSERT_TRUE(folder.compile(
        "gen|a line of no known kind,\n\tgn, cols#80,\n"
        "hard|a printer,\n\thc, cols#132,\n"
        "cond|conditions in the cursor address,\n"
        "\tcup=\\E[%?%p1%{9}%>%t%p1%d%e0%p1%d%;;%i%p2%03dH, hpa=%p1%'0'%+%c, ech=\\E[%p1%Pa%ga%ga%*%dX,\n"
        "\tcolors#0x1000000, rep=%p1%c%p1%c\\E[%p2%{2}%-%db, Ss=\\E[%p1%#o q, el=\\E[K$<5/>,\n"
        "\tuse=xterm-256color,\n"
        "cancel|cancelled capabilities,\n\tcup@, smcup@, Ss@, use=tmux-256color,\n"));
    ::setenv("TERMINFO", folder.path().c_str(), 1);
    for (const char* name : {"cond", "cancel"}) {
        const auto got = read_terminfo(name);
        ASSERT_TRUE(got.has_value()) << name;
        expect_same(got, library_entry(name), name);
    }
    EXPECT_EQ(read_terminfo("cond")->colours, 0x1000000);
    // The library refuses a generic or a hard-copy entry as it refuses a name it does not know; the
    // program tells them apart.
    for (const char* name : {"gen", "hard"}) EXPECT_EQ(library_entry(name), std::nullopt) << name;
    ASSERT_TRUE(read_terminfo("gen") && read_terminfo("hard"));
    EXPECT_TRUE(read_terminfo("gen")->generic);
    EXPECT_TRUE(read_terminfo("hard")->hardcopy);
    EXPECT_EQ(read_terminfo("no-such-entry"), std::nullopt);
}

TEST(TerminfoLikeTheLibraryParams, IntegerForms) {
    for (const Form& f : kForms) {
        const char* e = tparm(f.cap, f.p1, f.p2, 0L, 0L, 0L, 0L, 0L, 0L, 0L);
        ASSERT_NE(e, nullptr) << f.cap;
        EXPECT_EQ(expand_parameters(f.cap, {f.p1, f.p2}), std::string(e)) << f.cap;
    }
}

} // namespace
} // namespace torvex::testing
