// Ways to move a list other than by dragging it.
#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace tidelark {

class BelGeneralScrollAdapter;
class BelGeneralScrollSnap;
class Button;
class PageView;

struct ActivityEventButton {
    Handle<Button> button;
    Event<> onEvent, offEvent;
    /// What was last announced.
    std::optional<bool> buttonOn;

    /// Raises an event only for a change.
    void invokeButtonEvent(bool isOn);
};

/// Next and previous buttons for the snap on its node, announced off at the ends.
class BelGeneralScrollButtonNavigation : public Component {
public:
    ActivityEventButton nextButton, prevButton;

    void onStart() override;

private:
    void evaluateButtons();

    Handle<BelGeneralScrollSnap> belGeneralScrollSnap;
};

/// Scrolls the adapter on its node whenever an animation or a wire changes `scrollToIndex`.
class BelGeneralScrollTo : public Component {
public:
    int scrollToIndex = -1;
    bool makeScrollToRequest = false;

    void onStart() override;
    void onUpdate() override;

private:
    Handle<BelGeneralScrollAdapter> myAdapter;
    int lastScrollToIndex = 0;
};

class ScrollSnapScrollToPage : public Component {
public:
    Handle<PageView> horizontalScrollSnap;
    int scrollToPage = 0;

    void ScrollToPage();
    /// Enables the page view.
    void Enable();
};

} // namespace tidelark
