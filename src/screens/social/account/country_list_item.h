// A row of the country list of the phone panel: the country and its dialling code.
#pragma once

#include "engine/async/callback.h"
#include "engine/scene/node.h"
#include "ui_toolkit/lists/simple_base_model.h"

namespace tidelark {

class Label;

// The panel that builds the list keeps these models too, and changes their selection while the
// rows merely display it.
class CountryListItemModel : public SimpleBaseModel {
public:
    using Callback = Action<Ref<CountryListItemModel>>;

    CountryListItemModel(std::string countryName, std::string countryCode, Callback onItemSelected)
        : SimpleBaseModel("CountryCode_listItem"),
          countryName(std::move(countryName)),
          countryCode(std::move(countryCode)),
          onItemSelected(std::move(onItemSelected)) {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    // The name stays as the list gives it, because selection compares it; the row passes it
    // through a lookup for display.
    const std::string countryName, countryCode;
    const Callback onItemSelected;
    bool isSelected() const { return _isSelected; }
    // Changes the flag alone; visible rows have to be rebound to show it.
    void setSelected(bool selected) { _isSelected = selected; }

private:
    bool _isSelected = false;
};

class CountryListItemController : public Component {
public:
    void setData(const Ref<CountryListItemModel>& model);
    void onSelected();

private:
    DESCRIBED;

    Handle<Label> countryName, countryCode;
    Handle<Node> highlight;
    // Null until the first setData, and a tap does nothing while it is.
    Ref<CountryListItemModel> data;
};

} // namespace tidelark
