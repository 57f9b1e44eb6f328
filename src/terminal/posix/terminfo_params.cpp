// The parameter language of terminal descriptions, integers only (terminfo_params.h).
#include "terminal/posix/terminfo_params.h"

#include <climits>

#include <cstdint>
#include <string_view>

namespace torvex {

namespace {

// The language's own stack holds twenty values of the terminal library's int; a push beyond them is
// lost and a pop of an empty stack gives 0, as descriptions have always been read.
class Stack {
public:
    void push(std::int32_t v) {
        if (size_ < values_.size()) values_[size_++] = v;
    }
    void push(bool v) { push(static_cast<std::int32_t>(v)); }
    std::int32_t pop() {
        if (size_ > 0) return values_[--size_];
        popped_empty_ = true;
        return 0;
    }
    // Whether a pop found the stack empty.
    bool popped_empty() const { return popped_empty_; }

private:
    std::array<std::int32_t, 20> values_{};
    std::size_t size_ = 0;
    bool popped_empty_ = false;
};

// Whether the string pushes a parameter anywhere (a "%%" is a literal, not a form).
bool pushes_parameters(std::string_view cap) {
    for (std::size_t i = 0; i + 1 < cap.size(); ++i) {
        if (cap[i] != '%') continue;
        if (cap[i + 1] == 'p') return true;
        ++i; // past the form's letter, "%%" included
    }
    return false;
}

// The parameters as the library's int holds them: each taken modulo 2^32.
std::array<std::int32_t, 9> as_ints(const TermParams& params) {
    std::array<std::int32_t, 9> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::int32_t>(params[i]);
    return out;
}

std::int32_t plus_one(std::int32_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) + 1u);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

class Expander {
public:
    Expander(std::string_view cap, const TermParams& params, std::size_t max_size)
        : cap_(cap), params_(as_ints(params)), max_size_(max_size), pushes_(pushes_parameters(cap)) {}

    std::optional<std::string> run() {
        while (at_ < cap_.size()) {
            const char c = cap_[at_++];
            if (c != '%') {
                out_ += c;
            } else if (!step()) {
                return std::nullopt;
            }
            if (out_.size() > max_size_) return std::nullopt;
        }
        // A string that takes its values without ever pushing a parameter is of the older form whose
        // parameters are guessed at: not evaluated.
        if (!pushes_ && stack_.popped_empty()) return std::nullopt;
        return std::move(out_);
    }

private:
    bool more() const { return at_ < cap_.size(); }
    char next() { return more() ? cap_[at_++] : '\0'; }

    // One form after a '%'; false for a form that is not evaluated.
    bool step() {
        if (!more()) return false;
        const char c = cap_[at_];
        if (c == ':' || c == '#' || c == ' ' || c == '.' || is_digit(c)) return formatted();
        ++at_;
        switch (c) {
        case '%': out_ += '%'; return true;
        case 'c': {
            // A NUL would end the string for the terminal's reader: it goes out as 0200.
            const auto ch = static_cast<char>(stack_.pop());
            out_ += ch == '\0' ? '\x80' : ch;
            return true;
        }
        case 'd':
        case 'o':
        case 'x':
        case 'X': --at_; return formatted();
        case 'p': {
            const char n = next();
            if (n < '1' || n > '9') return false;
            stack_.push(params_[static_cast<std::size_t>(n - '1')]);
            return true;
        }
        case 'P':
        case 'g': return variable(c == 'P');
        case '\'': {
            if (at_ + 1 >= cap_.size() || cap_[at_ + 1] != '\'') return false;
            stack_.push(static_cast<std::int32_t>(static_cast<unsigned char>(cap_[at_])));
            at_ += 2;
            return true;
        }
        case '{': return constant();
        case 'i':
            // Once a string, in the library's int.
            if (!incremented_) {
                params_[0] = plus_one(params_[0]);
                params_[1] = plus_one(params_[1]);
                incremented_ = true;
            }
            return true;
        case '?':
        case ';': return true;
        case 't':
            if (stack_.pop() == 0) skip(true);
            return true;
        case 'e': skip(false); return true;
        case '!': stack_.push(stack_.pop() == 0); return true;
        case '~': stack_.push(static_cast<std::int32_t>(~stack_.pop())); return true;
        default: return binary(c);
        }
    }

    static bool is_binary(char op) {
        return std::string_view("+-*/m&|^=<>AO").find(op) != std::string_view::npos;
    }

    // A form the language does not have is passed over, as the library passes it over; the string
    // forms (%s, %l) make the string one that is not evaluated.
    bool binary(char op) {
        if (op == 's' || op == 'l') return false;
        if (!is_binary(op)) return true;
        const std::int32_t y = stack_.pop();
        const std::int32_t x = stack_.pop();
        const auto ux = static_cast<std::uint32_t>(x), uy = static_cast<std::uint32_t>(y);
        const bool no_quotient = y == 0 || (y == -1 && x == INT32_MIN);
        std::int32_t r = 0;
        switch (op) {
        case '+': r = static_cast<std::int32_t>(ux + uy); break;
        case '-': r = static_cast<std::int32_t>(ux - uy); break;
        case '*': r = static_cast<std::int32_t>(ux * uy); break;
        case '/': r = no_quotient ? 0 : x / y; break;
        case 'm': r = no_quotient ? 0 : x % y; break;
        case '&': r = x & y; break;
        case '|': r = x | y; break;
        case '^': r = x ^ y; break;
        case '=': r = x == y; break;
        case '<': r = x < y; break;
        case '>': r = x > y; break;
        case 'A': r = x != 0 && y != 0; break;
        default: r = x != 0 || y != 0; break; // 'O'
        }
        stack_.push(r);
        return true;
    }

