/*
 * Turns finished rasters into textures and the JSON that locates a sprite in them. A small sprite
 * passes through the cache as bytes: `addAtlasSprite` encodes it in the job of its own source, and
 * later, when all sprites are known, they are decoded and `packAtlases` lays them out.
 * `addPicture` needs no such wait and writes a texture and its description at once.
 */
#include "tools/bake/pictures/atlas.h"

#include <fmt/ranges.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cstring>

namespace tidelark {
namespace {

constexpr int pageSize = 2048;
/// Edge pixels are repeated this far, so that a sprite drawn small does not pick up its neighbours.
constexpr int margin = 8;
/// What a sprite's texture is loaded with where it holds no level finer than the screen shows.
constexpr std::string_view interfaceLevels = "#mipmapped,interface";

std::string spriteFile(const std::string& picture, int x, int y, const Raster& raster, const SpriteShape& shape) {
    return fmt::format(R"({{"picture":"{}","rect":[{},{},{},{}],"border":[{}],"pixelsPerUnit":{}}})", picture, x, y,
                       raster.width, raster.height, fmt::join(shape.border, ","), shape.pixelsPerUnit);
}

// `left` and `top` are the corner of the sprite itself, so the cell must leave `margin` free on
// each side. Clamping repeats the edge: for a sprite 10 wide, x runs from -8 to 17, where -3 reads
// column 0 and 12 reads column 9.
void stamp(Raster& page, const Raster& sprite, int left, int top) {
    for (int y = -margin; y < sprite.height + margin; ++y)
        for (int x = -margin; x < sprite.width + margin; ++x)
            page.at(left + x, top + y) =
                sprite.at(std::clamp(x, 0, sprite.width - 1), std::clamp(y, 0, sprite.height - 1));
}

/// Places as many cells as fit on a page and returns the height they use.
int fillPage(std::vector<stbrp_rect>& cells) {
    stbrp_context context;
    // As many nodes as the page has columns, so that the packer need not round widths up.
    std::vector<stbrp_node> nodes(pageSize);
    stbrp_init_target(&context, pageSize, pageSize, nodes.data(), pageSize);
    stbrp_pack_rects(&context, cells.data(), int(cells.size()));
    int height = 0;
    for (const stbrp_rect& cell : cells)
        if (cell.was_packed) height = std::max(height, cell.y + cell.h);
    return height;
}

} // namespace

// The shape is stored as its raw memory, so `decode` must be built with the same `SpriteShape`. A
// changed struct does not meet old entries, since the code under tools/bake/pictures is part of
// the keys.
std::string AtlasSprite::encode() const {
    return std::string(reinterpret_cast<const char*>(&shape), sizeof shape) + raster.toPng();
}

AtlasSprite AtlasSprite::decode(std::string name, std::string_view bytes) {
    AtlasSprite sprite{.name = std::move(name), .raster = Raster::fromPng(bytes.substr(sizeof(SpriteShape)))};
    std::memcpy(&sprite.shape, bytes.data(), sizeof(SpriteShape));
    return sprite;
}

void addAtlasSprite(BakeJob& job, const AtlasSprite& sprite) {
    // The largest side is 2048 - 2 * 8 = 2032 pixels. `packAtlases` relies on this: a cell that
    // fitted no empty page would keep its loop running for ever.
    if (std::max(sprite.raster.width, sprite.raster.height) + 2 * margin > pageSize)
        throw std::runtime_error("too large for an atlas");
    job.add({BakeOutput::Area::Atlas, sprite.name, sprite.encode()});
}

void addPicture(BakeJob& job, const std::string& path, const Raster& raster, const SpriteShape& shape,
                PictureLevels levels) {
    job.addResource(path + ".png", raster.toPng());
    const std::string picture = levels == PictureLevels::Interface ? path + std::string(interfaceLevels) : path;
    job.addResource(path + ".sprite", spriteFile(picture, 0, 0, raster, shape));
}

void packAtlases(BakeJob& job, const std::string& name, std::vector<AtlasSprite> sprites) {
    std::vector<stbrp_rect> cells;
    cells.reserve(sprites.size());
    // The id is the sprite's index in `sprites`. It stays right while packed cells are erased,
    // because `sprites` itself does not shrink.
    for (const AtlasSprite& sprite : sprites)
        cells.push_back({int(cells.size()), sprite.raster.width + 2 * margin, sprite.raster.height + 2 * margin});

    for (int number = 0; !cells.empty(); ++number) {
        const std::string pageName = fmt::format("{}_{}", name, number);
        // `fillPage` marks the cells that found room, which the loop below depends on, and the
        // page is made only as high as they reach.
        Raster page(pageSize, fillPage(cells));
        for (const stbrp_rect& cell : cells) {
            if (!cell.was_packed) continue;
            const AtlasSprite& sprite = sprites[cell.id];
            stamp(page, sprite.raster, cell.x + margin, cell.y + margin);
            job.addResource(sprite.name + ".sprite",
                            spriteFile(pageName + std::string(interfaceLevels), cell.x + margin, cell.y + margin,
                                       sprite.raster, sprite.shape));
        }
        job.addResource(pageName + ".png", page.toPng());
        // What did not fit stays for the next page.
        std::erase_if(cells, [](const stbrp_rect& cell) { return cell.was_packed; });
    }
}

} // namespace tidelark
