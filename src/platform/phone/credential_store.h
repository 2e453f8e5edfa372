// The system's protected storage for secrets. On the desktop it is a file of its own that only its owner can read.
#pragma once

#include "platform/phone/phone.h"

namespace tidelark {

class CredentialStore : public PhoneFacility {
public:
    static std::unique_ptr<CredentialStore> createDefault();

    /// Empty when there is none.
    virtual std::string read(const std::string& key) const = 0;
    /// These two take effect at once.
    virtual void write(const std::string& key, const std::string& secret) = 0;
    virtual void remove(const std::string& key) = 0;
};

} // namespace tidelark
