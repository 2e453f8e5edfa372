// Reads glTF, which is right-handed with counter-clockwise fronts and v downwards: x is mirrored, triangles are
// turned round and v is flipped. Every index and range in the file is checked before it is used.
#include "engine/json/json.h"
#include "engine/render/model/model.h"
#include "engine/render/packed_texture.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <climits>
#include <cstring>
#include <numeric>

namespace tidelark {

namespace {

namespace gltf = tinygltf;

constexpr std::size_t MaxDepth = 128;
/// Accessors may overlap, so the size of the file does not bound what it expands to.
constexpr std::size_t MaxNumbers = 64 << 20;
// Its own inverse. Points and directions are multiplied by it once, while a matrix needs it on
// both sides, as in addSkin.
const Vector3 Mirror(-1, 1, 1);

void require(bool condition, std::string_view problem) {
    if (!condition) throw InvalidModel(fmt::format("The model is damaged: {}.", problem));
}

template <class T>
const T& itemAt(const std::vector<T>& items, int index) {
    require(index >= 0 && std::size_t(index) < items.size(), "an index is out of range");
    return items[index];
}

// Normalised integers are divided by the largest value of their type: an unsigned byte of 255
// gives 1, and a signed byte of -128 gives -128 / 127, which is raised to -1.
template <class T>
double loadNumber(const unsigned char* at, bool normalised) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return normalised ? std::max(double(value) / std::numeric_limits<T>::max(), -1.0) : double(value);
}

double loadNumber(const unsigned char* at, const gltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return loadNumber<std::int8_t>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return loadNumber<std::uint8_t>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return loadNumber<std::int16_t>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return loadNumber<std::uint16_t>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return loadNumber<std::uint32_t>(at, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return loadNumber<float>(at, false);
    default: throw InvalidModel("The model holds numbers of an unknown type.");
    }
}

/// An accessor's elements, `width` numbers each.
struct Numbers {
    std::vector<float> values;
    std::size_t width = 1;

    std::size_t count() const { return values.size() / width; }
    /// What the element lacks is taken from `rest`.
    Vector4 at(std::size_t index, Vector4 rest = {}) const {
        // An index past the end leaves `rest` untouched, which is how an absent attribute gets its
        // default. An RGB colour read with a `rest` of ones keeps an alpha of 1.
        if (index < count()) std::copy_n(&values[index * width], std::min<std::size_t>(width, 4), &rest.x);
        return rest;
    }
};

/// Cuts the first chunk off `rest` and gives its body, which follows its length and its kind.
std::string_view takeChunk(std::string_view& rest) {
    constexpr std::size_t HeadSize = 8;
    require(rest.size() >= HeadSize, "it is cut short");
    const auto length =
        std::size_t(loadNumber<std::uint32_t>(reinterpret_cast<const unsigned char*>(rest.data()), false));
    require(length <= rest.size() - HeadSize, "it is cut short");
    // std::exchange moves `rest` past the chunk and returns the old view, from which the body is
    // cut. With a length of 20, `rest` loses 28 bytes and the result is bytes 8 to 27.
    return std::exchange(rest, rest.substr(HeadSize + length)).substr(HeadSize, length);
}

/// The parser would follow any depth of nesting, and lets the data chunk end beyond the file.
void checkChunks(std::string_view glb) {
    constexpr std::size_t HeaderSize = 12;
    require(glb.starts_with("glTF") && glb.size() >= HeaderSize && glb.size() <= INT_MAX,
            "it is not a binary glTF file");
    std::string_view rest = glb.substr(HeaderSize);
    require(Json::parse(takeChunk(rest)).isObject(), "it has no description");
    while (!rest.empty()) takeChunk(rest);
}

gltf::Model parse(std::string_view glb) {
    checkChunks(glb);
    gltf::TinyGLTF parser;
    // Closes off files beside the model: none is said to exist and no read succeeds, so buffers
    // have to come from within the glb.
    parser.SetFsCallbacks({.FileExists = [](const std::string&, void*) { return false; },
                           .ExpandFilePath = [](const std::string& path, void*) { return path; },
                           .ReadWholeFile = [](auto*, std::string*, const std::string&, void*) { return false; }});
    // The parser does not check the range that it hands over, so pictures are read later, from checked views.
    parser.SetImageLoader([](auto*, int, auto*, auto*, int, int, const unsigned char*, int, void*) { return true; },
                          nullptr);
    gltf::Model file;
    std::string error, warning;
    require(parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(glb.data()),
                                        unsigned(glb.size())),
            error.substr(0, error.find_first_of(".\n")));
    return file;
}

