// Shows the translation of one key on the Label or TextInput of its node, and follows the language.
#pragma once

#include "core/localization/translate.h"
#include "engine/scene/component.h"

namespace tidelark {

class Label;
class TextInput;

class LocLabel : public Component, public ILocalization {
public:
    std::string locKey;
    bool allCaps = false;

    void setLocKey(std::string key);
    void localizeText() override;
    void onCreate() override { localizeText(); }
};

/// The engine shapes and reorders right-to-left script itself; these only give a text the direction of its script.
struct GlyphTextUtil {
    static void setText(const Handle<Label>& label, std::string_view text);
    static void setText(const Handle<TextInput>& inputField, std::string_view text);
};

} // namespace tidelark
