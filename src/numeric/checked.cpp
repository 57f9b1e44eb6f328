// Checked arithmetic: every step's flags read and classified.
#include "numeric/checked.h"

namespace torvex {

// Runs one extended-precision operation at a time and turns the flags it raised into an
// ArithmeticFault carrying the step's address. Invalid is tested first; underflow and inexact
// never fault.
std::uint16_t fault_code(const ext::Flags& flags, bool is_sqrt) {
    if (flags.invalid) return is_sqrt ? kIllegalCall : kOverflow;
    if (flags.div_by_zero) return kDivByZero;
    if (flags.overflow) return kOverflow;
    return 0;
}

namespace {
template <typename Op>
X checked(Op op, Address where, bool is_sqrt = false) {
    // Must start clear for each step: the operations only OR into it, so a shared one would blame
    // this address for an earlier fault.
    ext::Flags flags;
    const X r = op(flags);
    if (const std::uint16_t code = fault_code(flags, is_sqrt)) throw ArithmeticFault{code, where};
    return r;
}
} // namespace

X checked_add(X a, X b, Address where) {
    return checked([&](ext::Flags& f) { return ext::add(a, b, f); }, where);
}
X checked_sub(X a, X b, Address where) {
    return checked([&](ext::Flags& f) { return ext::sub(a, b, f); }, where);
}
X checked_mul(X a, X b, Address where) {
    return checked([&](ext::Flags& f) { return ext::mul(a, b, f); }, where);
}
X checked_div(X a, X b, Address where) {
    // 1/0 raises division by zero and gives 11, but 0/0 raises invalid and gives 6.
    return checked([&](ext::Flags& f) { return ext::div(a, b, f); }, where);
}
X checked_sqrt(X a, Address where) {
    return checked([&](ext::Flags& f) { return ext::sqrt(a, f); }, where, true);
}
float checked_store(X a, Address where) {
    ext::Flags flags;
    // 1E39 fits the extended type but not a Single, so it faults only here, with 6.
    const float r = ext::to_single(a, flags);
    if (const std::uint16_t code = fault_code(flags, false)) throw ArithmeticFault{code, where};
    return r;
}

} // namespace torvex
