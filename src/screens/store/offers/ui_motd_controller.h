// The carousel of the messages of the day, one page each. It turns its pages by itself every five seconds until the
// player drags it, tells the server which messages were seen, and follows a page's link.
#pragma once

#include "core/startup/needs.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

#include <optional>

namespace tidelark {

class AnalyticsServiceApi;
class AssetManager;
class BelGeneralScrollAdapter;
class BelGeneralScrollSnap;
class MessagingServiceApi;
class MotdListItemViewModel;
struct MOTDMessageItem;

class UIMotdController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        explicit SetupData(std::vector<Ref<MOTDMessageItem>> motds = {}) : motds(std::move(motds)) {}

        std::vector<Ref<MOTDMessageItem>> motds;
        /// From the boot's sequence, over the lake, rather than over another screen.
        bool fromBoot = false;
    };

    /// By `order`, lowest first.
    struct MOTDSortComparer {
        bool operator()(const Ref<MOTDMessageItem>& first, const Ref<MOTDMessageItem>& second) const;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> DismissAsync() override;

    /// The carousel has come to a page.
    void handleOnItemSnapped(int index);
    /// The pages stay where the player leaves them from now on.
    void onDisableAutoScroll();

    /// A page's button.
    virtual void handleMOTDAction(const Ref<MOTDMessageItem>& message);
    /// The pages' template.
    virtual std::string template_() const { return "ui_global_MOTD_item"; }
    virtual bool allowAutoScroll() const { return _allowAutoScroll; }

    const std::vector<Ref<MotdListItemViewModel>>& pages() const { return listData; }

    void onUpdate() override;

protected:
    /// Follows the message's link, and closes the screen if it could.
    Task<> followLink(Ref<MOTDMessageItem> message);
    void sendMOTDAnalyticsData(const Ref<MOTDMessageItem>& message, const std::string& action);

private:
    DESCRIBED;

    /// The screen's display time, which the analytics events carry.
    class Stopwatch {
    public:
        Stopwatch() {}
        void start();
        void stop();
        double elapsedSeconds() const;

    private:
        double _startedAt = 0;
        double _elapsed = 0;
        bool _running = false;
    };

    Event<> onShowNoBackground, onShowBackground;
    Handle<BelGeneralScrollSnap> motdScrollSnap;
    Handle<BelGeneralScrollAdapter> motdScrollAdapter;
    Needs<AnalyticsServiceApi> analyticsService;
    Needs<AssetManager> assetManager;
    Needs<MessagingServiceApi> messagingService;
    double lastAutoTime = 0;
    bool _allowAutoScroll = true;
    bool disableAutoScroll = false;
    bool wasAutomaticAction = false;
    bool isSnapping = false;
    std::vector<std::string> viewedSlideIds;
    std::vector<Ref<MotdListItemViewModel>> listData;
    std::optional<Stopwatch> stopwatch;
    Ref<SetupData> loadData;
};

} // namespace tidelark
