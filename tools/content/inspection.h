// Answers for whoever writes a template: what a class offers, and what of it no template uses.
#pragma once

#include "engine/json/json.h"

#include <map>
#include <set>

namespace tidelark {

struct Method;
struct Type;

/// The fields with their defaults, the events and the methods of a class, or the values of an enumeration.
std::string describeType(std::string_view name);

class WiringUsage {
public:
    void noteComponent(const Type& type, const Json& fields);
    void noteCall(const Method& method) { _called.insert(&method); }

    /// The events, methods and references that no template uses, for each component class with `filter` in its name.
    std::string listUnwired(std::string_view filter) const;

private:
    /// Nested ones as "group.field".
    std::map<const Type*, std::set<std::string>> _writtenFields;
    std::set<const Method*> _called;
};

} // namespace tidelark
