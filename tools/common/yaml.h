// A parsed YAML document. Every value knows its file and line, so whoever reads it can say where a mistake is.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tidelark {

/// A mistake in a source file. Its message opens with "file:line: ".
struct SourceError : std::runtime_error {
    using runtime_error::runtime_error;
};

class Yaml {
public:
    enum class Kind : uint8_t { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    /// A quoted scalar is text even when it looks like a number.
    bool quoted = false;
    int line = 0;
    std::shared_ptr<const std::string> file;
    std::string scalar;
    /// The name of this value in its map.
    std::string key;
    /// The elements of a list or the members of a map, in the order written.
    std::vector<Yaml> items;

    /// Anchors, aliases and `<<` merges are resolved; a key written twice is an error.
    static Yaml parse(std::string_view text, std::string fileName);

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }
    explicit operator bool() const { return !isNull(); }

    size_t size() const { return items.size(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    const Yaml* find(std::string_view name) const;
    Yaml* find(std::string_view name);
    /// A null value when the member is missing.
    const Yaml& operator[](std::string_view name) const;
    /// These fail when the member or element is missing.
    const Yaml& at(std::string_view name) const;
    const Yaml& at(size_t index) const;
    /// Adds or replaces a member.
    Yaml& set(std::string name, Yaml value);
    std::optional<Yaml> take(std::string_view name);

    // These fail on a value of another kind. The forms with a fallback accept null.
    const std::string& text() const;
    float number() const;
    int64_t integer() const;
    bool boolean() const;
    std::string text(std::string fallback) const { return isNull() ? fallback : text(); }
    float number(float fallback) const { return isNull() ? fallback : number(); }
    int64_t integer(int64_t fallback) const { return isNull() ? fallback : integer(); }
    bool boolean(bool fallback) const { return isNull() ? fallback : boolean(); }
    std::vector<float> numbers() const;

    std::optional<double> tryNumber() const;
    std::optional<int64_t> tryInteger() const;
    std::optional<bool> tryBoolean() const;

    /// Fails on a member that is not listed, which catches misspelt settings.
    void allowOnly(std::initializer_list<std::string_view> names) const;

    /// A value of the given kind that reports this value's place.
    Yaml derived(Kind newKind, std::string newScalar = {}) const;
    std::string toJson() const;

    /// "file:line"
    std::string place() const;
    [[noreturn]] void fail(std::string_view message) const;
    /// Fails with "unknown `what` 'name'" and the nearest of the known names.
    [[noreturn]] void failUnknown(std::string_view what, std::string_view name,
                                  std::span<const std::string> known) const;
};

} // namespace tidelark
