#include "engine/render/shader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace tidelark {

namespace {

using Words = std::vector<std::string_view>;

// A list made from braces at namespace scope keeps its array as long as it lives itself, so
// `lookUp` can take it by value without copying the pairs.
template <class T>
using Names = std::initializer_list<std::pair<std::string_view, T>>;

const Names<BlendMode> blendNames = {{"Off", BlendMode::Off},
                                     {"Alpha", BlendMode::Alpha},
                                     {"Premultiplied", BlendMode::Premultiplied},
                                     {"Additive", BlendMode::Additive},
                                     {"Multiply", BlendMode::Multiply}};
const Names<CullMode> cullNames = {{"Back", CullMode::Back}, {"Front", CullMode::Front}, {"Off", CullMode::Off}};
const Names<Comparison> comparisonNames = {{"Never", Comparison::Never},
                                           {"Less", Comparison::Less},
                                           {"Equal", Comparison::Equal},
                                           {"LessEqual", Comparison::LessEqual},
                                           {"Greater", Comparison::Greater},
                                           {"NotEqual", Comparison::NotEqual},
                                           {"GreaterEqual", Comparison::GreaterEqual},
                                           {"Always", Comparison::Always}};
const Names<StencilAction> actionNames = {
    {"Keep", StencilAction::Keep},           {"Zero", StencilAction::Zero},
    {"Replace", StencilAction::Replace},     {"Increment", StencilAction::Increment},
    {"Decrement", StencilAction::Decrement}, {"Invert", StencilAction::Invert}};
// `LastOpaque` has no entry, so a shader cannot name it.
const Names<int> queueNames = {{"Background", RenderQueue::Background},
                               {"Opaque", RenderQueue::Opaque},
                               {"Cutout", RenderQueue::Cutout},
                               {"Transparent", RenderQueue::Transparent},
                               {"Overlay", RenderQueue::Overlay}};
const Names<bool> writeNames = {{"Write", true}, {"NoWrite", false}};

// Brackets and logical operators separate words too: "#if defined(A) && !B" gives "#if",
// "defined", "A" and "B".
Words splitWords(std::string_view line) {
    constexpr std::string_view separators = " \t\r\"(),;!&|";
    Words words;
    for (auto start = line.find_first_not_of(separators); start != line.npos;) {
        const auto end = line.find_first_of(separators, start);
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(separators, end);
    }
    return words;
}

std::optional<float> toNumber(std::string_view word) {
    // `from_chars` does not accept a leading plus. It also stops at the first character it cannot
    // use, so the end is checked below: "1.0f" is no number.
    if (word.starts_with('+')) word.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size() ? std::optional(number) : std::nullopt;
}

} // namespace

class ShaderParser {
public:
    ShaderParser(Shader& shader, const Shader::IncludeReader& readInclude)
        : _shader(shader), _readInclude(readInclude) {}

    void parse(const std::string& fileName, std::string_view text) {
        _shader._keywords.emplace_back("SKINNED"); // Tested by the prelude.
        parseFile(fileName, text);
        if (_shader._passes.empty()) _shader._passes.push_back({.state = _sharedState});
        const bool blends = _shader._passes.front().state.blend != BlendMode::Off;
        _shader._queue = _queue.value_or(blends ? RenderQueue::Transparent : RenderQueue::Opaque);
    }

private:
    struct Place {
        std::size_t file = 0;
        int line = 0;
    };

    void parseFile(const std::string& fileName, std::string_view text) {
        // Taken before the name is added, so the index is that of the new file.
        _place = {_shader._files.size(), 0};
        _shader._files.push_back(fileName);
        _shader._source += fmt::format("#line 1 {}\n", _place.file);
        while (!text.empty()) {
            const std::string_view line = text.substr(0, text.find('\n'));
            // The last line may lack a newline, so no more is removed than there is.
            text.remove_prefix(std::min(line.size() + 1, text.size()));
            ++_place.line;
            _shader._source += translate(line.substr(0, line.find("//")));
            _shader._source += '\n';
        }
    }

    // Returns what takes the line's place in the source; the caller adds the newline.
    std::string translate(std::string_view line) {
        const Words words = splitWords(line);
        if (words.empty()) return {};
        if (words[0] == "#include") return include(std::string(word(words, 1)));
        if (words[0] == "#pragma") return pragma(words);
        if (words[0] == "uniform" && line.find('=') != line.npos) return takeDefault(line);
        // The prefix covers `#ifdef` and `#ifndef` as well. The line itself is still copied, for
        // the GLSL compiler to evaluate.
        if (words[0].starts_with("#if") || words[0] == "#elif") noteKeywords(words);
        return std::string(line);
    }

    std::string include(const std::string& name) {
        // Each file is taken once. Its name is listed before its text is read, so files that
        // include each other come to an end.
        if (std::ranges::find(_shader._files, name) != _shader._files.end()) return {};
        if (!_readInclude) fail("nothing can be included here");
        const Place here = _place;
        parseFile(name, _readInclude(name));
        _place = here;
        return fmt::format("#line {} {}", here.line + 1, here.file);
    }

