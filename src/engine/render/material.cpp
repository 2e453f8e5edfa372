/*
 * Tells the description system how materials and their render states are read from JSON, and works
 * out the state in which a pass is drawn. Enums and plain structs are listed by name or field,
 * while property blocks and keyword sets go through the reader functions. What a material leaves
 * unset stays empty in its optionals, and the shader's own choice fills the gap only when the
 * state is asked for.
 */
#include "engine/render/material.h"

#include "engine/content/resources.h"
#include "engine/json/codec.h"

namespace tidelark {

namespace {

/// A number, up to four numbers, a "#colour" or the resource path of a texture.
ShaderValue readValue(const Json& json) {
    if (json.isNumber()) return Vector4(json.asFloat(), 0, 0, 0);
    if (json.isBool()) return Vector4(json.asBool(), 0, 0, 0);
    if (json.isString()) {
        // Text without a leading # is taken for a path, so "red" asks for a texture of that name
        // and not for a colour.
        if (!json.asString().starts_with('#')) return loadResource<Texture>(json.asString());
        const auto color = parseHtmlColor(json.asString());
        if (!color) json.failExpected("a colour");
        return color->toVector();
    }
    if (json.elements().size() > 4) json.failExpected("at most four numbers");
    // Missing axes keep these values: [1, 0.5] becomes (1, 0.5, 0, 1), whereas a bare 1 has given
    // (1, 0, 0, 0) above.
    Vector4 vector(0, 0, 0, 1);
    for (std::size_t axis = 0; axis < json.size(); ++axis) vector[int(axis)] = json[axis].asFloat();
    return vector;
}

PropertyBlock readProperties(const Json& json) {
    PropertyBlock block;
    for (const auto& [name, value] : json.members()) block.set(name, readValue(value));
    return block;
}

KeywordSet readKeywords(const Json& json) {
    KeywordSet keywords;
    for (const Json& name : json.elements()) keywords.enable(name.asString());
    return keywords;
}

} // namespace

DESCRIBE_ENUM(BlendMode, Off, Alpha, Premultiplied, Additive, Multiply);
DESCRIBE_ENUM(CullMode, Back, Front, Off);
DESCRIBE_ENUM(Comparison, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always);
DESCRIBE_ENUM(StencilAction, Keep, Zero, Replace, Increment, Decrement, Invert);
DESCRIBE_ENUM(ClearFlags, None, Color, Depth, ColorAndDepth, Stencil, ColorAndStencil, DepthAndStencil, All);

DESCRIBE(DepthState) {
    FIELDS(test, write);
}

DESCRIBE(StencilState) {
    FIELDS(reference, test, onPass, onFail, onDepthFail);
}

DESCRIBE(PropertyBlock) {
    COPIED_WHOLE();
    JSON_READER(readProperties);
}

DESCRIBE(KeywordSet) {
    COPIED_WHOLE();
    JSON_READER(readKeywords);
}

DESCRIBE(Material, Asset) {
    FIELDS(shader, properties, keywords, queue, blend, cull);
}

Ref<Material> Material::fromShader(std::string_view path) {
    return makeRef<Material>(loadResource<Shader>(path));
}

// Works on a copy of the pass's state, so the shared shader stays as it is. Only cull and blend
// can be replaced; depth and the rest come from the pass. The shader must be set.
RenderState Material::stateOf(std::size_t pass) const {
    RenderState state = shader->passes().at(pass).state;
    state.cull = cull.value_or(state.cull);
    state.blend = blend.value_or(state.blend);
    return state;
}

} // namespace tidelark
