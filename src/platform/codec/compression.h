// Deflate compression of whole buffers, in its three wrappings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tidelark {

enum class Compression { Gzip, Zlib, RawDeflate };
/// `Fastest` packs a little less tightly in a fraction of the time.
enum class CompressionEffort { Balanced, Fastest };

inline constexpr std::size_t MAX_DECOMPRESSED_SIZE = 256 * 1024 * 1024;

std::string compress(std::string_view bytes, Compression format = Compression::Gzip,
                     CompressionEffort effort = CompressionEffort::Balanced);
/// Throws InvalidArgument when the data is damaged, cut short, or would grow beyond `maxSize`.
std::string decompress(std::string_view bytes, Compression format = Compression::Gzip,
                       std::size_t maxSize = MAX_DECOMPRESSED_SIZE);

/// The checksum of gzip and PNG: CRC-32, continued from `crc` for data in pieces.
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);

} // namespace tidelark
