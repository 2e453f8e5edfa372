// Hands a link to the program that the system has for it. Recorded as "LinkOpener.open" (url).
#pragma once

#include "platform/phone/phone.h"

namespace tidelark {

class LinkOpener : public PhoneFacility {
public:
    static std::unique_ptr<LinkOpener> createDefault();

    /// Many links come from the server, so a text that is no address, or names a local file, is logged and ignored.
    virtual void open(const std::string& url) = 0;
};

} // namespace tidelark
