// For a piece that shows over its screen for a moment, such as a tip: it closes as soon as another screen takes the
// focus, so that it does not stay on behind a dialog.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class ClosesWhenCovered : public Component {
public:
    void onCreate() override;

private:
    DESCRIBED;

    void focused(bool focused);
};

} // namespace tidelark
