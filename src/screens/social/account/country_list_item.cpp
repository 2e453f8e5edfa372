/*
 * Fills a country's row from its model and hands a tap back through the model's callback, so that
 * the owner of the list decides what a choice does.
 */
#include "screens/social/account/country_list_item.h"

#include "engine/describe/describe.h"
#include "engine/strings/country_names.h"
#include "engine/text/label.h"
#include "ui_toolkit/lists/simple_base_vh.h"

namespace tidelark {

DESCRIBE(CountryListItemController, Component) {
    FIELDS(countryName, countryCode, highlight);
    METHOD(onSelected);
}

namespace {

class CountryListViewHolder : public ControllerVH<CountryListItemModel, CountryListItemController> {
    void bind(const Ref<CountryListItemModel>& model) override { controller->setData(model); }
};

} // namespace

SimpleBaseModel::ViewHolderFactory CountryListItemModel::GetNewModelViewHolder() const {
    return makeViewHolder<CountryListViewHolder>;
}

void CountryListItemController::setData(const Ref<CountryListItemModel>& model) {
    data = model;
    if (!data) return;
    // The namespace is spelled out because the label member of the same name hides the free
    // function.
    if (countryName) countryName->setText(tidelark::countryName(data->countryName));
    if (countryCode) countryCode->setText(data->countryCode);
    // Read at binding time only, so a changed selection shows once the row is bound again.
    if (highlight) highlight->setActive(data->isSelected());
}

void CountryListItemController::onSelected() {
    if (data && data->onItemSelected) data->onItemSelected(data);
}

} // namespace tidelark