    bool variable(bool set) {
        const char v = next();
        std::int32_t* slot = nullptr;
        if (v >= 'a' && v <= 'z') slot = &dynamic_[static_cast<std::size_t>(v - 'a')];
        else if (v >= 'A' && v <= 'Z') slot = &fixed_[static_cast<std::size_t>(v - 'A')];
        else return false;
        if (set) *slot = stack_.pop();
        else stack_.push(*slot);
        return true;
    }

    bool constant() {
        std::int32_t v = 0;
        std::size_t digits = 0;
        while (more() && is_digit(cap_[at_])) {
            if (++digits > 9) return false;
            v = v * 10 + (cap_[at_++] - '0');
        }
        if (digits == 0 || next() != '}') return false;
        stack_.push(v);
        return true;
    }

    // %[[:]flags][width[.precision]]conversion, printf's meaning; only the integer conversions. Written
    // out here: the formatted printing of the C library would cost the program more memory at start
    // than all the rest of its reading of the entry.
    bool formatted() {
        Format f;
        if (cap_[at_] == ':') {
            ++at_;
            while (more() && flag(cap_[at_], f)) ++at_;
        }
        while (more() && (cap_[at_] == '#' || cap_[at_] == ' ')) flag(cap_[at_++], f);
        if (more() && cap_[at_] == '0') f.zero = true;
        if (!number(f.width)) return false;
        if (more() && cap_[at_] == '.') {
            ++at_;
            f.precision = 0;
            if (!number(f.precision)) return false;
        }
        const char conv = next();
        if (conv != 'd' && conv != 'o' && conv != 'x' && conv != 'X') return false; // %s among them
        put(f, conv, stack_.pop());
        return true;
    }

    struct Format {
        bool left = false, plus = false, space = false, alternate = false, zero = false;
        int width = 0;
        int precision = -1; // none given
    };

    static bool flag(char c, Format& f) {
        switch (c) {
        case '-': f.left = true; return true;
        case '+': f.plus = true; return true;
        case ' ': f.space = true; return true;
        case '#': f.alternate = true; return true;
        default: return false;
        }
    }

    // A width or a precision: at most two digits (no description needs a wider field, and none can ask
    // for a huge one).
    bool number(int& value) {
        int digits = 0;
        while (more() && is_digit(cap_[at_])) {
            if (++digits > 2) return false;
            value = value * 10 + (cap_[at_++] - '0');
        }
        return true;
    }

    // As printf writes an int: the sign or the base's prefix, the digits at least precision many,
    // the whole padded to width.
    void put(const Format& f, char conv, std::int32_t v) {
        const unsigned base = conv == 'd' ? 10 : conv == 'o' ? 8 : 16;
        const char* digits_of = conv == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        std::uint32_t u = static_cast<std::uint32_t>(v);
        if (conv == 'd' && v < 0) u = 0u - u;
        char digits[16];
        int n = 0;
        for (std::uint32_t rest = u; rest != 0; rest /= base) digits[n++] = digits_of[rest % base];
        const int precision = f.precision < 0 ? 1 : f.precision;
        int zeros = n < precision ? precision - n : 0;
        if (conv == 'o' && f.alternate && zeros == 0 && (n == 0 || digits[n - 1] != '0')) zeros = 1;
        std::string_view prefix; // always a literal
        if (conv == 'd') {
            if (v < 0) prefix = "-";
            else if (f.plus) prefix = "+";
            else if (f.space) prefix = " ";
        } else if (base == 16 && f.alternate && u != 0) {
            prefix = conv == 'X' ? "0X" : "0x";
        }
        const int length = static_cast<int>(prefix.size()) + zeros + n;
        const int pad = f.width > length ? f.width - length : 0;
        if (f.zero && !f.left && f.precision < 0) zeros += pad;
        else if (!f.left) out_.append(static_cast<std::size_t>(pad), ' ');
        out_ += prefix;
        out_.append(static_cast<std::size_t>(zeros), '0');
        while (n > 0) out_ += digits[--n];
        if (f.left) out_.append(static_cast<std::size_t>(pad), ' ');
    }

    // After a false condition (to its %e or %;) or a finished branch (to its %;), nested ones passed.
    void skip(bool to_else) {
        int level = 0;
        while (at_ < cap_.size()) {
            if (cap_[at_++] != '%' || at_ >= cap_.size()) continue;
            const char c = cap_[at_++];
            if (c == '?') {
                ++level;
            } else if (c == ';') {
                if (level == 0) return;
                --level;
            } else if (c == 'e' && to_else && level == 0) {
                return;
            }
        }
    }

    std::string_view cap_;
    std::array<std::int32_t, 9> params_;
    std::size_t max_size_;
    bool pushes_;
    bool incremented_ = false;
    std::size_t at_ = 0;
    std::string out_;
    Stack stack_;
    std::array<std::int32_t, 26> dynamic_{};
    std::array<std::int32_t, 26> fixed_{};
};

} // namespace

std::optional<std::string> expand_parameters(std::string_view cap, const TermParams& params,
                                             std::size_t max_size) {
    return Expander(cap, params, max_size).run();
}

} // namespace torvex
