// The terminal database's reader and its parameter evaluator on any bytes: an entry's bytes read as a
// compiled entry and everything the display takes from it expanded; a capability string expanded
// with nine parameters of any long. Nothing may crash or overflow (the sanitizers watch), a result
// never exceeds the size asked for, and the same input always gives the same result.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "terminal/posix/terminfo_db.h"
#include "terminal/posix/terminfo_file.h"
#include "terminal/posix/terminfo_params.h"

namespace {

using namespace torvex;

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz_terminfo: %s\n", what);
    std::abort();
}

void entry_mode(const std::string& bytes) {
    const auto e = CompiledEntry::parse(bytes);
    if (!e) return;
    for (std::size_t i = 0; i < 160; ++i) {
        if (const auto s = e->string(i)) {
            check(s->size() < bytes.size(), "a string longer than its entry");
            check(s->find('\0') == std::string_view::npos, "a string holding its NUL");
        }
    }
    (void)terminfo_entry_of(*e);
}

void params_mode(FuzzedDataProvider& in) {
    TermParams params{};
    for (long& p : params) p = in.ConsumeIntegral<long>();
    const std::size_t max_size = in.ConsumeIntegralInRange<std::size_t>(0, 4096);
    const std::string cap = in.ConsumeRemainingBytesAsString();
    const auto once = expand_parameters(cap, params, max_size);
    if (once) check(once->size() <= max_size, "a result beyond the size asked for");
    check(expand_parameters(cap, params, max_size) == once, "the same string expanded two ways");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    if (in.ConsumeBool()) {
        entry_mode(in.ConsumeRemainingBytesAsString());
    } else {
        params_mode(in);
    }
    return 0;
}