// Converts one binary file into a Model in a fixed order: the file is checked and parsed, addNode
// lays out the tree, addMesh fills geometry, skins and surfaces, and readClip adds the animations.
// _placeOf links these stages, because the file's node indices differ from the model's. An object
// serves for one read(), since a second walk would find the places taken.
class GltfReader {
public:
    // Keeps only a view of `glb`, so the bytes must outlive the reader. Members are initialised in
    // the order of their declaration, and _placeOf needs the parsed _file for its size.
    GltfReader(std::string_view glb, std::optional<std::string> resourceFile)
        : _glb(glb), _resourceFile(std::move(resourceFile)), _file(parse(glb)), _placeOf(_file.nodes.size(), -1) {}

    Ref<Model> read() {
        for (const int node : itemAt(_file.scenes, std::max(_file.defaultScene, 0)).nodes) addNode(node, -1, 0);
        // Meshes wait until the whole tree is laid out: a skin may name joints that come later in
        // the walk, and addMesh holds a reference into the nodes, which addNode would still grow.
        // Nodes that share a mesh in the file get a Mesh each.
        for (std::size_t node = 0; node < _file.nodes.size(); ++node)
            if (_placeOf[node] >= 0 && _file.nodes[node].mesh >= 0)
                addMesh(_file.nodes[node], _model->nodes[_placeOf[node]]);
        for (const gltf::Animation& animation : _file.animations) _model->clips.push_back(readClip(animation));
        return _model;
    }

private:
    struct Geometry {
        std::vector<ModelVertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    std::span<const unsigned char> viewBytes(int index) const {
        const gltf::BufferView& view = itemAt(_file.bufferViews, index);
        const std::span<const unsigned char> buffer = itemAt(_file.buffers, view.buffer).data;
        // Subtracts rather than adds, so that a huge offset and length cannot wrap round and pass.
        require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
                "a view overruns its buffer");
        return buffer.subspan(view.byteOffset, view.byteLength);
    }

    // Expands an accessor of any known component type into packed floats, dropping the gaps of
    // interleaved data. Sparse and empty accessors are rejected, and so is one that brings the
    // total of all calls above MaxNumbers.
    Numbers readNumbers(int index) {
        const gltf::Accessor& accessor = itemAt(_file.accessors, index);
        const auto bytes = viewBytes(accessor.bufferView);
        const int size = gltf::GetComponentSizeInBytes(accessor.componentType);
        const int width = gltf::GetNumComponentsInType(accessor.type);
        // viewBytes has already tested this index. ByteStride gives -1 for a stride that it cannot
        // work out, which the next test catches.
        const int stride = accessor.ByteStride(_file.bufferViews[accessor.bufferView]);
        require(size > 0 && width > 0 && stride > 0 && !accessor.sparse.isSparse, "an accessor has an unknown layout");
        // The last element needs only its own bytes, not a full stride: three elements of 12 bytes
        // at a stride of 32 need 2 * 32 + 12 = 76. A count of zero must fail first, or count - 1
        // would wrap round.
        require(accessor.count > 0 && accessor.count <= bytes.size() && accessor.byteOffset <= bytes.size() &&
                    accessor.byteOffset + (accessor.count - 1) * stride + std::size_t(size) * width <= bytes.size(),
                "an accessor overruns its view");
        require((_numbersRead += accessor.count * width) <= MaxNumbers, "it is too large");

        Numbers numbers{std::vector<float>(accessor.count * width), std::size_t(width)};
        float* next = numbers.values.data();
        for (std::size_t element = 0; element < accessor.count; ++element)
            for (std::size_t part = 0; part < numbers.width; ++part)
                *next++ =
                    float(loadNumber(bytes.data() + accessor.byteOffset + element * stride + part * size, accessor));
        require(std::ranges::all_of(numbers.values, [](float value) { return std::isfinite(value); }),
                "a number is not finite");
        return numbers;
    }

    Numbers readAttribute(const gltf::Primitive& primitive, const std::string& name) {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? Numbers() : readNumbers(found->second);
    }

    int placeOf(int node) const {
        const int place = itemAt(_placeOf, node);
        require(place >= 0, "a node outside the scene is used");
        return place;
    }

