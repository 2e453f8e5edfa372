// A number that counts up from zero over its first second. Later amounts appear at once.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class Label;

class TextCounter : public Component {
public:
    Handle<Label> field;

    TextCounter& setAmount(int amount, bool instant = false);
    TextCounter& setPrefix(std::string text);
    TextCounter& setSuffix(std::string text);

    void onUpdate() override;

private:
    float t = 0;
    int currentAmount = -1;
    int targetAmount = -1;
    std::string prefix;
    std::string suffix;
};

} // namespace tidelark
