/*
 * Turns a finished model into one binary glTF string: a header, a JSON chunk and a chunk of raw
 * bytes. Data goes into one shared buffer and its JSON descriptions into tables, whose indices tie
 * the parts together. The nodes are added one by one in the model's order, so a node's index in
 * the model is also its index in the document. The document's text is put together last, when the
 * buffer has its final length. Geometry and poses are mirrored on the way out, and the model
 * itself is left unchanged.
 */
#include "tools/art/kit/model.h"

#include <fmt/ranges.h>

#include <array>
#include <cstring>

namespace tidelark::art {
namespace {

constexpr int framesPerSecond = 30;
enum ComponentType { UnsignedByte = 5121, UnsignedInt = 5125, Float = 5126 };

// glTF is right-handed: its x runs the other way.
Vector3 mirrored(Vector3 v) {
    return {-v.x, v.y, v.z};
}
// The mirroring reverses rotations about y and z and leaves those about x alone, so a quarter turn
// about z becomes a quarter turn back. The result is in glTF's order x, y, z, w.
Vector4 mirrored(Quaternion q) {
    return {q.x, -q.y, -q.z, q.w};
}

std::string json(Vector3 v) {
    return fmt::format("[{},{},{}]", v.x, v.y, v.z);
}

/// An array of the document; `add` gives an element's index.
struct Table {
    std::vector<std::string> elements;

    size_t add(std::string element) {
        elements.push_back(std::move(element));
        return elements.size() - 1;
    }

    // An empty table yields nothing, as glTF does not allow empty arrays. Because of the leading
    // comma, the result has to follow another member of the same object.
    std::string asMember(std::string_view name) const {
        return elements.empty() ? "" : fmt::format(R"(,"{}":[{}])", name, fmt::join(elements, ","));
    }
};

class GlbWriter {
public:
    explicit GlbWriter(const Model& model) : _model(model) {}

    std::string write() {
        for (size_t node = 0; node < _model.nodes.size(); ++node) addNode(static_cast<int>(node));
        if (_model.jointCount > 0) addSkin();
        for (const ModelClip& clip : _model.clips) addClip(clip);
        // The picture's bytes have to be in the buffer before its size is written below.
        const std::string picture = addPicture();

        std::string document = fmt::format(
            R"({{"asset":{{"version":"2.0"}},"scene":0,"scenes":[{{"nodes":[{}]}}],"buffers":[{{"byteLength":{}}}])",
            fmt::join(childrenOf(std::nullopt), ","), _buffer.size());
        document += picture + _nodes.asMember("nodes") + _meshes.asMember("meshes") + _materials.asMember("materials") +
                    _skins.asMember("skins") + _animations.asMember("animations") + _accessors.asMember("accessors") +
                    _views.asMember("bufferViews") + "}";
        // A chunk's length must be a multiple of four, and JSON is padded with spaces. The size is
        // unsigned, so its negation modulo 4 is the number of bytes missing: 2 for a size of 10.
        document.append(-document.size() % 4, ' ');
        const std::string chunks = word(document.size()) + "JSON" + document + word(_buffer.size()) + "BIN" + '\0';
        // The total includes the 12 bytes of this header; the two chunk headers are already
        // counted in `chunks`.
        return "glTF" + word(2) + word(12 + chunks.size() + _buffer.size()) + chunks + _buffer;
    }

private:
    static std::string word(uint32_t value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }

    // Padding after each view makes the next one start at a multiple of four, as floats and 32-bit
    // indices need. The view's own length leaves the padding out: 10 bytes at offset 0 are listed
    // as 10, and the next view starts at 12.
    size_t addView(std::string_view bytes) {
        const size_t offset = _buffer.size();
        _buffer.append(bytes).append(-bytes.size() % 4, '\0');
        return _views.add(fmt::format(R"({{"buffer":0,"byteOffset":{},"byteLength":{}}})", offset, bytes.size()));
    }

    std::string addPicture() {
        if (_model.picture.empty()) return "";
        return fmt::format(R"(,"textures":[{{"source":0}}],"images":[{{"bufferView":{},"mimeType":"image/png"}}])",
                           addView(_model.picture));
    }

