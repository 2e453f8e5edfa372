/*
 * Looks up a key through LocManager and puts the text, with its writing direction, on the label of
 * the same node. This happens on creation, on a new key, and when LocManager applies updated
 * texts.
 */
#include "core/localization/loc_label.h"

#include "core/localization/loc_manager.h"
#include "engine/describe/describe.h"
#include "engine/strings/strings.h"
#include "engine/strings/utf8.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"

namespace tidelark {

DESCRIBE(LocLabel, Component) {
    FIELDS(locKey, allCaps);
    METHODS(setLocKey, localizeText);
}

namespace {

// One such character is enough: "A" followed by U+05D0 gives true, since 0x05D0 lies within the
// first range.
bool hasRightToLeftScript(std::string_view text) {
    return std::ranges::any_of(toCodePoints(text), [](char32_t c) {
        return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
    });
}

} // namespace

void LocLabel::setLocKey(std::string key) {
    locKey = std::move(key);
    localizeText();
}

void LocLabel::localizeText() {
    // Without a manager or a key, the text already shown stays.
    if (LocManager::instanceInvalid() || locKey.empty()) return;
    auto text = LocManager::instance()->defaultTranslate(locKey);
    if (allCaps) text = toUpper(text);
    if (const auto label = getComponent<Label>()) GlyphTextUtil::setText(label, text);
    if (const auto input = getComponent<TextInput>()) GlyphTextUtil::setText(input, text);
}

// The direction is set both ways, since the label may have shown the other one before.
void GlyphTextUtil::setText(const Handle<Label>& label, std::string_view text) {
    label->setDirection(hasRightToLeftScript(text) ? TextDirection::RightToLeft : TextDirection::LeftToRight);
    label->setText(text);
}

void GlyphTextUtil::setText(const Handle<TextInput>& inputField, std::string_view text) {
    inputField->setText(text);
}

} // namespace tidelark
