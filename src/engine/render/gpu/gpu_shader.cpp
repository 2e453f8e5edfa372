/*
 * Builds OpenGL programs from a shader's one source text, which is compiled once as the vertex
 * stage and once as the fragment stage, with the pass and keywords turned into definitions ahead
 * of it. A linked program is then asked for its active uniforms: samplers get texture units in the
 * order found, and the others keep their location and type so that values can be set by property.
 * Programs are cached by pass and keyword bits, and so is a failure to compile.
 */
#include "engine/render/gpu/gpu_shader.h"

#include "engine/render/gpu/builtin_shaders.h"
#include "engine/render/mesh.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>

namespace tidelark {

namespace {

// Keywords 5, binary 101, define the shader's first and third keyword as 1 and leave the second
// undefined.
std::string definitions(const Shader& shader, std::size_t pass, std::uint64_t keywords) {
    std::string text = fmt::format("#define MAX_JOINTS {}\n#define PASS_{}\n#define PASS_INDEX {}\n", Mesh::MaxJoints,
                                   shader.passes()[pass].name, pass);
    for (std::size_t bit = 0; bit < shader.keywords().size(); ++bit)
        if (keywords >> bit & 1) text += fmt::format("#define {} 1\n", shader.keywords()[bit].name());
    return text;
}

std::string infoLog(GLuint object, PFNGLGETSHADERINFOLOGPROC read) {
    // A log longer than this is cut off; the length reported leaves out the closing null.
    std::string text(4096, '\0');
    GLsizei length = 0;
    read(object, GLsizei(text.size()), &length, text.data());
    text.resize(length);
    return text;
}

[[noreturn]] void fail(const Shader& shader, std::string_view log) {
    std::string files;
    // The first file opens the message, so the numbered ones start at 1: files a and b give "a
    // does not compile (1 is b)".
    for (std::size_t index = 1; index < shader.files().size(); ++index)
        files += fmt::format(" ({} is {})", index, shader.files()[index]);
    throw InvalidShader(fmt::format("{} does not compile{}:\n{}", shader.files().front(), files, log));
}

void attachStage(GLuint program, GLenum kind, const Shader& shader, const std::string& definitions) {
    // The version has to be the very first line of the text, so all definitions come after it.
    const std::string text =
        fmt::format("#version 300 es\n#define {}\n{}{}{}", kind == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT",
                    definitions, BuiltinShaders::Prelude, shader.source());
    const GLuint stage = glCreateShader(kind);
    const char* characters = text.c_str();
    glShaderSource(stage, 1, &characters, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    glDeleteShader(stage); // It lasts as long as the program.
    GLint compiled = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled) fail(shader, infoLog(stage, glGetShaderInfoLog));
}

void listUniforms(GpuProgram& program) {
    // `glUniform1i` below writes to the program in use, so this one must be made current first.
    glUseProgram(program.name);
    GLint total = 0;
    glGetProgramiv(program.name, GL_ACTIVE_UNIFORMS, &total);
    for (GLint index = 0; index < total; ++index) {
        char name[128] = {};
        GLint count = 0;
        GLenum type = 0;
        glGetActiveUniform(program.name, index, sizeof name, nullptr, &count, &type, name);
        // An array is reported as "name[0]": the property drops the bracket, while the location is
        // asked for with the full name.
        const ShaderProperty property(std::string_view(name, std::strcspn(name, "[")));
        const GLint location = glGetUniformLocation(program.name, name);
        if (type == GL_SAMPLER_2D) {
            // The unit is the sampler's index in `samplers`, so textures have to be bound in the
            // order of that list.
            glUniform1i(location, GLint(program.samplers.size()));
            program.samplers.push_back(property);
        } else {
            program.uniforms.push_back({property, location, type, count});
        }
    }
}

GpuProgram compile(const Shader& shader, const std::string& definitions) {
    GpuProgram program{GlObject(GlObject::Kind::Program)};
    attachStage(program.name, GL_VERTEX_SHADER, shader, definitions);
    attachStage(program.name, GL_FRAGMENT_SHADER, shader, definitions);
    glLinkProgram(program.name);
    GLint linked = 0;
    glGetProgramiv(program.name, GL_LINK_STATUS, &linked);
    if (!linked) fail(shader, infoLog(program.name, glGetProgramInfoLog));
    listUniforms(program);
    return program;
}

template <class T>
T heldOr(const ShaderValue* value, const T& fallback) {
    // `get_if` gives null both for a null pointer and for another kind of value, so both lead to
    // the fallback.
    const T* held = std::get_if<T>(value);
    return held ? *held : fallback;
}

} // namespace

void GpuProgram::Uniform::set(const ShaderValue* value) const {
    if (const auto* array = std::get_if<std::vector<Vector4>>(value)) return setVectors(*array);
    const Vector4 vector = heldOr(value, Vector4(0));
    switch (type) {
    case GL_FLOAT: glUniform1f(location, vector.x); break;
    case GL_FLOAT_VEC2: glUniform2fv(location, 1, &vector.x); break;
    case GL_FLOAT_VEC3: glUniform3fv(location, 1, &vector.x); break;
    case GL_FLOAT_VEC4: glUniform4fv(location, 1, &vector.x); break;
    case GL_INT:
    case GL_BOOL: glUniform1i(location, roundToInt(vector.x)); break;
    case GL_FLOAT_MAT4: {
        // Without a matrix to set, the uniform becomes the identity rather than zero.
        const Matrix4 matrix = heldOr(value, Matrix4(1));
        glUniformMatrix4fv(location, 1, false, &matrix[0].x);
        break;
    }
    default: break;
    }
}

void GpuProgram::Uniform::setVectors(std::span<const Vector4> vectors) const {
    // A uniform of 4 elements given 10 vectors takes the first 4. Given 2, it keeps what its other
    // elements held before, and an empty list changes nothing.
    if (type == GL_FLOAT_VEC4 && !vectors.empty())
        glUniform4fv(location, std::min(count, int(vectors.size())), &vectors[0].x);
}

const GpuProgram* GpuShader::program(const Shader& shader, std::size_t pass, std::uint64_t keywords) {
    // The empty entry goes in before compiling. If `compile` throws, it stays, so the next call
    // finds it, does not compile again and returns null. Map entries do not move, so a returned
    // pointer outlasts later insertions.
    const auto [entry, isNew] = shader._gpu.get<GpuShader>()._programs.try_emplace({pass, keywords});
    if (isNew) entry->second = compile(shader, definitions(shader, pass, keywords));
    return entry->second ? &*entry->second : nullptr;
}

} // namespace tidelark
