/*
 * Alternates between waiting and scrolling. setMessages() starts a delay through showAfter(),
 * reset() then fills the labels and sets moving, onUpdate() shifts the content, and endOfScroll()
 * picks the next message and waits again. Either flag, hasStarted or moving, keeps setMessages()
 * from starting a second delay.
 */
#include "ui_toolkit/text/marque_text.h"

#include "engine/describe/describe.h"
#include "engine/runtime/frame_time.h"
#include "engine/text/label.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"

namespace tidelark {

DESCRIBE(MarqueTextData) {
    FIELDS(body, header);
}

DESCRIBE(MarqueText, Component) {
    FIELDS(messageScrollRect, marqueHeaderField, marqueTextField, scrollSpeed, startDelaySeconds, refreshDelaySeconds,
           messages, onMessageInView);
    METHODS(stop, pause, play);
}

// Hidden between two messages, it has lost the call that brings the next.
void MarqueText::onEnable() {
    setMessages(messages);
}

void MarqueText::cleanup() {
    currentTween.kill();
    hasStarted = false;
}

void MarqueText::setMessages(std::vector<MarqueTextData> list) {
    messages = std::move(list);
    if (messages.empty()) {
        cleanup();
        moving = false;
    } else if (!hasStarted && !moving) {
        // Reached on a first start and after being disabled during a delay. A message cut off in
        // mid-scroll still has moving set and simply goes on.
        showAfter(startDelaySeconds);
    }
}

void MarqueText::showAfter(float seconds) {
    cleanup();
    hasStarted = true;
    moving = false;
    currentTween = realDelayedCall(this, seconds, &MarqueText::reset);
}

void MarqueText::reset() {
    Layout::update();
    // The parent's width is read after the layout update. While paused, the content keeps its
    // place.
    if (!isPaused) messageScrollRect->content->setX(messageScrollRect->content->parent()->width());
    if (messages.empty()) return;
    // A new list may be shorter than the one the index was counted in.
    if (currentMessage >= int(messages.size())) currentMessage = 0;
    const auto message = messages[currentMessage];
    if (marqueHeaderField) marqueHeaderField->setText(message.header);
    marqueTextField->setText(message.body);
    moving = true;
    onMessageInView(message);
}

void MarqueText::onUpdate() {
    if (!moving || dragging || isPaused) return;
    auto& content = *messageScrollRect->content;
    content.setX(content.anchoredPosition().x - Time::unscaledDeltaTime() * scrollSpeed);
    // Content 400 wide has passed once x is below -400.
    if (content.anchoredPosition().x < -content.width()) endOfScroll();
}

void MarqueText::endOfScroll() {
    if (++currentMessage >= int(messages.size())) currentMessage = 0;
    showAfter(refreshDelaySeconds);
}

void MarqueText::stop() {
    isPaused = true;
    messageScrollRect->content->setX(0);
}

void MarqueText::play(bool restart) {
    isPaused = false;
    if (!restart) return;
    currentMessage = 0;
    reset();
}

} // namespace tidelark
