// The only file of the server that includes Boost.JSON, which is slow to compile.
#include "server/support/json.h"

#include <boost/json/parse.hpp>

namespace tidelark::server {
namespace {

Json convert(const boost::json::value& value) {
    using Kind = boost::json::kind;
    Json result;
    switch (value.kind()) {
    case Kind::null: break;
    case Kind::bool_: return value.get_bool();
    case Kind::int64: return value.get_int64();
    case Kind::uint64: return double(value.get_uint64());
    case Kind::double_: return value.get_double();
    case Kind::string: return std::string(value.get_string().data(), value.get_string().size());
    case Kind::array:
        result = Json::array();
        for (const auto& item : value.get_array()) result.append(convert(item));
        break;
    case Kind::object:
        result = Json::object();
        for (const auto& member : value.get_object())
            result.members().emplace_back(std::string(member.key()), convert(member.value()));
        break;
    }
    return result;
}

} // namespace

Json Json::parse(std::string_view text) {
    boost::json::error_code error;
    const auto value = boost::json::parse({text.data(), text.size()}, error);
    if (error) throw JsonError("Not JSON: " + error.message());
    return convert(value);
}

} // namespace tidelark::server
