// What every typed view of a stored record shares. A view names the record's members once, over the JSON as it is
// stored and sent, and adds nothing to it. Over a const Json it only reads; over a Json, a member that is read and
// missing is added as null, as opening it directly would, so that a view reads and writes exactly as the rules did.
#pragma once

#include "server/support/json.h"

#include <type_traits>

namespace tidelark::server {

template <class J>
concept JsonRef = std::is_same_v<std::remove_const_t<J>, Json>;

template <JsonRef J>
class Record {
public:
    explicit Record(J& json) : _json(&json) {}

    /// The record whole, for a rule that passes it on as it stands.
    J& json() const { return *_json; }

protected:
    J& at(std::string_view key) const { return (*_json)[key]; }

private:
    J* _json;
};

} // namespace tidelark::server
