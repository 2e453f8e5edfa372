/*
 * Holds JSON values as a variant beside the memory resource that their contents come from, and
 * copies, looks up, compares and writes them. Copies rebuild the contents through copyFrom in the
 * target's resource, and assignment takes memory over only between values of the same resource.
 * Typed reads pass through require, which throws for the wrong kind, while opening a null for
 * writing makes it a container. Paths and merging rest on the member lookup, and dump on a
 * recursive write.
 */
#include "server/support/json.h"

#include "server/support/json_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory_resource>
#include <new>
#include <ranges>
#include <utility>

namespace tidelark::server {
namespace {

/// The heap as plain new has it. The standard's own resource asks for aligned new whatever the alignment, a slower
/// path of the allocator, and every value not in an arena is made there.
class PlainHeap final : public std::pmr::memory_resource {
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        if (alignment <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) return ::operator new(bytes);
        return ::operator new(bytes, std::align_val_t(alignment));
    }
    // Must test the alignment just as the allocation did: memory from aligned new has to go back
    // through aligned delete.
    void do_deallocate(void* pointer, std::size_t bytes, std::size_t alignment) override {
        if (alignment <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) ::operator delete(pointer, bytes);
        else ::operator delete(pointer, bytes, std::align_val_t(alignment));
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

/// Values made before this keep the resource they were made with, so the order of initialisation does not matter;
/// never destroyed, as values of other files may be after this one's.
[[maybe_unused]] const auto* standardHeap = std::pmr::set_default_resource(new PlainHeap);

// Const lookups that find nothing return a reference to this one, so a missing member reads like a
// null one.
const Json null;

/// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t sequenceLength(std::string_view text) {
    // Expects at least one byte. ASCII gives 0 here as well, so the caller deals with it before
    // asking.
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    // A lead byte of 0xe2 promises 3 bytes. Those below 0xc2 are ASCII, continuation bytes or the
    // starts of overlong pairs, and none begins a longer sequence.
    const std::size_t length = lead < 0xc2 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf5 ? 4 : 0;
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t index = 1; index < length; ++index)
        if ((byte(index) & 0xc0) != 0x80) return 0;
    // No overlong forms, surrogates or code points past U+10FFFF.
    if ((lead == 0xe0 && byte(1) < 0xa0) || (lead == 0xed && byte(1) >= 0xa0) || (lead == 0xf0 && byte(1) < 0x90) ||
        (lead == 0xf4 && byte(1) >= 0x90))
        return 0;
    return length;
}

// Cuts the first step off `path`: "rods.0.level" gives "rods" and leaves "0.level". The last step
// leaves `path` empty, which is where atPath stops.
std::string_view takeStep(std::string_view& path) {
    const auto step = path.substr(0, path.find('.'));
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    return step;
}

/// Past the end of any array when the step is not a number.
std::size_t toIndex(std::string_view step) {
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(step.begin(), step.end(), index);
    // The whole step must be digits: "2x", "-1" and an empty step all give the largest index,
    // which fails the callers' comparison with size().
    return error == std::errc() && end == step.end() ? index : std::size_t(-1);
}

} // namespace

/// Text frames must be UTF-8: a byte that begins no valid sequence is written as a replacement mark.
void writeJsonText(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t index = 0; index < text.size();) {
        // A run that needs no escaping goes in whole: a board of thousands of rows is mostly such runs.
        const auto special = std::find_if(text.begin() + std::ptrdiff_t(index), text.end(), [](char c) {
            // Where `char` is signed, a byte such as 0xe2 is negative, and without the cast would
            // pass for a control character.
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\';
        });
        const auto plain = std::size_t(special - text.begin()) - index;
        out.append(text.substr(index, plain));
        index += plain;
        if (index == text.size()) break;
        const char c = text[index];
        if (static_cast<unsigned char>(c) >= 0x80) {
            const auto length = sequenceLength(text.substr(index));
            out += length ? text.substr(index, length) : "\uFFFD";
            // A bad byte is passed over alone, so a valid character right after it is still
            // written.
            index += length ? length : 1;
            continue;
        }
        if (c == '"' || c == '\\') out += {'\\', c};
        else if (static_cast<unsigned char>(c) < 0x20) out += fmt::format("\\u{:04x}", int(c));
        else out += c;
        ++index;
    }
    out += '"';
}