    // Appends the node and then its children, so a parent stands before them in the list. A place
    // that is already taken means a second parent or a cycle. The depth limit bounds the
    // recursion, with roots at 0 and 127 the deepest.
    void addNode(int index, int parent, std::size_t depth) {
        const gltf::Node& source = itemAt(_file.nodes, index);
        require(_placeOf[index] < 0 && depth < MaxDepth, "the nodes do not form a tree");
        const int place = _placeOf[index] = int(_model->nodes.size());
        // Not to be used once children are being added, since they grow the same list.
        ModelNode& node =
            _model->nodes.emplace_back(source.name.empty() ? fmt::format("Node{}", index) : source.name, parent);
        readPose(source, node);
        for (const int child : source.children) addNode(child, place, depth + 1);
    }

    static void readPose(const gltf::Node& source, ModelNode& node) {
        if (source.matrix.size() == 16) {
            const Matrix4 matrix = glm::make_mat4(source.matrix.data());
            glm::mat3 axes(matrix);
            // The length of a column is the scale on that axis, and dividing by it leaves the unit
            // axes that quat_cast needs: (0, 2, 0) gives scale 2 and axis (0, 1, 0).
            for (int axis = 0; axis < 3; ++axis) axes[axis] /= node.scale[axis] = glm::length(axes[axis]);
            node.position = matrix[3];
            node.rotation = glm::quat_cast(axes);
        }
        if (source.translation.size() == 3) node.position = glm::make_vec3(source.translation.data());
        if (source.scale.size() == 3) node.scale = glm::make_vec3(source.scale.data());
        // The file stores x, y, z, w, while the constructor takes w first.
        if (const auto& q = source.rotation; q.size() == 4) node.rotation = glm::dquat(q[3], q[0], q[1], q[2]);
        // Mirroring x negates the x of a position and the y and z of a rotation: a quarter turn
        // about y turns the other way, while a turn about x stays the same. Scale is equal in both
        // spaces and is left alone.
        node.position *= Mirror;
        node.rotation = {node.rotation.w, node.rotation.x, -node.rotation.y, -node.rotation.z};
    }

    // The skin comes first, because measure assigns vertices to its joints, and a primitive's
    // vertices precede its indices, which are tested against them. Parts and surfaces grow
    // together, so both use the same index.
    void addMesh(const gltf::Node& source, ModelNode& node) {
        node.mesh = makeRef<Mesh>();
        node.mesh->name = node.name;
        if (source.skin >= 0) addSkin(itemAt(_file.skins, source.skin), node);
        Geometry geometry;
        for (const gltf::Primitive& primitive : itemAt(_file.meshes, source.mesh).primitives) {
            require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
            // Primitives share the arrays. After one with 4 vertices and 6 indices, the next one's
            // vertex 0 becomes 4 and its part starts at index 6.
            const auto firstVertex = std::uint32_t(geometry.vertices.size()),
                       firstIndex = std::uint32_t(geometry.indices.size());
            addVertices(primitive, geometry.vertices);
            addIndices(primitive, firstVertex, geometry);
            node.mesh->parts.push_back({firstIndex, std::uint32_t(geometry.indices.size()) - firstIndex});
            node.surfaces.push_back(primitive.material < 0 ? ModelSurface()
                                                           : readSurface(itemAt(_file.materials, primitive.material)));
        }
        require(!geometry.vertices.empty(), "a mesh has no vertices");
        measure(geometry.vertices, *node.mesh);
        node.mesh->setTriangles(geometry.vertices, geometry.indices);
    }

    void addSkin(const gltf::Skin& skin, ModelNode& node) {
        require(skin.joints.size() <= Mesh::MaxJoints, fmt::format("a skin has more than {} joints", Mesh::MaxJoints));
        const Numbers binds = skin.inverseBindMatrices < 0 ? Numbers() : readNumbers(skin.inverseBindMatrices);
        const Matrix4 mirror = glm::scale(Matrix4(1), Mirror);
        for (const int joint : skin.joints) {
            // node.joints grows by one each round and so counts the joints done. A joint whose 16
            // numbers are absent gets the identity.
            const std::size_t first = node.joints.size() * 16;
            const Matrix4 bind = first + 16 <= binds.values.size() ? glm::make_mat4(&binds.values[first]) : Matrix4(1);
            // Mirroring on both sides makes the matrix take and return mirrored points: a shift of
            // 2 along x becomes -2, while shifts along y and z stay.
            node.mesh->joints.push_back({mirror * bind * mirror});
            node.joints.push_back(placeOf(joint));
        }
    }

