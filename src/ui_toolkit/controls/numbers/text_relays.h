// Components that follow the text of a label.
#pragma once

#include "engine/text/label.h"
#include "engine/time/instant.h"

namespace tidelark {

/// Copies one label's text to others when it is enabled, or whenever the text changes.
class TextValueRelay : public Component {
public:
    Handle<Label> sourceText;
    std::vector<Handle<Label>> targetTexts;
    bool runConstantly = false;
    Event<> onTextUpdate;

    void UpdateTextValues();

    void onEnable() override { UpdateTextValues(); }
    void onUpdate() override;

private:
    std::string previousSourceTextValue;
};

class MatchGlyphValue : public Component {
public:
    Handle<Label> source;
    std::vector<Handle<Label>> targets;

    void onUpdate() override;

private:
    std::string previousValue;
};

/// Raises an event when the text has changed, looking at most once an interval.
class GlyphValueChangedParameterSetter : public Component {
public:
    /// That of its node when empty.
    Handle<Label> label;
    int minIntervalMilliseconds = 0;
    Event<> eventMessages;

    void onCreate() override;
    void onUpdate() override;

private:
    std::string _lastText;
    Instant lastUpdateTime;
};

/// Sizes a rectangle to a label's text.
class GlyphValueSizeFitter : public Component {
public:
    Handle<Label> text;
    /// Its own when empty.
    Handle<RectTransform> rectTransform;
    Vector2 padding{}, offset{};
    bool updateConstantly = false;

    /// Templates call it by this name. It is no frame hook.
    void OnUpdate(); // NOLINT(bugprone-virtual-near-miss)

    void onEnable() override { OnUpdate(); }
    void onLateUpdate() override;

private:
    std::string previousTextValue;
    Vector2 previousPadding{}, previousOffset{};
};

/// Breaks each paragraph of a label into lines of about equal length.
class GlyphBalancedWrap : public Component {
public:
    /// That of its node when empty.
    Handle<Label> label;

    void WrapText();

    void onEnable() override { WrapText(); }
};

/// Puts line feeds after the blanks nearest to equal shares of the characters, so that the paragraph falls into that
/// many lines of about equal length.
std::string balanceLines(std::string paragraph, int lineCount);

} // namespace tidelark
