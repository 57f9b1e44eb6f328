#pragma once
// A terminal database folder of the test's own, removed at the end: descriptions compiled into it
// with tic, and files of every other kind put where an entry would be.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace torvex::testing {

inline bool have_tic() { return std::system("tic -V >/dev/null 2>&1") == 0; }

class TerminfoFolder {
public:
    TerminfoFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "terminfo-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) != nullptr) path_ = tmpl;
    }
    ~TerminfoFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TerminfoFolder(const TerminfoFolder&) = delete;
    TerminfoFolder& operator=(const TerminfoFolder&) = delete;

    const std::string& path() const { return path_; }

    // Compiles source (with the extended names) into the folder, or into its subfolder; whether tic
    // took it.
    bool compile(std::string_view source, const std::string& subfolder = {}) const {
        const std::string src = path_ + "/source.ti";
        const std::string into = subfolder.empty() ? path_ : path_ + "/" + subfolder;
        std::filesystem::create_directories(into);
        std::ofstream(src) << source;
        const std::string cmd = "tic -x -o '" + into + "' '" + src + "' >/dev/null 2>&1";
        return std::system(cmd.c_str()) == 0;
    }

    // Where the entry name stands in the letter layout, its folder made.
    std::string place_of(std::string_view name) const {
        const std::string dir = path_ + "/" + std::string(1, name[0]);
        std::filesystem::create_directories(dir);
        return dir + "/" + std::string(name);
    }

    void write(std::string_view name, std::string_view bytes) const {
        std::ofstream(place_of(name), std::ios::binary) << bytes;
    }

private:
    std::string path_;
};

// The bytes of a file, empty when it cannot be read.
inline std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A compiled entry in the legacy format, made by hand: its names, no flags or numbers, the offsets of
// its strings (-1: absent) and their table as given, so that the table may be anything a crafted
// file holds.
inline std::string legacy_entry(std::string_view names, const std::vector<int>& offsets,
                                std::string_view table) {
    std::string e;
    auto s16 = [&e](std::size_t v) {
        e += static_cast<char>(v & 0xFF);
        e += static_cast<char>((v >> 8) & 0xFF);
    };
    for (const std::size_t v :
         {std::size_t{0432}, names.size() + 1, std::size_t{0}, std::size_t{0}, offsets.size(), table.size()})
        s16(v);
    e += names;
    e += '\0';
    if (e.size() % 2) e += '\0';
    for (const int o : offsets) s16(static_cast<std::size_t>(o) & 0xFFFF);
    e += table;
    return e;
}

} // namespace torvex::testing
