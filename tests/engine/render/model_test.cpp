/*
 * Builds a tiny binary glTF in memory and checks how Model reads, draws and refuses it. makeGlb
 * joins the JSON description with 72 bytes of data, swaps one piece of the JSON if asked, and can
 * add a picture. The tests use that one file whole, with its picture worn by the square, with
 * single values spoiled, and cut short.
 */
#include "engine/content/resources.h"
#include "engine/render/model/model.h"
#include "engine/render/packed_texture.h"
#include "engine/templates/instantiate.h"
#include "platform/files.h"
#include "tests/engine/render/render_test.h"

namespace tidelark {
namespace {

// A square from (0, 0) to (0.5, 0.5) that faces -z. Its upper corners follow the joint "Tip", which a clip raises.
constexpr std::string_view Description = R"({
    "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
    "nodes": [{"name": "Body", "mesh": 0, "skin": 0}, {"name": "Base", "children": [2]}, {"name": "Tip"}],
    "skins": [{"joints": [1, 2]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1}, "indices": 2}]}],
    "animations": [{"name": "stretch", "samplers": [{"input": 3, "output": 4}],
                    "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 4},
                  {"bufferView": 1, "componentType": 5121, "type": "VEC4", "count": 4},
                  {"bufferView": 1, "componentType": 5121, "type": "SCALAR", "count": 6, "byteOffset": 16},
                  {"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 2, "byteOffset": 8},
                  {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 2, "byteOffset": 12}],
    "bufferViews": [{"buffer": 0, "byteLength": 48}, {"buffer": 0, "byteOffset": 48, "byteLength": 24}],
    "buffers": [{"byteLength": 72}]})";

