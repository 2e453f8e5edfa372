// The system's clipboard. Without a window it is private to the game.
#pragma once

#include "platform/phone/phone.h"

namespace tidelark {

class Clipboard : public PhoneFacility {
public:
    static std::unique_ptr<Clipboard> createDefault();

    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};

} // namespace tidelark
