#include "terminal/posix/terminfo_params.h"

#include <cstdio>

namespace torvex {

namespace {

// The language's own stack holds twenty values; a push beyond them is lost and a pop of an empty
// stack gives 0, as descriptions have always been read.
class Stack {
public:
    void push(long v) {
        if (size_ < values_.size()) values_[size_++] = v;
    }
    long pop() { return size_ > 0 ? values_[--size_] : 0; }

private:
    std::array<long, 20> values_{};
    std::size_t size_ = 0;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

class Expander {
public:
    Expander(std::string_view cap, const TermParams& params, std::size_t max_size)
        : cap_(cap), params_(params), max_size_(max_size) {}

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
        case 'd': case 'o': case 'x': case 'X': --at_; return formatted();
        case 'p': {
            const char n = next();
            if (n < '1' || n > '9') return false;
            stack_.push(params_[static_cast<std::size_t>(n - '1')]);
            return true;
        }
        case 'P': case 'g': return variable(c == 'P');
        case '\'': {
            if (at_ + 1 >= cap_.size() || cap_[at_ + 1] != '\'') return false;
            stack_.push(static_cast<unsigned char>(cap_[at_]));
            at_ += 2;
            return true;
        }
        case '{': return constant();
        case 'i': ++params_[0]; ++params_[1]; return true;
        case '?': case ';': return true;
        case 't':
            if (stack_.pop() == 0) skip(true);
            return true;
        case 'e': skip(false); return true;
        case '!': stack_.push(stack_.pop() == 0); return true;
        case '~': stack_.push(~stack_.pop()); return true;
        default: return binary(c);
        }
    }

    bool binary(char op) {
        const long y = stack_.pop();
        const long x = stack_.pop();
        long r = 0;
        switch (op) {
        case '+': r = static_cast<long>(static_cast<unsigned long>(x) + static_cast<unsigned long>(y)); break;
        case '-': r = static_cast<long>(static_cast<unsigned long>(x) - static_cast<unsigned long>(y)); break;
        case '*': r = static_cast<long>(static_cast<unsigned long>(x) * static_cast<unsigned long>(y)); break;
        case '/': r = y == 0 || (y == -1 && x < -0x7fffffffffffffffL) ? 0 : x / y; break;
        case 'm': r = y == 0 || y == -1 ? 0 : x % y; break;
        case '&': r = x & y; break;
        case '|': r = x | y; break;
        case '^': r = x ^ y; break;
        case '=': r = x == y; break;
        case '<': r = x < y; break;
        case '>': r = x > y; break;
        case 'A': r = x != 0 && y != 0; break;
        case 'O': r = x != 0 || y != 0; break;
        default: return false; // %s, %l and every form the language does not have
        }
        stack_.push(r);
        return true;
    }

    bool variable(bool set) {
        const char v = next();
        long* slot = nullptr;
        if (v >= 'a' && v <= 'z') slot = &dynamic_[static_cast<std::size_t>(v - 'a')];
        else if (v >= 'A' && v <= 'Z') slot = &fixed_[static_cast<std::size_t>(v - 'A')];
        else return false;
        if (set) *slot = stack_.pop();
        else stack_.push(*slot);
        return true;
    }

    bool constant() {
        long v = 0;
        std::size_t digits = 0;
        while (more() && is_digit(cap_[at_])) {
            if (++digits > 9) return false;
            v = v * 10 + (cap_[at_++] - '0');
        }
        if (digits == 0 || next() != '}') return false;
        stack_.push(v);
        return true;
    }

    // %[[:]flags][width[.precision]]conversion, printf's meaning; only the integer conversions.
    bool formatted() {
        std::string spec = "%";
        if (cap_[at_] == ':') {
            ++at_;
            while (more() && (cap_[at_] == '-' || cap_[at_] == '+' || cap_[at_] == '#' || cap_[at_] == ' '))
                spec += cap_[at_++];
        }
        while (more() && (cap_[at_] == '#' || cap_[at_] == ' ')) spec += cap_[at_++];
        if (!number(spec)) return false;
        if (more() && cap_[at_] == '.') {
            spec += cap_[at_++];
            if (!number(spec)) return false;
        }
        const char conv = next();
        if (conv != 'd' && conv != 'o' && conv != 'x' && conv != 'X') return false; // %s among them
        spec += 'l';
        spec += conv;
        const long v = stack_.pop();
        char buf[64];
        const int n = std::snprintf(buf, sizeof buf, spec.c_str(), v);
        if (n < 0 || static_cast<std::size_t>(n) >= sizeof buf) return false;
        out_.append(buf, static_cast<std::size_t>(n));
        return true;
    }

    // A width or a precision: at most two digits (no description needs a wider field, and none can ask
    // for a huge one).
    bool number(std::string& spec) {
        std::size_t digits = 0;
        while (more() && is_digit(cap_[at_])) {
            if (++digits > 2) return false;
            spec += cap_[at_++];
        }
        return true;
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
    TermParams params_;
    std::size_t max_size_;
    std::size_t at_ = 0;
    std::string out_;
    Stack stack_;
    std::array<long, 26> dynamic_{};
    std::array<long, 26> fixed_{};
};

} // namespace

std::optional<std::string> expand_parameters(std::string_view cap, const TermParams& params, std::size_t max_size) {
    return Expander(cap, params, max_size).run();
}

} // namespace torvex
