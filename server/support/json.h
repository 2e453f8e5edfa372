// The server's JSON value: what travels on the wire, what the tables hold and what a player is stored as.
// As on the wire, a null member and a missing member are the same thing.
#pragma once

#include "platform/errors.h"

#include <concepts>
#include <cstdint>
#include <list>
#include <memory>
#include <memory_resource>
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
    /// Every value keeps the memory resource it was made with, and what is made inside it (a member, an item, a value
    /// assigned) takes the same one, so that a record parsed into an arena stays in it whole. A copy takes the default
    /// resource, whatever the original's; a move keeps the original's.
    using allocator_type = std::pmr::polymorphic_allocator<>;
    using Text = std::pmr::string;
    using Array = std::pmr::vector<Json>;
    /// A list keeps the members in order, and references to them valid while others are added.
    using Object = std::pmr::list<Member>;

    Json() noexcept;
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(const std::string& text);
    Json(const Text& text);
    Json(Array items);
    Json(std::initializer_list<Member> members);
    Json(const Json&);
    Json(Json&&) noexcept;
    /// The forms that containers of values use to make their items where the container's memory is.
    Json(std::allocator_arg_t, const allocator_type& room) noexcept;
    Json(std::allocator_arg_t, const allocator_type& room, const Json& other);
    Json(std::allocator_arg_t, const allocator_type& room, Json&& other);
    template <class Value>
        requires(!std::same_as<std::remove_cvref_t<Value>, Json> && std::constructible_from<Json, Value &&>)
    Json(std::allocator_arg_t, const allocator_type& room, Value&& value)
        : Json(std::allocator_arg, room, Json(std::forward<Value>(value))) {}
    /// Assigned values take this one's resource.
    Json& operator=(const Json& other);
    Json& operator=(Json&& other);
    ~Json();

    static Json array(std::initializer_list<Json> items = {});
    static Json object();
    static Json parse(std::string_view text);
    /// The same with the whole value in `room`, which must outlive it.
    static Json parse(std::string_view text, std::pmr::memory_resource* room);
    /// JSON text written already, which dump() lays in as it stands. A board of thousands of rows is written straight
    /// to text: built as values first, it took several times as long. It reads as none of the kinds below.
    static Json written(std::string text);
    std::string dump() const;
    /// The same, appended to `out`: a buffer kept from one document to the next grows no more.
    void dumpTo(std::string& out) const { write(out); }

    std::pmr::memory_resource* resource() const { return _resource; }
    allocator_type get_allocator() const { return _resource; }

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
    /// In the value's resource like the rest, so that a tree in an arena holds nothing that the arena does not.
    struct Written {
        Text text;
    };
    std::pmr::memory_resource* _resource;
    std::variant<std::monostate, bool, std::int64_t, double, Text, Array, Object, Written> _value;

    /// Builds a value as parse() reads it.
    class Builder;

    template <class T>
    const T& require(std::string_view kind) const;
    void write(std::string& out) const;
    /// Makes this value a copy of `other` in its own resource.
    void copyFrom(const Json& other);
};

/// Appends `text` quoted, as dump() writes a text.
void writeJsonText(std::string& out, std::string_view text);

/// The value on the default heap: itself when it is there already, else a copy. For what outlives the transaction in
/// whose records' arena it may lie, since a moved value keeps its memory.
Json onHeap(Json value);

struct Json::Member {
    using allocator_type = Json::allocator_type;

    Text key;
    Json value;

    Member(std::string_view key, Json value) : key(key), value(std::move(value)) {}
    Member(std::allocator_arg_t, const allocator_type& room, std::string_view key)
        : key(key, room), value(std::allocator_arg, room) {}
    template <class Value>
    Member(std::allocator_arg_t, const allocator_type& room, std::string_view key, Value&& value)
        : key(key, room), value(std::allocator_arg, room, std::forward<Value>(value)) {}
    Member(const Member&) = default;
    Member(Member&&) noexcept = default;
    Member(std::allocator_arg_t, const allocator_type& room, const Member& other)
        : key(other.key, room), value(std::allocator_arg, room, other.value) {}
    Member(std::allocator_arg_t, const allocator_type& room, Member&& other)
        : key(std::move(other.key), room), value(std::allocator_arg, room, std::move(other.value)) {}
    Member& operator=(const Member&) = default;
    Member& operator=(Member&&) = default;
};

} // namespace tidelark::server
