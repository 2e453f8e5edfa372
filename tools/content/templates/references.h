// What a name such as "Title", "Row/Icon.Image" or "Panel#hide" stands for in a draft.
#pragma once

#include "tools/content/templates/draft.h"

namespace tidelark {

/// A node or one of its components.
struct DraftTarget {
    const Type* type;
    int number;
    /// How it would be written in full.
    std::string name;
};

/// The node that `name` names and all its components, or only those that its ".Class" and "#label" allow.
std::vector<DraftTarget> findTargets(const Draft& draft, std::string_view name, const Yaml& written, DraftNode& reader);
std::vector<DraftTarget> targetsOn(const DraftNode& node);

/// The one of `targets` that a field of the type `handle` can hold.
DraftTarget pickReferent(const std::vector<DraftTarget>& targets, const Type& handle, const Yaml& written);
/// Fails unless there is exactly one.
DraftTarget pickOnly(const std::vector<DraftTarget>& matches, const Yaml& written);

} // namespace tidelark
