// Compiled terminal descriptions, found along the search path and read as untrusted input (terminfo_file.h).
#include "terminal/posix/terminfo_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace torvex {

namespace {

constexpr int kLegacyMagic = 0432;
constexpr int kWideNumberMagic = 01036;
// A cancelled capability (-2) reads as absent, as an absent one (-1) does.
constexpr int kAbsent = -1;

// Reads the format's little-endian integers, each checked against the end of the bytes.
class Cursor {
public:
    explicit Cursor(std::string_view bytes, std::size_t at = 0) : bytes_(bytes), at_(at) {}

    bool has(std::size_t n) const { return at_ <= bytes_.size() && bytes_.size() - at_ >= n; }
    std::size_t at() const { return at_; }
    void skip(std::size_t n) { at_ += n; }
    void align() { at_ += at_ & 1; }
    int s16() {
        const auto lo = static_cast<unsigned char>(bytes_[at_]);
        const auto hi = static_cast<unsigned char>(bytes_[at_ + 1]);
        at_ += 2;
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | hi << 8));
    }
    int s32() {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = v << 8 | static_cast<unsigned char>(bytes_[at_ + static_cast<std::size_t>(i)]);
        at_ += 4;
        return static_cast<std::int32_t>(v);
    }
    int number(bool wide) { return wide ? s32() : s16(); }

private:
    std::string_view bytes_;
    std::size_t at_;
};

// Where the string at offset in the table that begins at table_at in the bytes lies, without its NUL;
// nullopt for an absent one, an offset outside the table, or a string that runs to the table's end
// without its NUL (the database's own library reads that as absent too).
std::optional<std::pair<std::size_t, std::size_t>> string_at(std::string_view table, std::size_t table_at,
                                                             int offset) {
    if (offset < 0 || static_cast<std::size_t>(offset) >= table.size()) return std::nullopt;
    const std::size_t nul = table.find('\0', static_cast<std::size_t>(offset));
    if (nul == std::string_view::npos) return std::nullopt;
    return std::pair{table_at + static_cast<std::size_t>(offset), nul - static_cast<std::size_t>(offset)};
}

} // namespace

class EntryParser {
public:
    static std::optional<CompiledEntry> parse(std::string_view bytes) {
        Cursor c(bytes);
        if (!c.has(12)) return std::nullopt;
        const int magic = c.s16();
        if (magic != kLegacyMagic && magic != kWideNumberMagic) return std::nullopt;
        const bool wide = magic == kWideNumberMagic;
        const int names = c.s16(), flags = c.s16(), numbers = c.s16(), strings = c.s16(), table = c.s16();
        if (names < 0 || flags < 0 || numbers < 0 || strings < 0 || table < 0) return std::nullopt;
        CompiledEntry e;
        if (!c.has(static_cast<std::size_t>(names) + static_cast<std::size_t>(flags))) return std::nullopt;
        e.bytes_ = bytes;
        c.skip(static_cast<std::size_t>(names));
        read_flags(bytes, c, flags, e.flags_);
        c.align();
        const std::size_t width = wide ? 4 : 2;
        const auto offsets = static_cast<std::size_t>(strings);
        if (!c.has(static_cast<std::size_t>(numbers) * width + offsets * 2 + static_cast<std::size_t>(table)))
            return std::nullopt;
        for (int i = 0; i < numbers; ++i) e.numbers_.push_back(std::max(c.number(wide), kAbsent));
        Cursor offs(bytes, c.at());
        c.skip(offsets * 2);
        const std::size_t strtab_at = c.at();
        const std::string_view strtab = bytes.substr(strtab_at, static_cast<std::size_t>(table));
        c.skip(static_cast<std::size_t>(table));
        e.strings_.reserve(offsets);
        for (std::size_t i = 0; i < offsets; ++i)
            e.strings_.push_back(span(string_at(strtab, strtab_at, offs.s16())));
        c.align();
        read_extended(bytes, c, wide, e);
        return e;
    }

private:
    using Place = std::optional<std::pair<std::size_t, std::size_t>>;
    static CompiledEntry::Span span(const Place& p) {
        if (!p) return {};
        return {static_cast<std::uint32_t>(p->first), static_cast<std::uint32_t>(p->second)};
    }

    static void read_flags(std::string_view bytes, Cursor& c, int count, std::vector<std::int8_t>& out) {
        for (int i = 0; i < count; ++i) out.push_back(bytes[c.at() + static_cast<std::size_t>(i)] == 1);
        c.skip(static_cast<std::size_t>(count));
    }

