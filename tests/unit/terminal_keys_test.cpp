// The terminal keyboard on a real pseudo-terminal: raw mode taken and given back, bytes decoded
// into keys through the read path, the wait, the typed-ahead keys dropped, and a hang-up.
#include <gtest/gtest.h>

#include <chrono>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "terminal/posix/terminal_keys.h"
#include "terminal/posix/tty_state.h"

namespace torvex::testing {
namespace {

class Pty : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
        ::tcgetattr(slave_, &before_);
    }
    void TearDown() override {
        if (master_ >= 0) ::close(master_);
        ::close(slave_);
    }
    void type(std::string_view bytes) {
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    // The pty moves bytes asynchronously: wait (bounded) until the keyboard sees them.
    static bool eventually_waiting(TerminalKeys& keys) {
        for (int i = 0; i < 200; ++i) {
            if (keys.key_waiting()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    int master_ = -1, slave_ = -1;
    termios before_{};
};

TEST_F(Pty, RawModeTakenAndGivenBack) {
    {
        TerminalKeys keys(slave_);
        termios raw{};
        ::tcgetattr(slave_, &raw);
        EXPECT_FALSE(raw.c_lflag & (ECHO | ICANON | ISIG | IEXTEN));
        EXPECT_FALSE(raw.c_iflag & (IXON | ICRNL));
        EXPECT_FALSE(raw.c_oflag & OPOST);
        EXPECT_EQ(raw.c_cc[VMIN], 1);
        EXPECT_EQ(raw.c_cc[VTIME], 0);
    }
    // The keyboard's end gives nothing back: the end's one routine does, once.
    termios still{};
    ::tcgetattr(slave_, &still);
    EXPECT_FALSE(still.c_lflag & ICANON);
    give_back_terminal();
    termios after{};
    ::tcgetattr(slave_, &after);
    EXPECT_EQ(after.c_lflag, before_.c_lflag);
    EXPECT_EQ(after.c_iflag, before_.c_iflag);
    EXPECT_EQ(after.c_oflag, before_.c_oflag);
    EXPECT_EQ(after.c_cc[VMIN], before_.c_cc[VMIN]);
}

TEST_F(Pty, BytesBecomeKeysWhateverTheReadBoundaries) {
    TerminalKeys keys(slave_);
    type("a\x1b[Bz\x03\r");
    EXPECT_EQ(keys.read_key(-1), Key::ch('a'));
    EXPECT_EQ(keys.read_key(-1), Key::scan(scan::down));
    EXPECT_EQ(keys.read_key(-1), Key::ch('z'));
    EXPECT_EQ(keys.read_key(-1), Key::ch(3)) << "Ctrl+C is a character, not a signal";
    EXPECT_EQ(keys.read_key(-1), Key::ch(13)) << "Enter stays CR";
    // A sequence split over two reads, well inside the ESC delay, is still one key.
    type("\x1b");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    type("[A");
    EXPECT_EQ(keys.read_key(-1), Key::scan(scan::up));
    // A lone ESC is the Esc key once its delay has passed; the wait does not hang on it.
    type("\x1b");
    EXPECT_EQ(keys.read_key(-1), Key::ch(27));
}

TEST_F(Pty, TimeoutAndKeysWaiting) {
    TerminalKeys keys(slave_);
    EXPECT_EQ(keys.read_key(0), std::nullopt);
    EXPECT_EQ(keys.read_key(20), std::nullopt);
    EXPECT_FALSE(keys.key_waiting());
    type("q");
    EXPECT_TRUE(eventually_waiting(keys));
    EXPECT_EQ(keys.read_key(0), Key::ch('q'));
}

TEST_F(Pty, TypedAheadKeysAreDropped) {
    TerminalKeys keys(slave_);
    type("abc");
    ASSERT_TRUE(eventually_waiting(keys));
    keys.discard_typeahead();
    EXPECT_FALSE(keys.key_waiting());
    EXPECT_EQ(keys.read_key(0), std::nullopt);
    type("d");
    EXPECT_EQ(keys.read_key(-1), Key::ch('d'));
}

// Dropping the typed-ahead keys starts the decoding again, in the locale's set still (Latin-1 here).
TEST_F(Pty, LocalesSetOutlivesADrop) {
    TerminalKeys keys(slave_);
    ByteCharset latin1;
    for (int b = 0x80; b < 0x100; ++b) latin1.high[b - 0x80] = static_cast<char32_t>(b);
    keys.decode_bytes_as(latin1);
    type("\xE8");
    EXPECT_EQ(keys.read_key(-1), Key::ch(0x8A)); // è
    keys.discard_typeahead();
    type("\xE8");
    EXPECT_EQ(keys.read_key(-1), Key::ch(0x8A));
}

TEST_F(Pty, HangUpEndsTheKeysForGood) {
    TerminalKeys keys(slave_);
    ::close(master_);
    master_ = -1;
    EXPECT_EQ(keys.read_key(-1), Key::end(1));
    EXPECT_EQ(keys.read_key(-1), Key::end(1));
    EXPECT_TRUE(keys.key_waiting());
}

} // namespace
} // namespace torvex::testing
