#pragma once
// bit_cast for every toolchain we build with: the WebAssembly one's standard library predates
// torvex::bit_cast, while g++ and clang++ all have the builtin it is made of.
#include <type_traits>

namespace torvex {

// clang-format off
template <typename To, typename From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
             std::is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
// clang-format on

} // namespace torvex
