// Shows the fish of the highlighted lure in the underwater view.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class LureChangeFish : public Component {
public:
    Handle<Node> fishContainer;

    void onStart() override { notBuilt("the lure picker's fish"); }
};

} // namespace tidelark
