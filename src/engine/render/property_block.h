// Values for a shader's uniforms, by name. A draw looks in its renderer's block, then its material, then the globals,
// and last takes the default written in the shader.
#pragma once

#include "engine/math/color.h"
#include "engine/render/texture.h"

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace tidelark {

/// The name of a uniform or keyword, interned so that comparing is free. Keep one in a constant on hot paths.
class ShaderProperty {
public:
    ShaderProperty(std::string_view name);
    ShaderProperty(const char* name) : ShaderProperty(std::string_view(name)) {}
    ShaderProperty(const std::string& name) : ShaderProperty(std::string_view(name)) {}

    const std::string& name() const { return *_name; }
    bool operator==(const ShaderProperty&) const = default;

private:
    const std::string* _name;
};

/// Numbers, shorter vectors and colours are all held as a `Vector4`. Colours reach the shader unconverted.
using ShaderValue = std::variant<Vector4, Matrix4, Ref<Texture>, std::vector<Vector4>>;

class PropertyBlock {
public:
    void setFloat(ShaderProperty property, float value) { set(property, Vector4(value, 0, 0, 0)); }
    void setVector(ShaderProperty property, Vector4 value) { set(property, value); }
    void setColor(ShaderProperty property, Color value) { set(property, value.toVector()); }
    void setMatrix(ShaderProperty property, const Matrix4& value) { set(property, value); }
    void setTexture(ShaderProperty property, Ref<Texture> value) { set(property, std::move(value)); }
    void setVectorArray(ShaderProperty property, std::span<const Vector4> values);
    void set(ShaderProperty property, ShaderValue value);

    std::optional<float> getFloat(ShaderProperty property) const;
    std::optional<Vector4> getVector(ShaderProperty property) const;
    std::optional<Color> getColor(ShaderProperty property) const;
    Ref<Texture> getTexture(ShaderProperty property) const;
    std::span<const Vector4> getVectorArray(ShaderProperty property) const;
    const ShaderValue* find(ShaderProperty property) const;

    void remove(ShaderProperty property);
    void clear() { _values.clear(); }
    bool empty() const { return _values.empty(); }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

private:
    std::vector<std::pair<ShaderProperty, ShaderValue>> _values;
};

/// A shader is compiled once for each set of enabled keywords that it tests with `#if` or `#ifdef`.
class KeywordSet {
public:
    void set(ShaderProperty keyword, bool enabled);
    void enable(ShaderProperty keyword) { set(keyword, true); }
    void disable(ShaderProperty keyword) { set(keyword, false); }
    bool contains(ShaderProperty keyword) const;
    void clear() { _keywords.clear(); }

private:
    std::vector<ShaderProperty> _keywords;
};

/// What every shader sees.
namespace ShaderGlobals {
PropertyBlock& properties();
KeywordSet& keywords();
} // namespace ShaderGlobals

} // namespace tidelark
