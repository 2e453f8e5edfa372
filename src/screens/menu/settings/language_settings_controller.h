// The settings panel's list of languages, and one row of it.
#pragma once

#include "core/localization/translate.h"
#include "ui_toolkit/collections/optimized_scene_node_data_set.h"

namespace tidelark {

class Label;
class LanguageSettingsController;
class Toggle;

struct LanguageRowData {
    // Also the end of the translation key: "en" is looked up as settings.language.en.
    std::string language;
    bool isSelected = false;
    // Must be set before a row is used, since the row calls it without a check whenever its toggle
    // turns on.
    Action<Handle<LanguageSettingsController>> onSelectCB;
};

class LanguageSettingsController : public Component, public ILocalization, public IOptimizedSceneNode<LanguageRowData> {
public:
    using Data = LanguageRowData;

    // Refers into _data, so the text changes with the next setData; copy it to keep it for longer.
    const std::string& language() const { return _data.language; }
    void localizeText() override;
    void cleanup() override;
    void setData(const Data& data) override;

private:
    DESCRIBED;

    void onToggleEvent(bool isSelected);

    Handle<Label> languageLabel;
    Handle<Toggle> toggle;
    Data _data;
};

class SettingsLanguageItems : public OptimizedSceneNodeDataSet<LanguageSettingsController, LanguageRowData> {};

} // namespace tidelark