    void addVertices(const gltf::Primitive& primitive, std::vector<ModelVertex>& vertices) {
        const Numbers positions = readAttribute(primitive, "POSITION"), normals = readAttribute(primitive, "NORMAL"),
                      uvs = readAttribute(primitive, "TEXCOORD_0"), secondUvs = readAttribute(primitive, "TEXCOORD_1"),
                      colors = readAttribute(primitive, "COLOR_0"), joints = readAttribute(primitive, "JOINTS_0"),
                      weights = readAttribute(primitive, "WEIGHTS_0");
        const auto flipped = [](Vector4 uv) { return Vector2(uv.x, 1 - uv.y); };
        // Positions decide the number of vertices. Where another attribute is absent or shorter,
        // the vertex gets a default, such as an upward normal, white, or full weight on its first
        // joint slot.
        for (std::size_t index = 0; index < positions.count(); ++index) {
            // Clamped first, because converting a float that does not fit into a byte is
            // undefined.
            const glm::u8vec4 joint = glm::clamp(joints.at(index), 0.0f, 255.0f);
            vertices.push_back({.position = Vector3(positions.at(index)) * Mirror,
                                .normal = Vector3(normals.at(index, {0, 1, 0, 0})) * Mirror,
                                .uv = flipped(uvs.at(index)),
                                .secondUv = flipped(secondUvs.at(index)),
                                .color = Color::fromVector(colors.at(index, Vector4(1))),
                                .joints = {joint.x, joint.y, joint.z, joint.w},
                                .weights = weights.at(index, {1, 0, 0, 0})});
        }
    }

    // Without indices the vertices are taken in order. Corners count from the primitive's own
    // first vertex and are tested against its own number of vertices, so a triangle cannot reach
    // into another primitive. One or two corners left over at the end are dropped.
    void addIndices(const gltf::Primitive& primitive, std::uint32_t firstVertex, Geometry& geometry) {
        const std::size_t vertexCount = geometry.vertices.size() - firstVertex;
        std::vector<float> corners(vertexCount);
        if (primitive.indices >= 0) corners = readNumbers(primitive.indices).values;
        else std::iota(corners.begin(), corners.end(), 0.0f);
        for (std::size_t first = 0; first + 3 <= corners.size(); first += 3) {
            // Mirroring reverses the direction in which the corners run, and swapping the last two
            // restores it: 0, 1, 2 becomes 0, 2, 1.
            for (const float corner : {corners[first], corners[first + 2], corners[first + 1]}) {
                require(corner >= 0 && double(corner) < double(vertexCount), "a triangle names a missing vertex");
                geometry.indices.push_back(firstVertex + std::uint32_t(corner));
            }
        }
    }

    static void measure(const std::vector<ModelVertex>& vertices, Mesh& mesh) {
        mesh.bounds = {vertices.front().position};
        for (const ModelVertex& vertex : vertices) {
            mesh.bounds.enclose(vertex.position);
            for (int slot = 0; slot < 4 && !mesh.joints.empty(); ++slot) {
                // Holds for slots without weight too; an unused slot that names joint 0 passes, as
                // there is at least one joint here.
                require(vertex.joints[slot] < mesh.joints.size(), "a vertex names a missing joint");
                // A joint without weight does not move the vertex, and counting it would make the
                // joint's box too large. A joint that moves nothing keeps no box, and
                // SkinnedMeshRenderer::bounds passes over it.
                if (vertex.weights[slot] <= 0) continue;
                std::optional<Bounds>& moved = mesh.joints[vertex.joints[slot]].moved;
                if (moved) moved->enclose(vertex.position);
                else moved = Bounds{vertex.position};
            }
        }
    }

    ModelSurface readSurface(const gltf::Material& material) {
        const gltf::PbrMetallicRoughness& look = material.pbrMetallicRoughness;
        ModelSurface surface{material.name};
        if (look.baseColorFactor.size() == 4)
            surface.color = Color::fromVector(glm::make_vec4(look.baseColorFactor.data())).gamma();
        if (look.baseColorTexture.index >= 0)
            surface.texture = readTexture(itemAt(_file.textures, look.baseColorTexture.index).source);
        return surface;
    }

    // Keyed by image, so materials that use the same picture share one texture. The reference into
    // the map stays valid while the texture is made. A picture has to lie in a buffer view;
    // without one it is rejected.
    Ref<Texture> readTexture(int image) {
        Ref<Texture>& texture = _textures[image];
        if (texture) return texture;
        const int view = itemAt(_file.images, image).bufferView;
        const auto bytes = viewBytes(view);
        const std::string_view picture{reinterpret_cast<const char*>(bytes.data()), bytes.size()};
        return texture = textureFromFile(std::string(picture),
                                         TextureSettings{TextureFilter::Mipmapped, TextureWrap::Repeat, false},
                                         placeInFile(_file.bufferViews[view], picture));
    }

