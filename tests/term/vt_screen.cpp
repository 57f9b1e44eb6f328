// The program's output read back by libvterm, a terminal emulator of its own (vt_screen.h).
#include "term/vt_screen.h"

#include <vterm.h>

#include "text/cp437.h"

namespace torvex::testing {

namespace {

VTermScreenCallbacks make_callbacks(int (*prop)(VTermProp, VTermValue*, void*), int (*bell)(void*)) {
    VTermScreenCallbacks cb{};
    cb.settermprop = prop;
    cb.bell = bell;
    return cb;
}

int settermprop_thunk(VTermProp prop, VTermValue* val, void* user);
int bell_thunk(void* user);

const VTermScreenCallbacks kCallbacks = make_callbacks(settermprop_thunk, bell_thunk);

} // namespace

struct VtAccess {
    static int prop(VtScreen& s, VTermProp prop, const VTermValue& v) {
        switch (prop) {
        case VTERM_PROP_CURSORVISIBLE: s.cursor_visible_ = v.boolean; break;
        case VTERM_PROP_CURSORBLINK: s.cursor_blink_ = v.boolean; break;
        case VTERM_PROP_CURSORSHAPE: s.cursor_shape_ = v.number; break;
        case VTERM_PROP_ALTSCREEN: s.alt_screen_ = v.boolean; break;
        default: break;
        }
        return 1;
    }
    static int bell(VtScreen& s) {
        ++s.bells_;
        return 1;
    }
};

namespace {
int settermprop_thunk(VTermProp prop, VTermValue* val, void* user) {
    return VtAccess::prop(*static_cast<VtScreen*>(user), prop, *val);
}
int bell_thunk(void* user) { return VtAccess::bell(*static_cast<VtScreen*>(user)); }
} // namespace

VtScreen::VtScreen(int rows, int cols, bool utf8) : rows_(rows), cols_(cols), latin1_(!utf8) {
    vt_ = vterm_new(rows, cols);
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_set_callbacks(screen_, &kCallbacks, this);
    vterm_screen_reset(screen_, 1);
}

VtScreen::~VtScreen() { vterm_free(vt_); }

void VtScreen::feed(std::string_view bytes) {
    if (!latin1_) {
        vterm_input_write(vt_, bytes.data(), bytes.size());
        return;
    }
    std::string utf8;
    for (char c : bytes) append_utf8_char(utf8, static_cast<unsigned char>(c));
    vterm_input_write(vt_, utf8.data(), utf8.size());
}

void VtScreen::resize(int rows, int cols) {
    rows_ = rows;
    cols_ = cols;
    vterm_set_size(vt_, rows, cols);
}

namespace {
VTermScreenCell cell_at(VTermScreen* screen, int row, int col) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen, VTermPos{row - 1, col - 1}, &cell);
    return cell;
}
} // namespace

std::string VtScreen::text_at(int row, int col) const {
    const VTermScreenCell cell = cell_at(screen_, row, col);
    std::string s;
    if (cell.chars[0] == 0) return " ";
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i)
        append_utf8_char(s, static_cast<char32_t>(cell.chars[i]));
    return s;
}

std::string VtScreen::row(int row) const {
    std::string s;
    for (int col = 1; col <= cols_; ++col) s += text_at(row, col);
    return s;
}

namespace {
Colour to_colour(VTermScreen* screen, VTermColor c) {
    Colour out;
    if (VTERM_COLOR_IS_INDEXED(&c)) out.index = c.indexed.idx;
    vterm_screen_convert_color_to_rgb(screen, &c);
    out.r = c.rgb.red;
    out.g = c.rgb.green;
    out.b = c.rgb.blue;
    return out;
}
} // namespace

Colour VtScreen::fg(int row, int col) const {
    const VTermScreenCell cell = cell_at(screen_, row, col);
    return to_colour(screen_, cell.fg);
}

Colour VtScreen::bg(int row, int col) const {
    const VTermScreenCell cell = cell_at(screen_, row, col);
    return to_colour(screen_, cell.bg);
}

bool VtScreen::blink(int row, int col) const {
    const VTermScreenCell cell = cell_at(screen_, row, col);
    return cell.attrs.blink != 0;
}

int VtScreen::cursor_row() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.row + 1;
}

int VtScreen::cursor_col() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.col + 1;
}

} // namespace torvex::testing
