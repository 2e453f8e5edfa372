// A bubble with a title and a description.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class Label;

class GenericTooltipController : public Component {
public:
    void setData(const std::string& titleText, const std::string& descriptionText) const;
    /// Leaves the title as it is.
    void setData(const std::string& descriptionText) const;

private:
    DESCRIBED;

    Handle<Label> title, description;
};

} // namespace tidelark
