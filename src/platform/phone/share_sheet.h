// Lets the player pass a text on to another app. A desktop shares with its clipboard.
// Recorded as "ShareSheet.share" (subject, text).
#pragma once

#include "platform/phone/phone.h"

#include <functional>

namespace tidelark {

enum class ShareResult { Unknown, Shared, NotShared };

class ShareSheet : public PhoneFacility {
public:
    /// `target` names the app that the player chose.
    using Answer = std::function<void(ShareResult result, const std::string& target)>;

    static std::unique_ptr<ShareSheet> createDefault();

    virtual void share(const std::string& subject, const std::string& text, Answer onAnswer) = 0;
};

} // namespace tidelark
