#include "terminal/posix/terminfo_db.h"

#include <dlfcn.h>
#include <string_view>
#include <unistd.h>

namespace torvex {

namespace {

// The terminal database library is opened when the program starts on a terminal, not linked: the
// program then builds anywhere (a cross build has no such library for its target) and still reads
// the database wherever the system has one, which every Linux and macOS system has. Only the few
// entry points below are used; their types are the library's own.
struct Library {
    int (*setupterm)(const char*, int, int*) = nullptr;
    int (*tigetflag)(const char*) = nullptr;
    int (*tigetnum)(const char*) = nullptr;
    char* (*tigetstr)(const char*) = nullptr;
    char* (*tparm)(const char*, ...) = nullptr;
    int (*del_curterm)(void*) = nullptr;
    void** cur_term = nullptr;
};

template <typename F>
bool find(void* handle, const char* name, F& fn) {
    fn = reinterpret_cast<F>(::dlsym(handle, name));
    return fn != nullptr;
}

std::optional<Library> open_library() {
    static constexpr const char* kNames[] = {
        "libtinfo.so.6", "libtinfow.so.6", "libncursesw.so.6", "libncurses.so.6", "libtinfo.so.5",
        "libncurses.so.5", "libncurses.dylib", "libncurses.5.4.dylib"};
    for (const char* name : kNames) {
        void* handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (!handle) continue;
        Library lib;
        if (find(handle, "setupterm", lib.setupterm) && find(handle, "tigetflag", lib.tigetflag) &&
            find(handle, "tigetnum", lib.tigetnum) && find(handle, "tigetstr", lib.tigetstr) &&
            find(handle, "tparm", lib.tparm) && find(handle, "del_curterm", lib.del_curterm) &&
            find(handle, "cur_term", lib.cur_term)) {
            return lib; // kept open for the rest of the run
        }
        ::dlclose(handle);
    }
    return std::nullopt;
}

// Padding ("$<5>", "$<50/*>") only matters for real serial lines without flow control.
std::string without_padding(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '<') {
            const std::size_t end = s.find('>', i);
            if (end != std::string_view::npos) {
                i = end;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

class Reader {
public:
    explicit Reader(const Library& lib) : lib_(lib) {}

    std::optional<std::string> string_cap(const char* name) const {
        const char* s = raw(name);
        if (!s) return std::nullopt;
        return without_padding(s);
    }

    std::optional<std::string> expanded(const char* name, long p1, long p2 = 0) const {
        const char* s = raw(name);
        if (!s) return std::nullopt;
        const char* e = lib_.tparm(s, p1, p2, 0L, 0L, 0L, 0L, 0L, 0L, 0L);
        if (!e) return std::nullopt;
        return without_padding(e);
    }

private:
    // The library answers (char*)-1 for a name that is not a string capability.
    const char* raw(const char* name) const {
        const char* s = lib_.tigetstr(name);
        return s == nullptr || s == reinterpret_cast<const char*>(-1) ? nullptr : s;
    }

    const Library& lib_;
};

} // namespace

std::optional<TerminfoEntry> read_terminfo(const char* term) {
    static const std::optional<Library> lib = open_library();
    if (!lib || term == nullptr) return std::nullopt;
    int err = 0;
    if (lib->setupterm(term, STDOUT_FILENO, &err) != 0) return std::nullopt; // the library's OK
    const Reader r(*lib);
    TerminfoEntry e;
    e.hardcopy = lib->tigetflag("hc") > 0;
    e.bce = lib->tigetflag("bce") > 0;
    e.colours = lib->tigetnum("colors");
    if (e.colours < 0) e.colours = -1;
    e.cup_12_40 = r.expanded("cup", 11, 39);
    e.cup_1_1 = r.expanded("cup", 0, 0);
    e.hpa_40 = r.expanded("hpa", 39);
    e.ech_5 = r.expanded("ech", 5);
    e.el = r.string_cap("el");
    e.clear = r.string_cap("clear");
    e.smcup = r.string_cap("smcup");
    e.rmcup = r.string_cap("rmcup");
    e.civis = r.string_cap("civis");
    e.ss_2 = r.expanded("Ss", 2);
    e.blink = r.string_cap("blink");
    e.rep_x_5 = r.expanded("rep", 'x', 5);
    lib->del_curterm(*lib->cur_term);
    return e;
}

} // namespace torvex
