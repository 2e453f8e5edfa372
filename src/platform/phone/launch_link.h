// The link that the game was opened with. On the desktop it is the one on the command line.
#pragma once

#include "platform/phone/phone.h"

namespace tidelark {

class LaunchLink : public PhoneFacility {
public:
    static std::unique_ptr<LaunchLink> createDefault() { return std::make_unique<LaunchLink>(); }

    /// Empty when no link opened the game. Throws when the system cannot be asked.
    virtual std::string address() const;
};

} // namespace tidelark