Json::Json() noexcept : _resource(std::pmr::get_default_resource()) {}
Json::Json(bool value) : Json() {
    _value = value;
}
Json::Json(std::int64_t value) : Json() {
    _value = value;
}
Json::Json(double value) : Json() {
    _value = value;
}
Json::Json(const char* text) : Json(std::string_view(text)) {}
Json::Json(std::string_view text) : Json() {
    _value.emplace<Text>(text, _resource);
}
Json::Json(const std::string& text) : Json(std::string_view(text)) {}
Json::Json(const Text& text) : Json(std::string_view(text)) {}
// The resource is read before the items are moved away: `_resource` is declared before `_value`,
// so it is initialised first.
Json::Json(Array items) : _resource(items.get_allocator().resource()), _value(std::move(items)) {}
Json::Json(std::initializer_list<Member> members) : Json() {
    _value.emplace<Object>(members, _resource);
}
Json::Json(const Json& other) : Json() {
    copyFrom(other);
}
Json::Json(Json&& other) noexcept : _resource(other._resource), _value(std::move(other._value)) {}
Json::Json(std::allocator_arg_t, const allocator_type& room) noexcept : _resource(room.resource()) {}
Json::Json(std::allocator_arg_t, const allocator_type& room, const Json& other) : _resource(room.resource()) {
    copyFrom(other);
}
Json::Json(std::allocator_arg_t, const allocator_type& room, Json&& other) : _resource(room.resource()) {
    // Moving between resources would leave this value holding memory of the other's, which may be
    // released sooner.
    if (other._resource == _resource) _value = std::move(other._value);
    else copyFrom(other);
}
Json::~Json() = default;

// The copy is built in this value's resource, so moving it in hands the memory over and does not
// copy it twice.
Json& Json::operator=(const Json& other) {
    // Made apart first: `other` may lie inside this value.
    if (this != &other) _value = Json(std::allocator_arg, _resource, other)._value;
    return *this;
}

Json& Json::operator=(Json&& other) {
    if (this == &other) return *this;
    // Memory of another resource cannot be taken over, so here the value is copied and `other`
    // keeps its contents.
    if (other._resource != _resource) return *this = std::as_const(other);
    // Taken out first: `other` may lie inside this value.
    auto taken = std::move(other._value);
    _value = std::move(taken);
    return *this;
}

// Each kind that allocates is given `_resource` by name, since copying the variant as it is would
// take the default one. The containers pass it on to their items, so the whole tree lands in one
// resource. Only constructors call this: emplacing destroys the old value first, which would break
// a copy from inside it.
void Json::copyFrom(const Json& other) {
    if (const auto* text = std::get_if<Text>(&other._value)) _value.emplace<Text>(*text, _resource);
    else if (const auto* written = std::get_if<Written>(&other._value))
        _value.emplace<Written>(Text(written->text, _resource));
    else if (const auto* items = std::get_if<Array>(&other._value)) _value.emplace<Array>(*items, _resource);
    else if (const auto* members = std::get_if<Object>(&other._value)) _value.emplace<Object>(*members, _resource);
    else _value = other._value;
}

Json onHeap(Json value) {
    if (value.resource() == std::pmr::get_default_resource()) return value;
    return Json(std::as_const(value));
}

Json Json::array(std::initializer_list<Json> items) {
    return Json(Array(items));
}

// The text must be a complete JSON value: nothing here parses it, and it goes into the output byte
// for byte.
Json Json::written(std::string text) {
    Json value;
    value._value = Written{Text(text, value._resource)};
    return value;
}

// An empty list of members makes an empty object, where a plain `Json()` is null.
Json Json::object() {
    return Json(std::initializer_list<Member>{});
}

bool Json::isNull() const {
    return std::holds_alternative<std::monostate>(_value);
}

bool Json::isNumber() const {
    return std::holds_alternative<std::int64_t>(_value) || std::holds_alternative<double>(_value);
}

bool Json::isText() const {
    return std::holds_alternative<Text>(_value);
}

bool Json::isArray() const {
    return std::holds_alternative<Array>(_value);
}

