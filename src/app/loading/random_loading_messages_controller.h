// The tips of the loading screen, in a new order each time round.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class Label;

class RandomLoadingMessagesController : public Component {
public:
    Handle<Label> messageTextField;
    /// The keys are this and a number, from 0 up to the first that is missing.
    std::string locKeyTemplate = "loading-screen.tip-";
    /// A frame before the text changes.
    Event<> onRefresh;

    void initialize();

private:
    Routine rotate(std::vector<std::string> tips);
};

} // namespace tidelark