    std::string pragma(const Words& words) {
        const std::string_view kind = word(words, 1);
        // Adding a pass may move the vector's elements, so the "pass" branch must not use this
        // reference after it.
        RenderState& state = _shader._passes.empty() ? _sharedState : _shader._passes.back().state;
        if (kind == "pass") {
            _shader._passes.push_back({std::string(word(words, 2)), _sharedState});
            _depthWriteStated = _sharedDepthWriteStated;
        } else if (kind == "queue") {
            // An offset is a word of its own: "Transparent +10" gives 3000 + 10 = 3010.
            _queue = lookUp(queueNames, word(words, 2)) + (words.size() > 3 ? integer(words[3]) : 0);
        } else if (kind == "blend") {
            state.blend = lookUp(blendNames, word(words, 2));
            if (!_depthWriteStated) state.depth.write = state.blend == BlendMode::Off;
        } else if (kind == "cull") {
            state.cull = lookUp(cullNames, word(words, 2));
        } else if (kind == "depth") {
            readDepth(words, state.depth);
        } else if (kind == "stencil") {
            // The two actions not named here, on fail and on depth fail, go back to `Keep`.
            state.stencil = {integer(word(words, 2)), lookUp(comparisonNames, word(words, 3)),
                             lookUp(actionNames, word(words, 4))};
        } else if (kind == "color") {
            state.writeColor = lookUp(writeNames, word(words, 2));
        } else {
            fail(fmt::format("unknown pragma \"{}\"", kind));
        }
        return {};
    }

    void readDepth(const Words& words, DepthState& depth) {
        const bool off = word(words, 2) == "Off";
        depth.test = off ? Comparison::Always : lookUp(comparisonNames, words[2]);
        if (!off && words.size() < 4) return;
        depth.write = !off && lookUp(writeNames, words[3]);
        _depthWriteStated = true;
        if (_shader._passes.empty()) _sharedDepthWriteStated = true;
    }

    // OpenGL ES has no initialisers on uniforms, so the value is kept here and cut from the text.
    std::string takeDefault(std::string_view line) {
        const auto equals = line.find('=');
        std::vector<float> numbers;
        for (const std::string_view part : splitWords(line.substr(equals + 1))) {
            // Skips the constructor's name in "vec4(1, 0, 0, 1)"; after a first number it would be
            // an error.
            if (part.starts_with("vec") && numbers.empty()) continue;
            const auto number = toNumber(part);
            if (!number) fail(fmt::format("a uniform's default takes plain numbers, not \"{}\"", part));
            numbers.push_back(*number);
        }
        if (numbers.empty() || numbers.size() > 4) fail("a uniform's default takes one to four numbers");
        // A lone number fills all four components, and otherwise the missing ones become 1: "0.5"
        // gives 0.5 four times, while "vec3(0.2, 0.3, 0.4)" gets a fourth component of 1.
        numbers.resize(4, numbers.size() == 1 ? numbers[0] : 1);
        const std::string_view declaration = line.substr(0, equals);
        // The last word before the equals sign is the uniform's name.
        _shader._defaults.setVector(splitWords(declaration).back(), {numbers[0], numbers[1], numbers[2], numbers[3]});
        return std::string(declaration) + ';';
    }

    void noteKeywords(const Words& words) {
        for (const std::string_view name : std::span(words).subspan(1))
            if (name != "defined" && std::ranges::count(_shader._keywords, ShaderProperty(name)) == 0)
                _shader._keywords.emplace_back(name);
        // `SKINNED` is always among them, which leaves 63 for the shader's own.
        if (_shader._keywords.size() > 64) fail("the conditionals test more than 64 names");
    }

    std::string_view word(const Words& words, std::size_t index) const {
        if (index >= words.size()) fail("the directive is incomplete");
        return words[index];
    }

    int integer(std::string_view word) const {
        const auto number = toNumber(word);
        if (!number) fail(fmt::format("\"{}\" is not a number", word));
        // Clamped first so that the result fits an `int`: 1e9 becomes 10000.
        return roundToInt(std::clamp(*number, -1e4f, 1e4f));
    }

    template <class T>
    T lookUp(Names<T> names, std::string_view word) const {
        // Gathers the names passed over, so that the error can list what would have been accepted.
        std::string known;
        for (const auto& [name, value] : names) {
            if (name == word) return value;
            known += fmt::format(" {}", name);
        }
        fail(fmt::format("\"{}\" is not one of:{}", word, known));
    }

    // Being `noreturn` lets `lookUp` end without a return value. The place is that of the file
    // being read, so an error in an include names the included file.
    [[noreturn]] void fail(std::string_view problem) const {
        throw InvalidShader(fmt::format("{}:{}: {}", _shader._files[_place.file], _place.line, problem));
    }

    Shader& _shader;
    const Shader::IncludeReader& _readInclude;
    Place _place;
    /// What is stated before the first pass holds for them all.
    RenderState _sharedState;
    std::optional<int> _queue;
    bool _depthWriteStated = false;
    bool _sharedDepthWriteStated = false;
};

Shader::Shader(const std::string& fileName, std::string_view text, const IncludeReader& readInclude) {
    // The parser holds references to the shader and the reader, and lives only for this statement.
    // If it throws, no shader comes into being.
    ShaderParser(*this, readInclude).parse(fileName, text);
}

} // namespace tidelark
