#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace bandscope {

/// The logs that the calculation works from.
enum class InputLog { depth, gammaRay, density, sonic, resistivity, neutron };
inline constexpr std::size_t inputLogCount = 6;

/// For each input log, the raw channel that holds it, if any does.
class InputChannels {
public:
    using Channel = std::optional<std::size_t>;

    Channel& operator[](InputLog log) { return channels_[static_cast<std::size_t>(log)]; }
    Channel operator[](InputLog log) const { return channels_[static_cast<std::size_t>(log)]; }

private:
    std::array<Channel, inputLogCount> channels_;
};

/// Finds the input logs by their usual mnemonics. Of two channels that hold the same log, the later wins.
InputChannels recogniseLogs(std::span<const std::string> titles);

} // namespace bandscope
