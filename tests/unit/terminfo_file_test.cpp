// Finding and reading compiled terminal descriptions: the search path, both folder layouts, and
// files that are not entries, are not files, or are damaged.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/stat.h>

#include "support/terminfo_folder.h"
#include "terminal/posix/terminfo_db.h"
#include "terminal/posix/terminfo_file.h"

namespace torvex::testing {
namespace {

TEST(TerminfoFolders, SearchOrder) {
    using V = std::vector<std::string>;
    const V system = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"};
    EXPECT_EQ(terminfo_folders(nullptr, nullptr, nullptr, true), system);
    EXPECT_EQ(terminfo_folders("/t", "/h", "/a:/b", true),
              (V{"/t", "/h/.terminfo", "/a", "/b", "/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}));
    // An empty element stands for the system's folders, in its place.
    EXPECT_EQ(terminfo_folders(nullptr, "", "/a::/b", true),
              (V{"/a", "/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo", "/b"}));
    EXPECT_EQ(terminfo_folders("", nullptr, ":", true), system);
    EXPECT_EQ(terminfo_folders("/t", "/h", "/a", false), system) << "running with another user's rights";
}

// Two folders, each with its own entry for the same name.
class TerminfoFiles : public ::testing::Test {
protected:
    void SetUp() override {
        if (!have_tic()) GTEST_SKIP() << "tic is needed";
        ASSERT_TRUE(first_.compile("same|first,\n\tcolors#8, cup=\\E[%i%p1%d;%p2%dH,\n"));
        ASSERT_TRUE(second_.compile("same|second,\n\tcolors#256, cup=\\E[%i%p1%d;%p2%dH,\n"
                                    "other|only here,\n\tcolors#16,\n"));
    }
    int colours_of(std::string_view name) const {
        const auto e = find_compiled_entry(name, {first_.path(), second_.path()});
        return e ? e->number(cap::kMaxColours) : -100;
    }

    TerminfoFolder first_, second_;
};

TEST_F(TerminfoFiles, FirstFolderThatHoldsTheNameWins) {
    EXPECT_EQ(colours_of("same"), 8);
    EXPECT_EQ(colours_of("other"), 16);
    EXPECT_EQ(colours_of("none"), -100);
    // The layout of folders named by the first letter's code.
    std::filesystem::create_directories(first_.path() + "/6f");
    std::filesystem::copy_file(second_.path() + "/o/other", first_.path() + "/6f/other");
    std::filesystem::remove(second_.path() + "/o/other");
    EXPECT_EQ(colours_of("other"), 16);
}

TEST_F(TerminfoFiles, NamesThatLeaveTheFolderAreNotLookedUp) {
    std::filesystem::create_directories(first_.path() + "/s/x");
    std::filesystem::copy_file(first_.path() + "/s/same", first_.path() + "/s/x/same");
    for (const char* name : {"s/x/same", "../s/same", ".", "..", ""})
        EXPECT_EQ(colours_of(name), -100) << name;
}

// What is not a readable entry is passed over, without waiting, for the next folder's entry.
TEST_F(TerminfoFiles, WhatIsNotAnEntryIsPassedOver) {
    const std::string entry = file_bytes(first_.path() + "/s/same");
    ASSERT_GT(entry.size(), 40u);
    const std::string place = first_.path() + "/s/same";
    using Make = void (*)(const std::string& place, const std::string& entry);
    const std::pair<const char*, Make> kinds[] = {
        {"FIFO", [](const std::string& p, const std::string&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"link to a device",
         [](const std::string& p, const std::string&) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"folder", [](const std::string& p, const std::string&) { std::filesystem::create_directory(p); }},
        {"empty", [](const std::string& p, const std::string&) { std::ofstream(p).flush(); }},
        {"garbage", [](const std::string& p,
                       const std::string&) { std::ofstream(p) << "\x1a\x01 not an entry at all"; }},
        {"truncated",
         [](const std::string& p, const std::string& e) { std::ofstream(p) << e.substr(0, 30); }},
        {"other magic",
         [](const std::string& p, const std::string& e) { std::ofstream(p) << "\x1e\x03" << e.substr(2); }},
    };
    for (const auto& [kind, make] : kinds) {
        std::filesystem::remove_all(place);
        make(place, entry);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(colours_of("same"), 256) << kind;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << kind << ": waited";
    }
}

// Every prefix of real entries, and each of their bytes changed, is read as an entry or as none,
// never beyond its end (the sanitizer build watches).
TEST(TerminfoEntryBytes, DamagedEntriesAreReadWithinTheirBytes) {
    for (const char* path : {"/lib/terminfo/x/xterm-256color", "/usr/share/terminfo/x/xterm-256color",
                             "/lib/terminfo/v/vt100", "/usr/share/terminfo/v/vt100"}) {
        const std::string bytes = file_bytes(path);
        if (bytes.empty()) continue;
        const auto whole = CompiledEntry::parse(bytes);
        ASSERT_TRUE(whole.has_value()) << path;
        EXPECT_EQ(whole->string(cap::kCursorAddress).value_or("").substr(0, 16), "\x1b[%i%p1%d;%p2%dH")
            << path;
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            const auto cut = CompiledEntry::parse(std::string_view(bytes).substr(0, n));
            if (cut) (void)terminfo_entry_of(*cut);
        }
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            for (const char v : {'\x00', '\x7f', '\x80', '\xff'}) {
                std::string changed = bytes;
                changed[i] = v;
                if (const auto e = CompiledEntry::parse(changed)) (void)terminfo_entry_of(*e);
            }
        }
    }
}

// A string that runs to the end of its table without its NUL is absent; the others stand.
TEST(TerminfoEntryBytes, AStringWithoutItsNulIsAbsent) {
    std::vector<int> offsets(11, -1);
    offsets[cap::kClearScreen] = 0;
    offsets[cap::kClrEol] = 8;
    offsets[cap::kCursorAddress] = 10;
    const auto e =
        CompiledEntry::parse(legacy_entry("cut|a cut table", offsets, std::string("\x1b[H\x1b[2J\0ABC", 11)));
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->string(cap::kClearScreen), "\x1b[H\x1b[2J");
    EXPECT_EQ(e->string(cap::kClrEol), std::nullopt);
    EXPECT_EQ(e->string(cap::kCursorAddress), std::nullopt);
}

TEST(TerminfoEntryBytes, ReadsBothNumberWidthsAndTheExtendedNames) {
    if (!have_tic()) GTEST_SKIP() << "tic is needed";
    TerminfoFolder f;
    ASSERT_TRUE(f.compile("narrow|sixteen-bit numbers,\n\tcolors#8, Xy=ab, Ss=\\E[%p1%d q,\n"
                          "wide|thirty-two-bit numbers,\n\tcolors#0x1000000, Xy@, Zz=cd, use=narrow,\n"));
    const auto narrow = CompiledEntry::parse(file_bytes(f.path() + "/n/narrow"));
    const auto wide = CompiledEntry::parse(file_bytes(f.path() + "/w/wide"));
    ASSERT_TRUE(narrow && wide);
    EXPECT_EQ(narrow->number(cap::kMaxColours), 8);
    EXPECT_EQ(wide->number(cap::kMaxColours), 0x1000000);
    EXPECT_EQ(narrow->extended_string("Ss"), "\x1b[%p1%d q");
    EXPECT_EQ(narrow->extended_string("Xy"), "ab");
    EXPECT_EQ(wide->extended_string("Ss"), "\x1b[%p1%d q");
    EXPECT_EQ(wide->extended_string("Xy"), std::nullopt) << "cancelled";
    EXPECT_EQ(wide->extended_string("Zz"), "cd");
    EXPECT_EQ(wide->string(cap::kCursorAddress), std::nullopt);
}

} // namespace
} // namespace torvex::testing
