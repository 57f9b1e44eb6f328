#pragma once
// The fuzzer's input read one byte at a time; past its end every byte reads as 0.
#include <cstddef>
#include <cstdint>

struct Bytes {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool empty() const { return at >= size; }
    std::uint8_t next() { return at < size ? data[at++] : 0; }
};
