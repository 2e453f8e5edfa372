// Fills the adapter on its node from a list written in the template, without code.
#pragma once

#include "engine/ui/rect_transform.h"

namespace tidelark {

class BelGeneralScrollAdapter;

struct ExpandItemSettings {
    /// At zero, the heights of the content add up to it.
    float forceHeight = 0;
    std::vector<Handle<RectTransform>> contentTemplates;
};

struct InstantiationItem {
    Handle<RectTransform> template_;
    /// Further copies.
    int duplicate = 0;
    ExpandItemSettings expandableSettings;
};

class BelGeneralInstantiation : public Component {
public:
    std::vector<InstantiationItem> instantiationItems;

    void AddItems();
    void UpdateList();

    void onStart() override;

private:
    Handle<BelGeneralScrollAdapter> myAdapter;
};

} // namespace tidelark
