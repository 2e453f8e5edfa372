// The data of one row of a BelGeneralScrollAdapter, and which template and view holder show it.
#pragma once

#include "engine/object/object.h"

#include <string>
#include <typeindex>

namespace tidelark {

class RectTransform;
class SimpleBaseVH;

class SimpleBaseModel : public Object {
public:
    using ViewHolderFactory = Ref<SimpleBaseVH> (*)();

    /// The name of one of the adapter's templates.
    std::string template_;
    /// A template given directly. It goes before the name.
    Handle<RectTransform> Template;
    /// The row is measured at its next binding. Set it again when the content changes its size.
    bool HasPendingSizeChange = true;
    bool isEquipped = false;
    /// Until a row has shown the change.
    bool isNewlyEquippedOrUnEquipped = false;
    /// From 0, collapsed, to 1.
    float expandedAmount = 0;
    /// The row keeps its place, but is transparent.
    bool hide = false;

    std::type_index CachedType() const { return typeid(*this); }
    /// Usually `return makeViewHolder<MyVH>;`.
    virtual ViewHolderFactory GetNewModelViewHolder() const = 0;

protected:
    explicit SimpleBaseModel(std::string templateName = {}) : template_(std::move(templateName)) {}

    template <class ViewHolder>
    static Ref<SimpleBaseVH> makeViewHolder() {
        return makeRef<ViewHolder>();
    }
};

} // namespace tidelark