bool Json::isObject() const {
    return std::holds_alternative<Object>(_value);
}

// The message leaves the value out: it may be a secret.
template <class T>
const T& Json::require(std::string_view kind) const {
    if (const auto* value = std::get_if<T>(&_value)) return *value;
    // A missing member arrives here as null, hence "nothing".
    throw JsonError(fmt::format("Expected {}, found {}", kind, isNull() ? "nothing" : "another kind of value"));
}

bool Json::flag() const {
    return require<bool>("true or false");
}

// A double is refused even when it is whole: 3.0 throws here, while number() takes both kinds.
std::int64_t Json::integer() const {
    return require<std::int64_t>("a whole number");
}

double Json::number() const {
    if (const auto* whole = std::get_if<std::int64_t>(&_value)) return double(*whole);
    return require<double>("a number");
}

std::string_view Json::text() const {
    return require<Text>("a text");
}

bool Json::flagOr(bool fallback) const {
    return isNull() ? fallback : flag();
}

std::int64_t Json::integerOr(std::int64_t fallback) const {
    return isNull() ? fallback : integer();
}

double Json::numberOr(double fallback) const {
    return isNull() ? fallback : number();
}

std::string Json::textOr(std::string_view fallback) const {
    return std::string(isNull() ? fallback : text());
}

const Json::Array& Json::items() const {
    static const Array none;
    return isNull() ? none : require<Array>("an array");
}

Json::Array& Json::items() {
    if (isNull()) _value.emplace<Array>(_resource);
    // The const comes from require alone. This overload runs on a value that may be changed, so
    // casting it away is allowed.
    return const_cast<Array&>(require<Array>("an array"));
}

const Json::Object& Json::members() const {
    static const Object none;
    return isNull() ? none : require<Object>("an object");
}

Json::Object& Json::members() {
    if (isNull()) _value.emplace<Object>(_resource);
    return const_cast<Object&>(require<Object>("an object"));
}

// Null items of an array count, null members of an object do not: [null] has size 1 and {"a":null}
// size 0. For an object this walks the whole list. A text, number or flag throws in members().
std::size_t Json::size() const {
    if (isArray()) return items().size();
    return std::size_t(std::ranges::count_if(members(), [](const Member& member) { return !member.value.isNull(); }));
}

const Json& Json::operator[](std::string_view key) const {
    for (const auto& member : members())
        if (isNamed(member.key, key)) return member.value;
    return null;
}

// A key not found is added with a null value, so even looking one up here can lengthen the list.
// Such a member still counts as absent in has(), size() and write().
Json& Json::operator[](std::string_view key) {
    for (auto& member : members())
        if (isNamed(member.key, key)) return member.value;
    return members().emplace_back(key).value;
}

bool Json::has(std::string_view key) const {
    return !(*this)[key].isNull();
}

// Takes out the member itself, where assigning null would leave it in the list. A null value
// becomes an empty object.
void Json::erase(std::string_view key) {
    members().remove_if([key](const Member& member) { return isNamed(member.key, key); });
}

// The reference returned holds until the array next grows, as a vector may then move its items.
Json& Json::append(Json item) {
    return items().emplace_back(std::move(item));
}

bool Json::contains(const Json& item) const {
    return std::ranges::find(items(), item) != items().end();
}

void Json::add(std::int64_t amount) {
    std::int64_t sum = 0;
    // The value is untouched when the sum overflows. One that holds a double throws already in
    // integerOr.
    if (__builtin_add_overflow(integerOr(0), amount, &sum)) throw JsonError("The sum is out of range");
    _value = sum;
}

// Never throws for a path that leads nowhere: a missing member, an index past the end or a step
// into a text all give null.
const Json& Json::atPath(std::string_view path) const {
    if (path.empty()) return *this;
    const auto step = takeStep(path);
    if (isObject()) return (*this)[step].atPath(path);
    return isArray() && toIndex(step) < size() ? items()[toIndex(step)].atPath(path) : null;
}

// Makes the members it lacks on the way, but does not lengthen arrays. On a null value,
// "rods.0.level" makes objects throughout, with "0" as a member name, since a null is opened as an
// object.
Json& Json::atPath(std::string_view path) {
    if (path.empty()) return *this;
    const auto step = takeStep(path);
    if (!isArray()) return (*this)[step].atPath(path);
    if (toIndex(step) >= size()) throw JsonError(fmt::format("The array has no item '{}'", step));
    return items()[toIndex(step)].atPath(path);
}

