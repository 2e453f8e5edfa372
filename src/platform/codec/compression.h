// Deflate compression of whole buffers, in its three wrappings.
#pragma once

#include <string>
#include <string_view>

namespace tidelark {

enum class Compression { Gzip, Zlib, RawDeflate };

inline constexpr std::size_t MAX_DECOMPRESSED_SIZE = 256 * 1024 * 1024;

std::string compress(std::string_view bytes, Compression format = Compression::Gzip);
/// Throws InvalidArgument when the data is damaged, cut short, or would grow beyond `maxSize`.
std::string decompress(std::string_view bytes, Compression format = Compression::Gzip,
                       std::size_t maxSize = MAX_DECOMPRESSED_SIZE);

} // namespace tidelark
