// Whoever can show a rewarded video.
#pragma once

#include "engine/async/promise.h"
#include "engine/async/signal.h"

namespace tidelark {

class AdvertisingServiceProviderApi;
class Node;

struct AdResult {
    /// Players see these names. Only USER_SEEN earns the reward.
    enum class RESULT_CODE { USER_SEEN, USER_CANCELLED, USER_CLICKED_THROUGH, AD_ERROR };

    std::string placementName;
    Handle<AdvertisingServiceProviderApi> provider;
    RESULT_CODE resultCode = RESULT_CODE::AD_ERROR;
};

/// The advertising service owns its provider, so a soft restart makes a fresh one.
class AdvertisingServiceProviderApi : public Object {
public:
    virtual void cleanup();
    virtual Task<bool> isRewardAdAvailable(const std::string& placementName) = 0;
    /// Rejected while another video is under way.
    virtual Task<AdResult> showRewardAd(const std::string& placementName) = 0;
    virtual bool validate() const { return true; }
    /// For an SDK that takes a change of consent while it runs.
    virtual void setConsent(bool /*consent*/) {}
    std::string getName() const { return className(); }

    void installCallback(const Action<>& callback) { statusChanged.connect(callback); }
    void removeCallback(const Action<>& callback) { statusChanged.disconnect(callback); }
    void fireStatusChangeCallbacks() const { statusChanged(); }

protected:
    static Handle<Node> getServiceSceneNode();
    /// Logs it too.
    static Task<AdResult> refused(const std::string& reason);

private:
    Signal<> statusChanged;
};

} // namespace tidelark
