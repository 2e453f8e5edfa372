// Stretches its rectangle between two fractions of its parent's width: the sweet spot on the tension meter.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class RangeBand : public Component {
public:
    void setStart(float fraction);
    void setEnd(float fraction);

private:
    void place() const;

    float _start = 0, _end = 1;
};

} // namespace tidelark