    template <typename T>
    size_t addAccessor(const std::vector<T>& values, const char* type, ComponentType component = Float,
                       std::string_view extra = "") {
        // The values' memory is copied as it is, so T must be laid out just as `type` and
        // `component` say.
        const size_t view = addView({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)});
        return _accessors.add(fmt::format(R"({{"bufferView":{},"componentType":{},"count":{},"type":"{}"{}}})", view,
                                          int{component}, values.size(), type, extra));
    }

    // Gathers one attribute of all vertices into a packed array, since every attribute gets an
    // accessor of its own. The element type follows from what `pick` returns.
    template <typename Pick>
    static auto column(const Mesh& mesh, Pick pick) {
        std::vector<decltype(pick(Vertex{}))> values;
        values.reserve(mesh.vertices.size());
        for (const Vertex& vertex : mesh.vertices) values.push_back(pick(vertex));
        return values;
    }

    std::vector<int> childrenOf(std::optional<int> parent) const {
        std::vector<int> children;
        for (size_t node = 0; node < _model.nodes.size(); ++node)
            if (_model.nodes[node].parent == parent) children.push_back(static_cast<int>(node));
        return children;
    }

    void addNode(int index) {
        const ModelNode& node = _model.nodes[index];
        std::string text =
            fmt::format(R"({{"name":"{}","translation":{})", node.name, json(mirrored(_model.localPosition(index))));
        if (const auto children = childrenOf(index); !children.empty())
            text += fmt::format(R"(,"children":[{}])", fmt::join(children, ","));
        // Only a mesh with triangles is written. addPositions relies on this, as it reads the
        // first vertex.
        if (!node.mesh.indices.empty()) text += fmt::format(R"(,"mesh":{})", addMesh(node));
        // Skin 0 is the single one that addSkin adds after the nodes, so a skinned node needs a
        // model with joints.
        _nodes.add(text + (node.isSkinned ? R"(,"skin":0})" : "}"));
    }

