// Writing PNG files of eight bits a channel, quickly: the pictures written are a player's own or the game's art.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tidelark {

/// `channels` is 1 for grey or 4 for RGBA with straight alpha; rows run from the top down, with no gaps between them.
/// Throws InvalidArgument when the pixels do not fill the picture exactly, or it has no pixels.
std::string encodePng(int width, int height, int channels, std::span<const std::uint8_t> pixels);

} // namespace tidelark
