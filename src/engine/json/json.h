// A JSON value of any shape. Members keep their order and whole numbers keep all 64 bits.
// For described records see serializer.h.
#pragma once

#include "platform/errors.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tidelark {

/// Malformed text or a value of the wrong kind. The message names the place.
struct JsonError : Exception {
    using Exception::Exception;
};

enum class JsonLayout { Compact, Indented };

class Json {
public:
    enum class Kind : uint8_t { Null, Bool, Integer, Real, String, Array, Object };
    struct Member;
    using Elements = std::vector<Json>;
    using Members = std::vector<Member>;

    Json() {}
    Json(std::nullptr_t) {}
    template <std::same_as<bool> Bool>
    Json(Bool value) : _kind(Kind::Bool), _integer(value) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer value) : _kind(Kind::Integer), _integer(int64_t(value)) {}
    Json(double value) : _kind(Kind::Real), _real(value) {}
    /// Keeps the float's shortest digits: 0.1f is written as 0.1.
    Json(float value);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    static Json array();
    static Json array(Elements elements);
    static Json object();
    /// `Json::object({{"id", 7}, {"name", "pike"}})`
    static Json object(Members members);

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json() {
        if (_kind >= Kind::String) release();
    }

    static Json parse(std::string_view text);
    std::string toString(JsonLayout layout = JsonLayout::Compact) const;

    Kind kind() const { return _kind; }
    bool isNull() const { return _kind == Kind::Null; }
    bool isBool() const { return _kind == Kind::Bool; }
    bool isInteger() const { return _kind == Kind::Integer; }
    bool isNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool isString() const { return _kind == Kind::String; }
    bool isArray() const { return _kind == Kind::Array; }
    bool isObject() const { return _kind == Kind::Object; }

    // These throw JsonError for a value of another kind.
    bool asBool() const;
    /// Also takes a real number without a fraction.
    int64_t asInt64() const;
    int asInt() const;
    double asDouble() const;
    float asFloat() const;
    const std::string& asString() const;
    const Elements& elements() const;
    Elements& elements();
    const Members& members() const;
    Members& members();

    /// The number of elements or members; zero for anything else.
    size_t size() const;
    const Json* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    /// Null when there is no such member or element.
    const Json& operator[](std::string_view name) const;
    const Json& operator[](size_t index) const;
    /// Throws when there is no such member.
    const Json& at(std::string_view name) const;

    /// Adds or replaces a member. A null value becomes an object first.
    Json& set(std::string_view name, Json value);
    bool remove(std::string_view name);
    /// A null value becomes an array first.
    Json& append(Json value);

    /// The order of members does not count, and 1 equals 1.0.
    bool operator==(const Json& other) const;

    /// Throws "expected `expected`, found ...".
    [[noreturn]] void failExpected(std::string_view expected) const;

private:
    void release() noexcept;

    Kind _kind = Kind::Null;
    union {
        int64_t _integer = 0;
        double _real;
        std::string _string;
        Elements _elements;
        Members _members;
    };
};

struct Json::Member {
    std::string name;
    Json value;
};

/// A record member that is passed on as JSON text, for somebody else to read. Empty stands for absent.
struct RawJson {
    std::string text;

    bool empty() const { return text.empty(); }
    bool operator==(const RawJson&) const = default;
};

/// A record member of binary data, which travels as base64.
struct Base64Bytes {
    std::string bytes;

    bool operator==(const Base64Bytes&) const = default;
};

} // namespace tidelark
