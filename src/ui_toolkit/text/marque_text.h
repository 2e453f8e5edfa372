// A ticker: its messages pass one after another, from right to left, through a one-line scroll view.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/pointer_event.h"

namespace tidelark {

class Label;
class ScrollView;

struct MarqueTextData {
    std::string body;
    std::string header;
};

class MarqueText : public Component, public DragHandler {
public:
    Handle<ScrollView> messageScrollRect;
    Handle<Label> marqueHeaderField;
    Handle<Label> marqueTextField;
    /// Design pixels a second.
    float scrollSpeed = 30;
    float startDelaySeconds = 6;
    float refreshDelaySeconds = 2;
    std::vector<MarqueTextData> messages;
    Event<MarqueTextData> onMessageInView;

    /// The message that is passing goes on. An empty list ends the ticker.
    void setMessages(std::vector<MarqueTextData> list);
    /// Pauses with the start of the message in view.
    void stop();
    void pause() { isPaused = true; }
    void play(bool restart);
    int getCurrentMessageIndex() const { return currentMessage; }
    const MarqueTextData& getCurrentMessageData() const { return messages.at(currentMessage); }

    void onEnable() override;
    void onUpdate() override;
    void onDisable() override { cleanup(); }
    void onDragBegin(const PointerEvent&) override { dragging = true; }
    void onDragEnd(const PointerEvent&) override { dragging = false; }

private:
    void cleanup();
    void showAfter(float seconds);
    void reset();
    void endOfScroll();

    Tween currentTween;
    bool hasStarted = false;
    bool dragging = false;
    bool moving = false;
    bool isPaused = false;
    int currentMessage = 0;
};

} // namespace tidelark
