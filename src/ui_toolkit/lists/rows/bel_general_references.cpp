/*
 * Finds a node by its key among the described references, for GetComponentWithKey to take a
 * component from.
 */
#include "ui_toolkit/lists/rows/bel_general_references.h"

#include "engine/describe/describe.h"
#include "platform/log.h"

#include <algorithm>

namespace tidelark {

DESCRIBE(BelGeneralReferenceItem) {
    FIELDS(key, transform);
}

DESCRIBE(BelGeneralReferences, Component) {
    FIELD(references);
}

Handle<Node> BelGeneralReferences::nodeWithKey(std::string_view key) const {
    const auto found = std::ranges::find(references, key, &BelGeneralReferenceItem::key);
    // The first entry with the key decides: if its transform is empty, a later duplicate is not
    // tried and the key is logged.
    if (found != references.end() && found->transform) return found->transform;
    logError("Key '{}' cannot be found in {}.", key, className());
    return {};
}

} // namespace tidelark