// Copies the values as they lie in memory. glTF is little-endian, so the files come out right on a
// machine of that byte order.
template <class T>
std::string bytesOf(std::initializer_list<T> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

/// With `picture`, the square wears that PNG, which follows its data in the buffer.
std::string makeGlb(std::string_view before = "2.0", std::string_view after = "2.0", std::string_view picture = {}) {
    std::string text(Description);
    // Only the first occurrence changes, and `before` must occur, or replace() throws
    // out_of_range. The defaults swap the version for itself, which leaves the text as it was.
    text.replace(text.find(before), before.size(), after);
    // The floats serve twice. As positions they are the four corners; the clip reads its times 0
    // and 0.5 from byte 8, and its translations (0.5, 0, 0) and (0.5, 0.5, 0) from byte 12. The
    // bytes after them are four joint numbers for each corner, 0 for the lower two and 1 for the
    // upper two, then six indices and two bytes of padding.
    std::string data = bytesOf<float>({0, 0, 0, 0.5, 0, 0, 0.5, 0.5, 0, 0, 0.5, 0}) +
                       bytesOf<char>({0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 3, 2, 2, 1, 0, 0, 0});
    if (!picture.empty()) {
        const auto replace = [&](std::string_view from, const std::string& to) {
            text.replace(text.find(from), from.size(), to);
        };
        replace(R"("indices": 2})", R"("indices": 2, "material": 0})");
        replace(R"("buffers": [{"byteLength": 72}])",
                fmt::format(R"("buffers": [{{"byteLength": {}}}], "materials": [{{"pbrMetallicRoughness": )"
                            R"({{"baseColorTexture": {{"index": 0}}}}}}], "textures": [{{"source": 0}}], )"
                            R"("images": [{{"bufferView": 2, "mimeType": "image/png"}}])",
                            data.size() + picture.size()));
        // The picture becomes the third buffer view, number 2, and starts at byte 72, right where
        // the data above ends.
        replace(
            R"("byteLength": 24}])",
            fmt::format(R"("byteLength": 24}}, {{"buffer": 0, "byteOffset": 72, "byteLength": {}}}])", picture.size()));
        data += picture;
    }
    // A chunk's length must be a multiple of four: 70 bytes become 72. Spaces leave the JSON
    // valid, and zeros pad the data.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    data.resize((data.size() + 3) / 4 * 4, '\0');
    // Four characters are taken of each kind, so "BIN" brings its closing zero along, which the
    // format asks for.
    const auto chunk = [](const char* kind, const std::string& body) {
        return bytesOf({std::uint32_t(body.size())}) + std::string(kind, 4) + body;
    };
    const std::string chunks = chunk("JSON", text) + chunk("BIN", data);
    // The total counts the 12 bytes of the header as well: the magic word, the version and this
    // length.
    return "glTF" + bytesOf({2u, std::uint32_t(chunks.size() + 12)}) + chunks;
}

TEST_F(RenderTest, ASkinnedModelIsMirroredAndFollowsItsJointsInEveryCopy) {
    addCamera();
    const auto model = Model::decode(makeGlb());
    const auto prototype = Node::createDormant("Model");
    model->buildUnder(*prototype);
    // Mirroring turns x from 0 to 0.5 into -0.5 to 0. The prototype is dormant, so the search must
    // include inactive nodes.
    EXPECT_EQ(prototype->getComponentInChildren<SkinnedMeshRenderer>(Include::Inactive)->bounds().min(),
              Vector3(-0.5f, 0, 0));
    EXPECT_EQ(Vector3(model->findClip("stretch")->tracks.at(0).sample(0.5f)), Vector3(-0.5f, 0.5f, 0));

    const Handle<Node> copy = instantiate(Handle(prototype));
    const auto body = copy->getComponentInChildren<SkinnedMeshRenderer>();
    body->materials = {flat(Color::red)};
    EXPECT_EQ(seenAt(-0.25f, 0.25f), Red);
    EXPECT_EQ(seenAt(-0.25f, 0.75f), Black);

    // The joint lifts the upper corners from 0.5 to 0.9, and the move to the right brings x to
    // between 0 and 0.5. The point (0.25, 0.75) is then covered only if both took effect.
    copy->findDescendant("Tip")->setLocalPosition({0, 0.4f, 0});
    copy->setPosition({0.5f, 0, 0});
    EXPECT_EQ(body->bounds().max(), Vector3(0.5f, 0.9f, 0));
    EXPECT_EQ(seenAt(0.25f, 0.75f), Red);
}

TEST(Model, ItsPictureIsReadAgainFromTheFile) {
    static const TemporaryFolder content;
    // A static initialiser runs once in the program, so a repeated test does not add the folder
    // again.
    static const bool searched = (addContentFolder(content.path()), true);
    ASSERT_TRUE(searched);
    const Color32 orange{240, 90, 60, 255};
    const std::string glb = makeGlb("2.0", "2.0", Bitmap(512, 300, orange).encodePng());
    writeFileAtomically(content.path() / "resources" / "worn_square.glb", glb);

    const auto model = Model::decode(glb, "worn_square.glb");
    const auto texture = model->nodes.at(0).surfaces.at(0).texture;
    ASSERT_TRUE(texture && isPacked(*texture));
    // The texture knows the file it came from, so it need not hold the packed bytes.
    EXPECT_EQ(packedBytes(*texture), 0U);
    EXPECT_EQ(pixelsOf(*texture).pixel(511, 299), orange);
}

TEST(Model, RefusesHostileFiles) {
    // A reader that calls itself for each level would run out of stack on 100,000 nested arrays.
    const std::string nested = R"("mesh": 0, "extras": )" + std::string(100'000, '[') + std::string(100'000, ']');
    // Each pair spoils one thing. Five corners need 60 bytes of a 48-byte view; three leave index
    // 3 without a corner; the child list [2, 1] makes a node its own child; and a single joint
    // leaves the upper corners' joint 1 undefined.
    const std::pair<std::string_view, std::string_view> changes[] = {
        {R"("VEC3", "count": 4)", R"("VEC3", "count": 5)"},
        {R"("VEC3", "count": 4)", R"("VEC3", "count": 3)"},
        {R"("count": 6)", R"("count": 4611686018427387905)"},
        {R"("byteLength": 24)", R"("byteLength": 2400)"},
        {R"("children": [2])", R"("children": [2, 1])"},
        {R"("joints": [1, 2])", R"("joints": [1])"},
        {R"("mesh": 0)", R"("mesh": 7)"},
        {R"("mesh": 0)", nested},
        {R"("indices": 2)", R"("indices": 70)"},
        {R"("POSITION": 0)", R"("POSITION": 70)"},
        {R"({"bufferView": 0,)", R"({"bufferView": 7000,)"},
        {R"("node": 2)", R"("node": 9)"},
        {R"("buffers": [)", R"("images": [{"bufferView": 9, "mimeType": "image/png"}], "buffers": [)"},
        {R"({"byteLength": 72})", R"({"byteLength": 72, "uri": "/etc/passwd"})"},
    };
    for (const auto& [before, after] : changes)
        EXPECT_THROW(Model::decode(makeGlb(before, after)), InvalidModel) << after.substr(0, 80);

    const std::string whole = makeGlb();
    // Seven shares no factor with four, so the cuts fall at every offset within a four-byte word,
    // in the header and in both chunks.
    for (std::size_t length = 0; length < whole.size(); length += 7)
        EXPECT_THROW(Model::decode(whole.substr(0, length)), InvalidModel) << length;

    // The header owns up to the missing bytes, but the data chunk still claims them.
    std::string shortened = whole.substr(0, whole.size() - 8);
    // Bytes 8 to 11 of the header hold the file's total length.
    shortened.replace(8, 4, bytesOf({std::uint32_t(shortened.size())}));
    EXPECT_THROW(Model::decode(shortened), InvalidModel);
}

} // namespace
} // namespace tidelark
