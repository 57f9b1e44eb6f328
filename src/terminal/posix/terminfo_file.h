#pragma once
// Compiled terminal descriptions: finding the file for a name along the database's search path, and
// reading its capabilities. The file is untrusted input: only a regular file of bounded size is
// opened, never waited on, and every count and offset in it is checked against its size. An entry
// keeps the file's bytes once and its strings as places in them, so that what it costs is bounded
// by the file's size however many capabilities point at the same bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvex {

// The capabilities of one compiled entry, standard and extended (absent and cancelled ones alike
// left out, and so is a string that runs to the end of its table without its NUL).
class CompiledEntry {
public:
    // The entry in bytes (the legacy format or the one with 32-bit numbers, with or without the
    // extended section); nullopt when they are not one.
    static std::optional<CompiledEntry> parse(std::string_view bytes);

    // The standard capabilities by their place in the format's fixed order.
    bool flag(std::size_t index) const;
    int number(std::size_t index) const; // -1: absent
    std::optional<std::string_view> string(std::size_t index) const;
    // The extended string capability of that name.
    std::optional<std::string_view> extended_string(std::string_view name) const;

private:
    // A string as its place in bytes_; size kNone: absent.
    struct Span {
        std::uint32_t at = 0;
        std::uint32_t size = kNone;
        static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    };
    struct Named {
        Span name;
        Span value;
    };
    std::optional<std::string_view> text(Span s) const;

    std::string bytes_;
    std::vector<std::int8_t> flags_;
    std::vector<int> numbers_;
    std::vector<Span> strings_;
    std::vector<Named> extended_strings_;

    friend class EntryParser;
};

// The standard places of the capabilities the program reads.
namespace cap {
inline constexpr std::size_t kGenericType = 6, kHardCopy = 7, kBackColourErase = 28; // flags
inline constexpr std::size_t kMaxColours = 13;                                       // numbers
inline constexpr std::size_t kClearScreen = 5, kClrEol = 6, kColumnAddress = 8, kCursorAddress = 10,
                             kCursorInvisible = 13, kEnterBlinkMode = 26, kEnterCaMode = 28, kEraseChars = 37,
                             kExitCaMode = 40, kRepeatChar = 121; // strings
inline constexpr std::size_t kEnterAltCharset = 25, kExitAltCharset = 38, kAltCharsetPairs = 146,
                             kEnableAltCharset = 155; // strings
} // namespace cap

// The folders searched for an entry, in order: TERMINFO, ~/.terminfo, each of TERMINFO_DIRS (an
// empty one standing for the system's folders), then the system's folders. A program running with
// another user's rights takes none from the environment. Each argument may be null.
std::vector<std::string> terminfo_folders(const char* terminfo, const char* home, const char* terminfo_dirs,
                                          bool trust_environment);

// The largest entry the format allows; the rest of a longer file is not read.
inline constexpr std::size_t kMaxEntrySize = 32768;

// The entry for name in the first folder that holds a readable one, under its first letter or that
// letter's two hexadecimal digits. Names with a '/' or that are "." or ".." are never looked up.
std::optional<CompiledEntry> find_compiled_entry(std::string_view name,
                                                 const std::vector<std::string>& folders);

// The bytes of the regular file at path, at most max_size of them; nullopt for anything else (a
// FIFO, a device, a folder, a file that cannot be read).
std::optional<std::string> read_regular_file(const std::string& path, std::size_t max_size);

} // namespace torvex
