// Writing PNG files of eight bits a channel, quickly: the pictures written are a player's own or the game's art.
// Reading the plain ones among them a row at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace tidelark {

/// `channels` is 1 for grey or 4 for RGBA with straight alpha; rows run from the top down, with no gaps between them.
/// Throws InvalidArgument when the pixels do not fill the picture exactly, or it has no pixels.
std::string encodePng(int width, int height, int channels, std::span<const std::uint8_t> pixels);

/// Unpacks a PNG of eight-bit grey, grey and alpha, RGB or RGBA, not interlaced and without a transparent colour, of
/// the size given, straight into `rgba`: four bytes a pixel with straight alpha, rows from the top down. A row at a
/// time, so that a large picture needs little more than its own pixels on its way in. False for any other file and for
/// one damaged anywhere, which a fuller decoder may still read; `rgba` is then partly written.
bool decodePlainPng(std::string_view file, int width, int height, std::span<std::uint8_t> rgba);
/// The same, handing each row to `row` in turn, from the top down, for one that never holds the picture whole. The row
/// lasts only until the call returns. On a false return, `row` may have had some of the rows.
bool decodePlainPngRows(std::string_view file, int width, int height,
                        const std::function<void(std::span<const std::uint8_t>)>& row);

} // namespace tidelark
