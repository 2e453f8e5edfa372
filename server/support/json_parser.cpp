// The only file of the server that includes Boost.JSON, which is slow to compile. Its parser hands over each value as
// it reads it, and the server's own are built from them straight away: a tree of Boost's first, then copied, took
// several times as long, which a player's record paid at every login.
#include "server/support/json.h"
#include "server/support/json_names.h"

#include <boost/json/basic_parser_impl.hpp>

#include <unordered_map>

namespace tidelark::server {
namespace {

using ErrorCode = boost::system::error_code;
using Piece = boost::json::string_view;

/// Objects of more members than this find their repeated keys through a table. A player's record has some 32 members
/// at its top, which a table took an allocation each to look through, at every request that parses it.
constexpr std::size_t FEW_MEMBERS = 48;

/// As Boost's own tree has it: the last value of a repeated key wins, where the key was first met.
void keepLastOfEachKey(Json::Object& members) {
    if (members.size() < 2) return;
    if (members.size() <= FEW_MEMBERS) {
        for (auto member = members.begin(); member != members.end();) {
            const auto first = std::find_if(members.begin(), member,
                                            [&](const Json::Member& other) { return isNamed(other.key, member->key); });
            if (first == member) {
                ++member;
                continue;
            }
            first->value = std::move(member->value);
            member = members.erase(member);
        }
        return;
    }
    std::unordered_map<std::string_view, Json::Member*> firsts;
    firsts.reserve(members.size());
    for (auto member = members.begin(); member != members.end();) {
        const auto [found, added] = firsts.try_emplace(member->key, &*member);
        if (added) {
            ++member;
            continue;
        }
        found->second->value = std::move(member->value);
        member = members.erase(member);
    }
}

} // namespace

/// Each value is made where it belongs, in the array or member that holds it: made apart and moved in, every value
/// of a record was made three times, and a request parses its player's whole record.
class Json::Builder {
public:
    constexpr static std::size_t max_object_size = std::size_t(-1);
    constexpr static std::size_t max_array_size = std::size_t(-1);
    constexpr static std::size_t max_key_size = std::size_t(-1);
    constexpr static std::size_t max_string_size = std::size_t(-1);

    explicit Builder(std::pmr::memory_resource* room) : result(std::allocator_arg, room) {}

    Json result;

    bool on_document_begin(ErrorCode&) { return true; }
    bool on_document_end(ErrorCode&) { return true; }

    bool on_array_begin(ErrorCode&) {
        _open.push_back({&next()._value.emplace<Array>(result._resource), nullptr});
        return true;
    }
    bool on_array_end(std::size_t, ErrorCode&) {
        _open.pop_back();
        return true;
    }
    bool on_object_begin(ErrorCode&) {
        _open.push_back({nullptr, &next()._value.emplace<Object>(result._resource)});
        return true;
    }
    bool on_object_end(std::size_t, ErrorCode&) {
        keepLastOfEachKey(*_open.back().object);
        _open.pop_back();
        return true;
    }

    bool on_key_part(Piece part, std::size_t, ErrorCode&) {
        _text.append(part.data(), part.size());
        return true;
    }
    bool on_key(Piece part, std::size_t, ErrorCode&) {
        _open.back().object->emplace_back(whole(part));
        _text.clear();
        return true;
    }
    bool on_string_part(Piece part, std::size_t, ErrorCode&) {
        _text.append(part.data(), part.size());
        return true;
    }
    bool on_string(Piece part, std::size_t, ErrorCode&) {
        next()._value.emplace<Text>(whole(part), result._resource);
        _text.clear();
        return true;
    }

    bool on_number_part(Piece, ErrorCode&) { return true; }
    bool on_int64(std::int64_t value, Piece, ErrorCode&) {
        next()._value.emplace<std::int64_t>(value);
        return true;
    }
    bool on_uint64(std::uint64_t value, Piece, ErrorCode&) {
        next()._value.emplace<double>(double(value));
        return true;
    }
    bool on_double(double value, Piece, ErrorCode&) {
        next()._value.emplace<double>(value);
        return true;
    }
    bool on_bool(bool value, ErrorCode&) {
        next()._value.emplace<bool>(value);
        return true;
    }
    bool on_null(ErrorCode&) {
        next();
        return true;
    }
    bool on_comment_part(Piece, ErrorCode&) { return true; }
    bool on_comment(Piece, ErrorCode&) { return true; }

private:
    /// The arrays and objects still open, innermost last, each either. Only the innermost grows, so the others stay
    /// where they are.
    struct Open {
        Array* array;
        Object* object;
    };
    std::vector<Open> _open;
    /// The parts so far of a text that comes in several.
    std::string _text;

    /// Where the next value goes, null until it is set.
    Json& next() {
        if (_open.empty()) return result;
        if (auto* array = _open.back().array) return array->emplace_back();
        // Its key came first.
        return _open.back().object->back().value;
    }

    /// Valid until the parts are cleared.
    std::string_view whole(Piece last) {
        if (_text.empty()) return {last.data(), last.size()};
        _text.append(last.data(), last.size());
        return _text;
    }
};

Json Json::parse(std::string_view text) {
    return parse(text, std::pmr::get_default_resource());
}

Json Json::parse(std::string_view text, std::pmr::memory_resource* room) {
    boost::json::basic_parser<Builder> parser(boost::json::parse_options{}, room);
    ErrorCode error;
    const auto read = parser.write_some(false, text.data(), text.size(), error);
    if (!error && read < text.size()) error = boost::json::error::extra_data;
    if (error) throw JsonError("Not JSON: " + error.message());
    return std::move(parser.handler().result);
}

} // namespace tidelark::server
