// How textures, sprites and shaders are loaded.
#include "engine/content/resources.h"
#include "engine/json/codec.h"
#include "engine/render/mesh.h"
#include "engine/render/packed_texture.h"
#include "engine/render/render_target.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"

namespace tidelark {

DESCRIBE(Texture, Asset) {}
DESCRIBE(RenderTarget, Texture) {}
DESCRIBE(Sprite, Asset) {}
DESCRIBE(Shader, Asset) {}
DESCRIBE(Mesh, Asset) {}

namespace {

struct TextureOptions {
    TextureSettings settings;
    float scale = 1;
};

/// From the options after a path: "ripples#repeat,mipmapped". "three_quarters" keeps a picture at that share of its
/// file's size each way, for one that is never seen larger.
TextureOptions readTextureOptions(std::string_view options) {
    TextureOptions read;
    TextureSettings& settings = read.settings;
    while (!options.empty()) {
        const std::string_view option = options.substr(0, options.find(','));
        // Takes the comma along with the option. The last option has none, so the count is held to
        // what is left: for "repeat,nearest" 7 characters go, then 7 again rather than 8.
        options.remove_prefix(std::min(option.size() + 1, options.size()));
        // Both "mipmapped" and "nearest" set the filter, so the later one wins. An empty option,
        // as in ",repeat", matches nothing and throws.
        if (option == "repeat") settings.wrap = TextureWrap::Repeat;
        else if (option == "three_quarters") read.scale = 0.75f;
        else if (option == "mipmapped") settings.filter = TextureFilter::Mipmapped;
        else if (option == "nearest") settings.filter = TextureFilter::Nearest;
        else if (option == "straight") settings.premultiply = false;
        else if (option == "interface") settings.interface = true;
        else
            throw InvalidArgument(
                fmt::format("'{}' is not repeat, mipmapped, nearest, straight, interface or three_quarters", option));
    }
    return read;
}

Ref<Texture> loadTexture(AssetSource&& source) {
    // Read before the bytes are moved out, so a misspelt option throws before any picture is
    // decoded.
    const TextureOptions options = readTextureOptions(source.part);
    return textureFromFile(std::move(source.bytes), options.settings, PictureFile{source.path + source.extension},
                           options.scale);
}

Ref<Sprite> loadSprite(const AssetSource& source) {
    // A path to a plain picture has no description to read, so the sprite keeps the values its
    // constructor gives it.
    if (source.extension != ".sprite") return makeRef<Sprite>(loadResource<Texture>(source.path));
    const Json json = Json::parse(source.bytes);
    const auto number = [&](std::string_view list, std::size_t index) { return json.at(list)[index].asFloat(); };
    auto sprite = makeRef<Sprite>(loadResource<Texture>(json.at("picture").asString()));
    // The file counts rows from the top.
    const float height = number("rect", 3);
    // Turns the row counted from the top into one counted from the bottom: in a texture 100 high,
    // a rect at row 10 with height 30 starts at 100 - 10 - 30 = 60.
    sprite->rect = {number("rect", 0), float(sprite->texture->height()) - number("rect", 1) - height, number("rect", 2),
                    height};
    // The file lists left, top, right, bottom, while the fields are set as left, bottom, right,
    // top, hence indices 0, 3, 2, 1.
    if (json.contains("border"))
        sprite->border = {.left = number("border", 0),
                          .bottom = number("border", 3),
                          .right = number("border", 2),
                          .top = number("border", 1)};
    if (json.contains("pixelsPerUnit")) sprite->pixelsPerUnit = json["pixelsPerUnit"].asFloat();
    // Negated rather than written as `<= 0`, so that a NaN is refused along with zero and negative
    // numbers.
    if (!(sprite->pixelsPerUnit > 0)) throw InvalidPicture("A sprite needs more than zero pixels a unit.");
    return sprite;
}

Ref<Shader> loadShader(const AssetSource& source) {
    // The name with its extension is the first in the shader's list of files: errors quote it, and
    // an include of that same name is skipped.
    return makeRef<Shader>(source.path + source.extension, source.bytes, readResourceFile);
}

const AssetLoader<Texture> textureLoader({".png", ".jpg"}, loadTexture);
const AssetLoader<Sprite> spriteLoader({".sprite", ".png", ".jpg"}, loadSprite, {".png", ".jpg"});
const AssetLoader<Shader> shaderLoader({".glsl"}, loadShader);

} // namespace

} // namespace tidelark