    // The extended section: only its strings are kept, with their names. One that does not fit the
    // file is left out whole.
    static void read_extended(std::string_view bytes, Cursor c, bool wide, CompiledEntry& e) {
        if (!c.has(10)) return;
        const int flags = c.s16(), numbers = c.s16(), strings = c.s16();
        c.s16(); // the count of values and names in its table: the offsets say as much
        const int table = c.s16();
        if (flags < 0 || numbers < 0 || strings < 0 || table < 0) return;
        const auto nf = static_cast<std::size_t>(flags), nn = static_cast<std::size_t>(numbers),
                   ns = static_cast<std::size_t>(strings);
        if (!c.has(nf)) return;
        c.skip(nf);
        c.align();
        const std::size_t width = wide ? 4 : 2;
        const std::size_t offsets = ns + nf + nn + ns; // the values, then every name
        if (!c.has(nn * width + offsets * 2 + static_cast<std::size_t>(table))) return;
        c.skip(nn * width);
        Cursor offs(bytes, c.at());
        const std::size_t strtab_at = c.at() + offsets * 2;
        const std::string_view strtab = bytes.substr(strtab_at, static_cast<std::size_t>(table));
        std::vector<Place> values;
        values.reserve(ns);
        std::size_t names_from = 0; // the names follow the last value
        for (std::size_t i = 0; i < ns; ++i) {
            values.push_back(string_at(strtab, strtab_at, offs.s16()));
            if (values.back())
                names_from =
                    std::max(names_from, values.back()->first - strtab_at + values.back()->second + 1);
        }
        if (names_from > strtab.size()) return;
        const std::string_view name_table = strtab.substr(names_from);
        offs.skip((nf + nn) * 2); // the names of the flags and numbers
        for (std::size_t i = 0; i < ns; ++i) {
            const Place name = string_at(name_table, strtab_at + names_from, offs.s16());
            if (name && values[i]) e.extended_strings_.push_back({span(name), span(values[i])});
        }
    }
};

std::optional<CompiledEntry> CompiledEntry::parse(std::string_view bytes) {
    return EntryParser::parse(bytes);
}

bool CompiledEntry::flag(std::size_t index) const { return index < flags_.size() && flags_[index] != 0; }

int CompiledEntry::number(std::size_t index) const {
    return index < numbers_.size() ? numbers_[index] : kAbsent;
}

std::optional<std::string_view> CompiledEntry::text(Span s) const {
    if (s.size == Span::kNone) return std::nullopt;
    return std::string_view(bytes_).substr(s.at, s.size);
}

std::optional<std::string_view> CompiledEntry::string(std::size_t index) const {
    if (index >= strings_.size()) return std::nullopt;
    return text(strings_[index]);
}

std::optional<std::string_view> CompiledEntry::extended_string(std::string_view name) const {
    for (const Named& n : extended_strings_)
        if (text(n.name) == name) return text(n.value);
    return std::nullopt;
}

std::vector<std::string> terminfo_folders(const char* terminfo, const char* home, const char* terminfo_dirs,
                                          bool trust_environment) {
    static constexpr const char* kSystem[] = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"};
    std::vector<std::string> out;
    auto add = [&out](std::string_view dir) {
        if (dir.empty()) return;
        for (const std::string& d : out)
            if (d == dir) return;
        out.emplace_back(dir);
    };
    if (trust_environment) {
        if (terminfo) add(terminfo);
        if (home && *home) add(std::string(home) + "/.terminfo");
        if (terminfo_dirs) {
            std::string_view list = terminfo_dirs;
            while (true) {
                const std::size_t colon = list.find(':');
                const std::string_view dir = list.substr(0, colon);
                if (dir.empty()) {
                    for (const char* s : kSystem) add(s);
                } else {
                    add(dir);
                }
                if (colon == std::string_view::npos) break;
                list.remove_prefix(colon + 1);
            }
        }
    }
    for (const char* s : kSystem) add(s);
    return out;
}

std::optional<std::string> read_regular_file(const std::string& path, std::size_t max_size) {
    // The kind is asked before the open (opening a device can have effects of its own) and again
    // after it (the file may have been replaced in between); O_NONBLOCK keeps a FIFO from blocking.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> out;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        std::string bytes(max_size, '\0');
        std::size_t got = 0;
        while (got < max_size) {
            const ssize_t n = ::read(fd, bytes.data() + got, max_size - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            if (n == 0) {
                bytes.resize(got);
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        if (got == bytes.size()) out = std::move(bytes); // read to its end, or to max_size
    }
    ::close(fd);
    return out;
}

std::optional<CompiledEntry> find_compiled_entry(std::string_view name,
                                                 const std::vector<std::string>& folders) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos || name.size() > 255)
        return std::nullopt;
    static constexpr char kHex[] = "0123456789abcdef";
    const auto first = static_cast<unsigned char>(name[0]);
    const std::string letter(1, name[0]);
    const std::string hex{kHex[first >> 4], kHex[first & 15]};
    for (const std::string& folder : folders) {
        for (const std::string* leaf : {&letter, &hex}) {
            const auto bytes =
                read_regular_file(folder + "/" + *leaf + "/" + std::string(name), kMaxEntrySize);
            if (!bytes) continue;
            if (auto entry = CompiledEntry::parse(*bytes)) return entry;
        }
    }
    return std::nullopt;
}

} // namespace torvex
