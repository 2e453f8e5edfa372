/*
 * Turns the written items into models and hands them to the adapter in one reset. onStart fills
 * the list at once if the adapter is initialised and otherwise waits for its event. UpdateList can
 * be called again after the items change, but needs onStart to have found the adapter.
 */
#include "ui_toolkit/lists/bel_general_instantiation.h"

#include "engine/describe/describe.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"
#include "ui_toolkit/lists/rows/basic_rows.h"

namespace tidelark {

DESCRIBE(ExpandItemSettings) {
    FIELDS(forceHeight, contentTemplates);
}

DESCRIBE(InstantiationItem) {
    FIELDS(template_, duplicate, expandableSettings);
}

DESCRIBE(BelGeneralInstantiation, Component) {
    FIELD(instantiationItems);
    METHODS(AddItems, UpdateList);
}

namespace {

Ref<SimpleBaseModel> modelFor(const InstantiationItem& item) {
    const std::string& name = item.template_->node()->name;
    const auto& [forceHeight, contentTemplates] = item.expandableSettings;
    // Only an item with a forced height or some content becomes expandable.
    if (forceHeight <= 0 && contentTemplates.empty()) return makeRef<BasicModel>(name);

    float contentHeight = 0;
    for (const auto& content : contentTemplates) contentHeight += content->height();
    // Content heights of 40 and 60 give 100, unless forceHeight is above zero and takes their
    // place.
    const auto model = makeRef<BasicExpandableModel>(forceHeight > 0 ? forceHeight : contentHeight, name);
    model->contentItems = contentTemplates;
    return model;
}

} // namespace

void BelGeneralInstantiation::onStart() {
    myAdapter = getComponent<BelGeneralScrollAdapter>();
    if (myAdapter->IsInitialized()) AddItems();
    else myAdapter->onInitialized.connect(this, &BelGeneralInstantiation::AddItems);
}

void BelGeneralInstantiation::AddItems() {
    // A later initialisation must not fill the list a second time.
    myAdapter->onInitialized.disconnect(this);
    UpdateList();
}

void BelGeneralInstantiation::UpdateList() {
    // Without any items the adapter keeps the rows it has.
    if (instantiationItems.empty()) return;
    std::vector<Ref<SimpleBaseModel>> models;
    // The first row comes on top of the duplicates, so a duplicate of 2 makes 3 rows. Items
    // without a template are skipped.
    for (const InstantiationItem& item : instantiationItems)
        for (int copy = 0; item.template_ && copy <= item.duplicate; ++copy) models.push_back(modelFor(item));
    myAdapter->data.ResetItems(models);
}

} // namespace tidelark
