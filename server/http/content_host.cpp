#include "server/http/content_host.h"

#include <fmt/format.h>

#include <charconv>

namespace tidelark::server {
namespace {

struct ByteRange {
    std::size_t first = 0;
    std::size_t last = SIZE_MAX;
};

bool parseNumber(std::string_view text, std::size_t& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end();
}

/// Nothing for a form that is not supported, which HTTP lets a server answer with the whole file.
std::optional<ByteRange> parseRange(std::string_view text) {
    constexpr std::string_view UNIT = "bytes=";
    const auto dash = text.find('-');
    if (!text.starts_with(UNIT) || dash == text.npos) return std::nullopt;

    ByteRange range;
    const auto last = text.substr(dash + 1);
    if (!parseNumber(text.substr(UNIT.size(), dash - UNIT.size()), range.first)) return std::nullopt;
    if (!last.empty() && (!parseNumber(last, range.last) || range.last < range.first)) return std::nullopt;
    return range;
}

/// Follows links, so that none leads out of the folder.
bool isFileInside(const Path& file, const Path& folder) {
    std::error_code error;
    if (!is_regular_file(file, error)) return false;
    const auto way = relative(file, folder, error);
    return !way.empty() && *way.begin() != "..";
}

} // namespace

HttpReply serveFile(const Path& folder, std::string_view name, const std::optional<std::string>& range) {
    const auto file = safeJoin(folder, name);
    if (!file || !isFileInside(*file, folder)) return {.status = 404};

    // The size and the bytes come from one open file, so that a file replaced meanwhile goes out whole, as it was.
    std::shared_ptr<const OpenFile> open;
    try {
        open = std::make_shared<const OpenFile>(*file);
    } catch (const IoError&) {
        return {.status = 404}; // gone since the look above
    }
    const std::size_t size = open->size();
    HttpReply reply{.headers = {{"Content-Type", "application/octet-stream"}, {"Accept-Ranges", "bytes"}},
                    .bodyFile = FilePart{.file = open, .size = size}};
    const auto part = range ? parseRange(*range) : std::nullopt;
    if (!part) return reply;

    if (part->first >= size) return {.status = 416, .headers = {{"Content-Range", fmt::format("bytes */{}", size)}}};
    const auto last = std::min(part->last, size - 1);
    reply.status = 206;
    reply.headers.set("Content-Range", fmt::format("bytes {}-{}/{}", part->first, last, size));
    reply.bodyFile = FilePart{.file = open, .offset = part->first, .size = last - part->first + 1};
    return reply;
}

} // namespace tidelark::server
