// The check that the analytics and messaging SDK has what it needs on this device. A desktop always has.
#pragma once

#include "platform/phone/phone.h"

namespace tidelark {

enum class DependencyStatus { Available, Unavailable };

class SdkDependencies : public PhoneFacility {
public:
    static std::unique_ptr<SdkDependencies> createDefault() { return std::make_unique<SdkDependencies>(); }

    /// May take long, and is called on a worker.
    virtual DependencyStatus checkAndFix() { return DependencyStatus::Available; }
};

} // namespace tidelark
