/*
 * Converts numbers to little-endian bytes and back, whatever the byte order of the machine.
 * Writers append to a string; ByteReader walks a view of such bytes and throws EndOfBytes when too
 * few are left.
 */
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bandscope {

/// A number's bytes, least significant first.
template <typename Number>
std::array<char, sizeof(Number)> littleEndian(Number value)
{
    auto bytes = std::bit_cast<std::array<char, sizeof(Number)>>(value);
    if constexpr (std::endian::native == std::endian::big)
        std::ranges::reverse(bytes);
    return bytes;
}

template <typename Number>
void appendLittleEndian(std::string& bytes, Number value)
{
    // A 32-bit 1 adds the bytes 1, 0, 0, 0.
    bytes.append(littleEndian(value).data(), sizeof value);
}

/// Reads little-endian numbers from the front of some bytes, and never beyond their end.
class ByteReader {
public:
    struct EndOfBytes : std::runtime_error {
        EndOfBytes() : runtime_error("The data end too early.") {}
    };

    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    std::size_t remaining() const { return rest_.size(); }

    // The result points into the caller's bytes, which must outlive it. The check comes before the
    // move, so a refused take leaves the position unchanged.
    std::string_view take(std::size_t count)
    {
        if (count > rest_.size())
            throw EndOfBytes();
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    template <typename Number>
    Number read()
    {
        std::array<char, sizeof(Number)> bytes;
        // Copying works at any alignment, which a cast of the pointer would not.
        std::memcpy(bytes.data(), take(bytes.size()).data(), bytes.size());
        if constexpr (std::endian::native == std::endian::big)
            std::ranges::reverse(bytes);
        return std::bit_cast<Number>(bytes);
    }

private:
    std::string_view rest_;
};

} // namespace bandscope
