// Random key streams through the entry line's editor: every kind of key, and typed-ahead batches.
// After every step the line stays within its limit and the cursor inside the line; a bell leaves
// both as they were.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/line_editor.h"
#include "fuzz_bytes.h"

namespace {

using torvex::EditAction;
using torvex::EditEffect;
using torvex::EditorState;
using torvex::Key;

void require(bool ok) {
    if (!ok) std::abort();
}

void check_step(const EditorState& before, const EditorState& after, const EditEffect& e) {
    require(after.line.size() <= torvex::kMaxLine);
    require(after.cursor <= after.line.size());
    require(e.bells == 0 || e.bells == 1);
    if (e.bells == 1) { // a refused insertion or a bell key leaves line and cursor as they were
        require(after.line == before.line && after.cursor == before.cursor);
    }
    if (e.action == EditAction::Enter || e.action == EditAction::Interrupt) require(!after.insert);
}

char insertable(std::uint8_t c) {
    // Control codes that are editing keys become the printable character 64 places up.
    return static_cast<char>(torvex::is_insertable(Key::ch(c)) ? c : (c | 0x40));
}

EditEffect step(EditorState& s, Bytes& in) {
    const std::uint8_t op = in.next();
    switch (op % 8) {
    case 0:
    case 1:
    case 2: {
        const std::uint8_t c = in.next();
        return torvex::apply_key(s, c == 0 ? Key::ignored() : Key::ch(c));
    }
    case 3: return torvex::apply_key(s, Key::scan(in.next()));
    case 4: return torvex::apply_key(s, Key::brk());
    case 5: return torvex::apply_key(s, Key::ignored());
    case 6: return torvex::apply_key(s, Key::end(in.next()));
    default: {
        std::string batch(in.next() % (torvex::kMaxBatch + 1), ' ');
        for (char& c : batch) c = insertable(in.next());
        return torvex::insert_batch(s, batch);
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in{data, size};
    // Start from any valid state, so that a full line is reached without a long stream.
    EditorState s;
    const std::size_t length = in.next();
    for (std::size_t i = 0; i < length; ++i) s.line.push_back("ab1 ,.Z9\xe8-"[i % 10]);
    s.cursor = in.next() % (length + 1);
    s.insert = (in.next() & 1) != 0;
    while (!in.empty()) {
        const EditorState before = s;
        const EditEffect e = step(s, in);
        check_step(before, s, e);
    }
    return 0;
}