    size_t addPositions(const Mesh& mesh) {
        const auto positions = column(mesh, [](const Vertex& vertex) { return vertex.position; });
        // glTF requires bounds for positions. They start from a real vertex, so a mesh between x =
        // 2 and x = 3 does not get 0 as its minimum.
        Vector3 low = positions.front(), high = low;
        for (const Vector3& position : positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        return addAccessor(positions, "VEC3", Float, fmt::format(R"(,"min":{},"max":{})", json(low), json(high)));
    }

    // glTF has four joint slots per vertex, of which two are used here. A nextWeight of 0.25 gives
    // the weights 0.75, 0.25, 0, 0, which add up to one. Joint numbers are stored as bytes, so
    // they must stay below 256.
    std::string skinAttributes(const Mesh& mesh) {
        const size_t joints = addAccessor(
            column(mesh, [](const Vertex& v) { return glm::u8vec4(v.binding.joint, v.binding.nextJoint, 0, 0); }),
            "VEC4", UnsignedByte);
        const size_t weights = addAccessor(
            column(mesh, [](const Vertex& v) { return Vector4(1 - v.binding.nextWeight, v.binding.nextWeight, 0, 0); }),
            "VEC4");
        return fmt::format(R"(,"JOINTS_0":{},"WEIGHTS_0":{})", joints, weights);
    }

    size_t addMesh(const ModelNode& node) {
        // A copy is scaled by -1, 1, 1. `scale` also reverses the triangles' corner order, without
        // which the mirrored mesh would face inwards.
        const Mesh mesh = Mesh(node.mesh).scale(mirrored(Vector3(1)));
        const size_t positions = addPositions(mesh);
        const size_t normals = addAccessor(column(mesh, [](const Vertex& vertex) { return vertex.normal; }), "VEC3");
        const size_t uvs = addAccessor(column(mesh, [](const Vertex& vertex) { return vertex.uv; }), "VEC2");
        const size_t colors = addAccessor(column(mesh, [](const Vertex& vertex) { return vertex.color; }), "VEC4");
        const std::string attributes =
            fmt::format(R"("POSITION":{},"NORMAL":{},"TEXCOORD_0":{},"COLOR_0":{}{})", positions, normals, uvs, colors,
                        node.isSkinned ? skinAttributes(mesh) : "");
        const size_t indices = addAccessor(mesh.indices, "SCALAR", UnsignedInt);
        // Every mesh gets its own material entry, even where names repeat. Texture 0 exists under
        // the same condition in addPicture.
        const size_t material = _materials.add(
            fmt::format(R"({{"name":"{}"{}}})", node.material,
                        _model.picture.empty() ? "" : R"(,"pbrMetallicRoughness":{"baseColorTexture":{"index":0}})"));
        return _meshes.add(
            fmt::format(R"({{"name":"{}","primitives":[{{"attributes":{{{}}},"indices":{},"material":{}}}]}})",
                        node.name, attributes, indices, material));
    }

    void addSkin() {
        std::vector<int> joints;
        std::vector<Matrix4> inverseBinds;
        for (int joint = 0; joint < _model.jointCount; ++joint) {
            joints.push_back(joint);
            // Joints are unrotated at rest, so undoing one is a plain shift, held in the matrix's
            // last column. A joint at 1, 2, 3 is mirrored to -1, 2, 3 and gives 1, -2, -3.
            inverseBinds.emplace_back(1.f)[3] = Vector4(-mirrored(_model.nodes[joint].position), 1);
        }
        _skins.add(fmt::format(R"({{"joints":[{}],"inverseBindMatrices":{}}})", fmt::join(joints, ","),
                               addAccessor(inverseBinds, "MAT4")));
    }

    void addClip(const ModelClip& clip) {
        // A clip of 1.5 seconds gets 45 steps and thus 46 keys. One shorter than a thirtieth of a
        // second still gets a first and a last key.
        const int frames = std::max(1, static_cast<int>(clip.seconds * framesPerSecond));
        std::vector<float> times;
        for (int frame = 0; frame <= frames; ++frame) times.push_back(clip.seconds * share(frame, frames));
        // All channels of the clip share these times, for which glTF requires bounds.
        const size_t input = addAccessor(times, "SCALAR", Float, fmt::format(R"(,"min":[0],"max":[{}])", clip.seconds));

        // glTF numbers samplers within their animation, so each clip starts with fresh tables.
        Table samplers, channels;
        const auto addChannel = [&](int node, const char* path, size_t output) {
            const size_t sampler = samplers.add(fmt::format(R"({{"input":{},"output":{}}})", input, output));
            channels.add(fmt::format(R"({{"sampler":{},"target":{{"node":{},"path":"{}"}}}})", sampler, node, path));
        };
        for (const int node : clip.nodes) {
            std::vector<Vector4> rotations;
            std::vector<Vector3> positions;
            bool isShifted = false;
            for (int frame = 0; frame <= frames; ++frame) {
                const NodePose pose = clip.pose(node, share(frame, frames));
                rotations.push_back(mirrored(pose.rotation));
                // A translation channel replaces the node's own translation, so every key has to
                // include the place at rest.
                positions.push_back(mirrored(_model.localPosition(node) + pose.offset));
                isShifted |= pose.offset != Vector3();
            }
            addChannel(node, "rotation", addAccessor(rotations, "VEC4"));
            // If no key is shifted, the translation written by addNode stays in force.
            if (isShifted) addChannel(node, "translation", addAccessor(positions, "VEC3"));
        }
        _animations.add(fmt::format(R"({{"name":"{}","extras":{{"loop":{}}}{}{}}})", clip.name, clip.loops,
                                    samplers.asMember("samplers"), channels.asMember("channels")));
    }

    const Model& _model;
    std::string _buffer;
    Table _nodes, _meshes, _materials, _skins, _animations, _accessors, _views;
};

} // namespace

std::string toGlb(const Model& model) {
    return GlbWriter(model).write();
}

} // namespace tidelark::art
