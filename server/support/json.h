// The server's JSON value: what travels on the wire, what the tables hold and what a player is stored as.
// As on the wire, a null member and a missing member are the same thing.
#pragma once

#include "platform/errors.h"

#include <concepts>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tidelark::server {

/// Text that is not JSON, or a value that is not of the kind its reader asked for.
struct JsonError : Exception {
    using Exception::Exception;
};

class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    /// A list keeps the members in order, and references to them valid while others are added.
    using Object = std::list<Member>;

    Json();
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(std::initializer_list<Member> members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json array(std::initializer_list<Json> items = {});
    static Json object();
    static Json parse(std::string_view text);
    /// JSON text written already, which dump() lays in as it stands. A board of thousands of rows is written straight
    /// to text: built as values first, it took several times as long. It reads as none of the kinds below.
    static Json written(std::string text);
    std::string dump() const;
    /// The same, appended to `out`: a buffer kept from one document to the next grows no more.
    void dumpTo(std::string& out) const { write(out); }

    bool isNull() const;
    bool isNumber() const;
    bool isText() const;
    bool isArray() const;
    bool isObject() const;

    /// Each throws JsonError for a value of another kind. The `Or` forms accept null as well.
    bool flag() const;
    std::int64_t integer() const;
    double number() const;
    std::string_view text() const;
    bool flagOr(bool fallback) const;
    std::int64_t integerOr(std::int64_t fallback) const;
    double numberOr(double fallback) const;
    std::string textOr(std::string_view fallback = {}) const;

    /// Null reads as empty, and turns into an array or object when opened for writing.
    const Array& items() const;
    Array& items();
    const Object& members() const;
    Object& members();
    std::size_t size() const;

    const Json& operator[](std::string_view key) const;
    Json& operator[](std::string_view key);
    bool has(std::string_view key) const;
    void erase(std::string_view key);

    Json& append(Json item);
    bool contains(const Json& item) const;
    /// Adds to a number, counting null as 0.
    void add(std::int64_t amount);

    /// The value under a dotted path of member names and array indices, such as "rods.0.level".
    const Json& atPath(std::string_view path) const;
    Json& atPath(std::string_view path);
    /// Lays `patch` over this value: objects are merged member by member, anything else replaces.
    void merge(const Json& patch);

    bool operator==(const Json& other) const;

private:
    struct Written {
        std::string text;
    };
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object, Written> _value;

    /// Builds a value as parse() reads it.
    class Builder;

    template <class T>
    const T& require(std::string_view kind) const;
    void write(std::string& out) const;
};

/// Appends `text` quoted, as dump() writes a text.
void writeJsonText(std::string& out, std::string_view text);

struct Json::Member {
    std::string key;
    Json value;
};

} // namespace tidelark::server
