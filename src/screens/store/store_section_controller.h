// One titled block of the store: its header, an optional countdown, and its tiles, in a grid or on snapping pages.
// A location section also names the location its packs are for, with their shared limit and countdowns.
#pragma once

#include "engine/time/date_time.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/navigation.h"
#include "screens/store/store_item_controller.h"
#include "ui_toolkit/collections/optimized_scene_node_data_set.h"

namespace tidelark {

class BelButton;
class Label;
class PageView;
class RectTransform;

class StoreSectionController : public Component {
public:
    Handle<Node> storeSectionPaginationTemplate;
    Handle<PageView> horizontalScrollSnap;
    Handle<BelButton> infoButton;
    Handle<Label> sectionHeader;
    Handle<Label> timerLabel;
    Handle<Node> gridRect;

    const Handle<RectTransform>& rect() const { return _rect; }
    /// Shows the info button, which then calls `callback`.
    void addInfo(Action<> callback);
    void removeAllChildren();
    void removeChild(const Handle<Node>& child);
    void addChild(const Handle<Node>& child);
    void snapToIndex(int index);

    void onStart() override;

private:
    DESCRIBED;

    Task<> updatePagination();

    Handle<RectTransform> _rect;
    std::vector<Handle<Node>> paginationDots;
};

/// The tiles of one template inside a section.
class StoreSectionItems : public OptimizedSceneNodeDataSet<StoreItemController, Ref<StoreItemController::Data>> {
public:
    Handle<StoreSectionController> storeSection;

    void init();

protected:
    void onChildAdded(const Handle<Node>& child) override;
    void onChildRemoved(const Handle<Node>& child) override;

private:
    DESCRIBED;
};

class LocationStoreSectionController : public StoreSectionController {
public:
    Handle<Label> locationText;
    Action<StoreSection> onLocationChangePressed;
    StoreSection sectionType = StoreSection::LOCATIONLURES;

    /// The section's location button.
    void onLocationPressed();
    void onLocationChanged(const std::string& text);
    void initTagPurchaseLimit(int max, int current);
    void initTagPurchaseLimitResetTimer(OffsetDateTime end);
    void initExpirationTimer(OffsetDateTime end);

    Event<bool> enablePurchaseLimitText, enableLimitResetTimerText, enableExpirationTimerText;

private:
    DESCRIBED;

    void subscribeToTicks();
    void tick();

    Handle<Label> tagPurchaseLimitLabel;
    Event<std::string> tagPurchaseLimitResetTimerLabel;
    Event<> onTagLimit, onTagLimitReached;
    Instant limitResetTime{};
    Instant expirationTimer{};
};

} // namespace tidelark