    /// Where a picture lies in the resource file, so that it can be read from there again; none elsewhere.
    std::optional<PictureFile> placeInFile(const gltf::BufferView& view, std::string_view picture) const {
        // The binary chunk follows the header and the JSON chunk, whose length opens it.
        constexpr std::size_t header = 12, chunkHeader = 8;
        if (!_resourceFile || _glb.size() < header + chunkHeader) return std::nullopt;
        std::uint32_t jsonLength = 0;
        std::memcpy(&jsonLength, _glb.data() + header, sizeof jsonLength);
        // With 100 bytes of JSON the binary body starts at 12 + 8 + 100 + 8 = 128, and a view at
        // offset 16 lies at 144.
        const std::size_t binary = header + chunkHeader + jsonLength + chunkHeader;
        // The view's buffer is that chunk only if the bytes there agree.
        const std::size_t offset = binary + view.byteOffset;
        // substr throws for an offset past the end, so that is tested first. A picture whose bytes
        // differ, as when its buffer came from a data URI, gets no place.
        if (offset > _glb.size() || _glb.substr(offset, picture.size()) != picture) return std::nullopt;
        return PictureFile{*_resourceFile, offset, picture.size()};
    }

    Ref<AnimationClip> readClip(const gltf::Animation& animation) {
        auto clip = makeRef<AnimationClip>();
        clip->name = animation.name;
        const gltf::Value& extras = animation.extras;
        // Clips loop unless the extras hold a boolean false; a "loop" of another type counts as
        // absent.
        clip->loop = !extras.Has("loop") || !extras.Get("loop").IsBool() || extras.Get("loop").Get<bool>();
        for (const gltf::AnimationChannel& channel : animation.channels)
            if (channel.target_path != "weights")
                clip->tracks.push_back(readTrack(channel, itemAt(animation.samplers, channel.sampler)));
        clip->finishLoading();
        return clip;
    }

    ClipTrack readTrack(const gltf::AnimationChannel& channel, const gltf::AnimationSampler& sampler) {
        const bool isPosition = channel.target_path == "translation", isRotation = channel.target_path == "rotation";
        ClipTrack track{.node = _model->nodes[placeOf(channel.target_node)].name,
                        .property = isPosition   ? "position"
                                    : isRotation ? "rotation"
                                                 : "scale",
                        .interpolation = sampler.interpolation == "STEP" ? Interpolation::Step : Interpolation::Linear,
                        .times = readNumbers(sampler.input).values};
        const Numbers keys = readNumbers(sampler.output);
        // The mirroring of readPose as factors. Keys are x, y, z, w, so a rotation negates its
        // second and third number.
        const Vector4 mirror = isPosition ? Vector4(Mirror, 1) : isRotation ? Vector4(1, -1, -1, 1) : Vector4(1);
        // A spline's keys lie between their tangents, which are dropped.
        const std::size_t step = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        // For splines step / 2 is 1, so elements 1, 4, 7 are read and the tangents on either side
        // are skipped. Otherwise it is 0 and each element is a key.
        for (std::size_t key = step / 2; key < keys.count(); key += step) {
            const Vector4 value = keys.at(key) * mirror;
            track.values.insert(track.values.end(), &value.x, &value.x + (isRotation ? 4 : 3));
        }
        return track;
    }

    std::string_view _glb;
    std::optional<std::string> _resourceFile;
    gltf::Model _file;
    /// Where each of the file's nodes went among the model's; -1 for those outside the scene.
    std::vector<int> _placeOf;
    std::map<int, Ref<Texture>> _textures;
    std::size_t _numbersRead = 0;
    Ref<Model> _model = makeRef<Model>();
};

} // namespace

// An InvalidModel passes with its message unchanged, while other standard exceptions, a failed
// allocation for one, are turned into it. The reader's view of `glb` ends with this call, and
// textures are given their own copy of the bytes.
Ref<Model> Model::decode(std::string_view glb, std::optional<std::string> resourceFile) {
    try {
        return GltfReader(glb, std::move(resourceFile)).read();
    } catch (const InvalidModel&) {
        throw;
    } catch (const std::exception& problem) {
        throw InvalidModel(fmt::format("The model is damaged: {}", problem.what()));
    }
}

} // namespace tidelark
