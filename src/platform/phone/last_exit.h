// What the system remembers of how the game's previous run ended. A desktop remembers nothing.
#pragma once

#include "platform/phone/phone.h"

namespace tidelark {

class LastExit : public PhoneFacility {
public:
    static std::unique_ptr<LastExit> createDefault() { return std::make_unique<LastExit>(); }

    /// Whether the system ended it for not responding. Throws when the system cannot be asked.
    virtual bool wasNotResponding() const { return false; }
};

} // namespace tidelark
