// Shows the first alert of the inbox that the player has not seen as a banner, once the main menu allows banners.
// Interface: the menu says when banners may show, and asks whether one is up.
#pragma once

#include "core/events/event_bus.h"
#include "core/startup/needs.h"
#include "core/startup/scene_object_singleton.h"

namespace tidelark {

class UserServiceApi;
class StartupInitializerManager;
class AutoPromiseTimer;
class UIAlertController;
struct AlertMessageItem;
struct MessageItem;

/// A banner went up or down, so that the main menu can make room for it.
struct AlertBannerShownEvent : Quillon::EventBase {
    bool shown = false;
};

class AlertManager : public SceneObjectSingleton<AlertManager> {
public:
    void alertShowingEnabled(bool allowedToBeShown);
    /// A banner is up or loading.
    bool IsAlertActive() const { return _isAlertActive; }
    /// A banner is on screen, from its show until its dismissal. The main menu, which misses the events while it is
    /// away, asks this as it comes back.
    bool IsBannerShown() const { return _isBannerShown; }
    /// The banner says so as it goes up or down.
    void bannerShown(bool shown);

    void onCreate() override;

private:
    void startupInitializer();
    void filter();
    void showAlertWhenAllowed();
    Task<> showBanner();
    Task<> takeBannerDown();
    void handleAlertPressed();
    void markAlertsSeen();

    std::vector<Ref<MessageItem>> expandedMessages;
    /// The unseen alerts. The first is the banner's.
    std::vector<Ref<AlertMessageItem>> filteredMessages;
    Handle<UIAlertController> uiAlertController;
    bool _allowedToBeShown = false;
    bool _isAlertActive = false;
    bool _isBannerShown = false;
    Promise<> waiter;
    DESCRIBED;
    Needs<AutoPromiseTimer> autoPromiseTimer;
    Needs<StartupInitializerManager> startupInitializerManager;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