// {"a":{"x":1,"y":2}} under the patch {"a":{"y":null,"z":3}} ends with x 1 and z 3: the null
// replaces y, which then counts as missing. Arrays are replaced whole.
void Json::merge(const Json& patch) {
    if (!isObject() || !patch.isObject()) {
        *this = patch;
        return;
    }
    for (const auto& [key, value] : patch.members()) (*this)[key].merge(value);
}

bool Json::operator==(const Json& other) const {
    // A whole number and a double are different kinds in the variant but may be equal, as 2 and
    // 2.0 are. Other differing kinds are not.
    if (_value.index() != other._value.index()) return isNumber() && other.isNumber() && number() == other.number();
    if (isText()) return text() == other.text();
    if (const auto* written = std::get_if<Written>(&_value))
        return written->text == std::get<Written>(other._value).text;
    if (isArray()) return items() == other.items();
    if (isObject()) {
        // Records compared are mostly a copy and its changed self, whose members stand in the same order: each is
        // looked for after the last one found before the others are searched.
        const auto& theirs = other.members();
        auto next = theirs.begin();
        // Counts the members here that are not null, to be compared with the other's size().
        // {"a":1,"b":null} equals {"a":1}, with 1 on both sides, but a further "c":2 in the other
        // makes its size 2.
        std::size_t present = 0;
        for (const auto& member : members()) {
            if (next == theirs.end() || !isNamed(next->key, member.key))
                next =
                    std::ranges::find_if(theirs, [&](const Member& their) { return isNamed(their.key, member.key); });
            if (next == theirs.end()) {
                // A null member matches one that the other lacks. `next` is then at the end, so
                // the following member is searched for from the start.
                if (!member.value.isNull()) return false;
                continue;
            }
            if (!(member.value == next->value)) return false;
            present += !member.value.isNull();
            ++next;
        }
        // Counted once all else is alike, where counting both first walked every object of a record twice.
        return present == other.size();
    }
    if (std::holds_alternative<std::int64_t>(_value)) return integer() == other.integer();
    if (std::holds_alternative<double>(_value)) return number() == other.number();
    // Null and flags are what remains, and both sides are of the same kind, so flag() cannot
    // throw.
    return isNull() || flag() == other.flag();
}

std::string Json::dump() const {
    std::string out;
    write(out);
    return out;
}

void Json::write(std::string& out) const {
    // `start` is the length that `out` will have just after the opening bracket. With 10
    // characters written it is 11: the first item finds 11 and adds no comma, later ones find more
    // and do.
    const auto separate = [&out, start = out.size() + 1] {
        if (out.size() > start) out += ',';
    };
    // Asked first, since written text answers no to the kind tests below and would end in flag(),
    // which throws.
    if (const auto* written = std::get_if<Written>(&_value)) {
        out += written->text;
    } else if (isText()) {
        writeJsonText(out, text());
    } else if (isArray()) {
        out += '[';
        for (const auto& item : items()) {
            separate();
            item.write(out);
        }
        out += ']';
    } else if (isObject()) {
        out += '{';
        for (const auto& [key, value] : members()) {
            // Skipped before the separator, so that no stray comma is left. Nulls in an array are
            // written, as they hold its other items in place.
            if (value.isNull()) continue;
            separate();
            writeJsonText(out, key);
            out += ':';
            value.write(out);
        }
        out += '}';
    } else if (const auto* whole = std::get_if<std::int64_t>(&_value)) {
        // The longest 64-bit number takes 20 characters with its sign, so the conversion cannot
        // run out of room.
        char digits[24];
        out.append(digits, std::to_chars(digits, std::end(digits), *whole).ptr);
    } else if (const auto* real = std::get_if<double>(&_value)) {
        // JSON has no way to write infinity or NaN.
        out += std::isfinite(*real) ? fmt::to_string(*real) : "null";
    } else {
        out += isNull() ? "null" : flag() ? "true" : "false";
    }
}

} // namespace tidelark::server
