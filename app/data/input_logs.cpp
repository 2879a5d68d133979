/*
 * Matches channel titles against a table of known mnemonics and records, for each input log, the
 * index of the channel that carries it; a log without a match stays empty.
 */
#include "data/input_logs.h"

#include "base/text.h"

#include <algorithm>
#include <vector>

namespace bandscope {
namespace {

struct Mnemonics {
    InputLog log;
    std::vector<std::string_view> titles;
};

const Mnemonics mnemonicTable[] = {
    {InputLog::depth, {"DEPTH", "DEPT", "MD", "TVD"}},
    {InputLog::gammaRay, {"GR", "GRA", "GAMMA", "GAMMA RAY", "SGR"}},
    {InputLog::density, {"DENS", "DLOG", "D LOG", "RHOB", "DENSITY", "DENSITY LOG", "BULK DENSITY"}},
    {InputLog::sonic, {"SONIC", "DT", "AC", "BHC", "ASL"}},
    {InputLog::resistivity,
     {"RES", "LLD", "ILD", "MSFL", "MRES", "RESISTIVITY", "DLL", "SFL", "ILM", "LLM", "ML", "MLL", "AIT"}},
    {InputLog::neutron, {"NEUT", "NEUTRON", "NPHI", "SNP", "CN", "CNL", "NEUTRON POROSITY"}},
};

} // namespace

InputChannels recogniseLogs(std::span<const std::string> titles)
{
    InputChannels channels;
    for (std::size_t channel = 0; channel < titles.size(); ++channel) {
        const std::string key = upperCase(trimSpaces(titles[channel]));
        for (const auto& [log, known] : mnemonicTable) {
            // The whole title must match once it is trimmed and in capitals: "gr " is found as GR,
            // but "GR 2" is not. A new mnemonic must therefore be entered in capitals.
            if (std::ranges::find(known, key) != known.end())
                channels[log] = channel;
        }
    }
    return channels;
}

} // namespace bandscope
