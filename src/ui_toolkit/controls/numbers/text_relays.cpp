#include "ui_toolkit/controls/numbers/text_relays.h"

#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "engine/math/rotation.h"
#include "engine/strings/strings.h"
#include "engine/ui/layout/layout.h"
#include "platform/log.h"

#include <cmath>

namespace tidelark {

DESCRIBE(TextValueRelay, Component) {
    FIELDS(sourceText, targetTexts, runConstantly, onTextUpdate);
    METHOD(UpdateTextValues);
}

DESCRIBE(MatchGlyphValue, Component) {
    FIELDS(source, targets);
}

DESCRIBE(GlyphValueChangedParameterSetter, Component) {
    FIELDS(eventMessages, label, minIntervalMilliseconds);
}

DESCRIBE(GlyphValueSizeFitter, Component) {
    FIELDS(text, rectTransform, padding, offset, updateConstantly);
    METHOD(OnUpdate);
}

DESCRIBE(GlyphBalancedWrap, Component) {
    FIELD(label);
    METHOD(WrapText);
}

namespace {

bool beginsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

/// Blank lines part them; single line feeds are dropped.
std::vector<std::string> paragraphsOf(std::string_view text) {
    const std::vector<std::string> lines = split(text, '\n');
    std::vector<std::string> paragraphs(1);
    bool parted = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool blank = i > 0 && i + 1 < lines.size() && lines[i].find_first_not_of(" \t\r") == std::string::npos;
        if (!blank) paragraphs.back() += lines[i];
        else if (!parted) paragraphs.emplace_back();
        parted = blank;
    }
    return paragraphs;
}

} // namespace

void TextValueRelay::UpdateTextValues() {
    if (!sourceText) {
        sourceText = getComponent<Label>();
        if (!sourceText) logError("No SourceText found on TextValueRelay on {}!", node()->name);
        return;
    }
    std::erase_if(targetTexts, [](const auto& target) { return !target; });
    previousSourceTextValue = sourceText->text();
    for (const auto& target : targetTexts) target->setText(previousSourceTextValue);
    onTextUpdate();
}

void TextValueRelay::onUpdate() {
    if (runConstantly && sourceText && sourceText->text() != previousSourceTextValue) UpdateTextValues();
}

void MatchGlyphValue::onUpdate() {
    if (!source || source->text() == previousValue) return;
    previousValue = source->text();
    for (const auto& target : targets)
        if (target) target->setText(previousValue);
}

void GlyphValueChangedParameterSetter::onCreate() {
    if (!label) label = getComponent<Label>();
    _lastText = label->text();
}

void GlyphValueChangedParameterSetter::onUpdate() {
    const Instant now = TimeUtil::gameTimeNow();
    if (!label || now <= lastUpdateTime + Duration::fromMilliseconds(minIntervalMilliseconds)) return;
    lastUpdateTime = now;
    if (label->text() == _lastText) return;
    _lastText = label->text();
    eventMessages();
}

void GlyphValueSizeFitter::OnUpdate() { // NOLINT(bugprone-virtual-near-miss): templates call it by this name
    previousPadding = padding;
    previousOffset = offset;
    if (!rectTransform) rectTransform = getComponent<RectTransform>();
    if (!text || !rectTransform) return;
    previousTextValue = text->text();
    rectTransform->setSizeDelta(text->layout().extent + padding);
    rectTransform->setAnchoredPosition(offset);
}

void GlyphValueSizeFitter::onLateUpdate() {
    const auto differ = [](Vector2 a, Vector2 b) { return lengthSquared(a - b) >= 1e-10f; };
    if (!updateConstantly || !text) return;
    if (text->text() != previousTextValue || differ(padding, previousPadding) || differ(offset, previousOffset))
        OnUpdate();
}

void GlyphBalancedWrap::WrapText() {
    if (!label) label = getComponent<Label>();
    if (!label) return;
    // A label just shown may not have its width from its layout group yet, and the count of lines depends on it.
    Layout::update();

    std::string wrapped;
    std::string_view separator;
    for (const std::string& paragraph : paragraphsOf(label->text())) {
        label->setText(paragraph);
        const int lines = label->layout().lineCount;
        std::string balanced = balanceLines(paragraph, lines);
        // Characters are not all as wide: lines even in count can still be too wide, and wrap into one more.
        label->setText(balanced);
        if (label->layout().lineCount > lines) balanced = paragraph;
        wrapped.append(std::exchange(separator, "\n\n")).append(balanced);
    }
    label->setText(wrapped);
}

std::string balanceLines(std::string paragraph, int lineCount) {
    if (lineCount <= 1) return paragraph;
    // Each blank, and the count of characters up to and including it.
    std::vector<std::pair<size_t, int>> blanks;
    int characters = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        if (!beginsCharacter(paragraph[i])) continue;
        ++characters;
        if (paragraph[i] == ' ') blanks.emplace_back(i, characters);
    }
    // Line k ends at the blank nearest to k equal shares of the characters, before or after it: the blank before alone
    // would leave every line short, and the last one so long that it wraps again.
    std::vector<size_t> breaks;
    size_t next = 0;
    for (int line = 1; line < lineCount && next < blanks.size(); ++line) {
        const double share = double(characters) * line / lineCount;
        const auto distance = [&](size_t blank) { return std::abs(blanks[blank].second - share); };
        size_t nearest = next;
        while (nearest + 1 < blanks.size() && distance(nearest + 1) < distance(nearest)) ++nearest;
        breaks.push_back(blanks[nearest].first);
        next = nearest + 1;
    }
    for (auto blank = breaks.rbegin(); blank != breaks.rend(); ++blank) paragraph.insert(*blank + 1, 1, '\n');
    return paragraph;
}

} // namespace tidelark
