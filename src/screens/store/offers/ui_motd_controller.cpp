/*
 * Drives the message carousel from set-up to dismissal. Set-up sorts the messages into pages,
 * loads their pictures and fills the list; showing starts the stopwatch and reports the messages
 * that count as seen at once; snaps collect those that must be viewed, and dismissal reports them.
 * listData has the carousel's order, so a snapped index leads to its message and a message to its
 * analytics slot. Automatic turning is a small state machine of flags and lastAutoTime, shared by
 * onUpdate and handleOnItemSnapped.
 */
#include "screens/store/offers/ui_motd_controller.h"

#include "analytics/analytics_service_api.h"
#include "assets/asset_manager.h"
#include "core/diagnostics/crash_manager.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/runtime/frame_time.h"
#include "screens/common/navigation.h"
#include "screens/common/widgets/pack_image.h"
#include "screens/store/offers/motd_item_controller.h"
#include "services/player/messages/message_item.h"
#include "services/progression/inbox/messaging_service_api.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"
#include "ui_toolkit/lists/carousel/bel_general_scroll_snap.h"

#include <algorithm>

namespace tidelark {

DESCRIBE(UIMotdController, UISimpleSceneController) {
    FIELDS(onShowNoBackground, onShowBackground, motdScrollSnap, motdScrollAdapter);
    METHODS(handleOnItemSnapped, onDisableAutoScroll);
    NEEDS(analyticsService, assetManager, messagingService);
}

namespace {

// The count starts again with each accepted snap and each show, so a page that the player has just
// reached gets the full time.
constexpr double autoScrollSeconds = 5;

double now() {
    return Time::preciseTime();
}

/// A web address, or a picture of the game's own; anything else keeps the page's default.
bool isLoadable(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://") || staysInResources(url);
}

// page is held by value: it keeps the message alive, and with it the address that url refers to,
// until the load ends. Without a usable address the task finishes at once and the texture stays
// empty.
Task<> loadPicture(Handle<AssetManager> assets, Ref<MotdListItemViewModel> page) {
    const auto& url = page->messageItem->imageURL;
    if (url.empty() || !isLoadable(url) || !assets) co_return;
    page->texture = co_await assets->loadTexture(url);
}

std::string orUnknown(const std::string& text) {
    return text.empty() ? "unknown" : text;
}

} // namespace

bool UIMotdController::MOTDSortComparer::operator()(const Ref<MOTDMessageItem>& first,
                                                    const Ref<MOTDMessageItem>& second) const {
    return first->order < second->order;
}

void UIMotdController::Stopwatch::start() {
    if (_running) return;
    _startedAt = now();
    _running = true;
}

void UIMotdController::Stopwatch::stop() {
    if (!_running) return;
    _elapsed += now() - _startedAt;
    _running = false;
}

// Adds the stretch still running to those already closed. Started at 10, stopped at 14, started at
// 20 and read at 23, it gives 4 + 3 = 7 seconds.
double UIMotdController::Stopwatch::elapsedSeconds() const {
    return _elapsed + (_running ? now() - _startedAt : 0);
}

Task<> UIMotdController::SetupAsync(Ref<ISetupData> setupData) {
    loadData = as<SetupData>(setupData);
    // Missing data, or data of another type, becomes an empty set, so that the steps below need no
    // test of their own.
    if (!loadData) loadData = makeRef<SetupData>();

    auto sorted = loadData->motds;
    // Stable, so messages of equal order stay as the server sent them: A, B and C with orders 2, 1
    // and 1 become B, C, A.
    std::ranges::stable_sort(sorted, MOTDSortComparer());

    co_await waitUntil(this, [this] { return !motdScrollAdapter || motdScrollAdapter->IsInitialized(); });
    // The screen may be destroyed during a wait, so its members are touched again only after this
    // check.
    if (isInvalid()) co_return;

    listData.clear();
    for (const auto& message : sorted) {
        auto page = makeRef<MotdListItemViewModel>(message, template_());
        page->onMotdAction = {this, [this](const Ref<MOTDMessageItem>& pressed) { handleMOTDAction(pressed); }};
        listData.push_back(std::move(page));
    }
    // Every picture is in before the screen shows, so that none pops in later.
    std::vector<Promise<>> loads;
    loads.reserve(listData.size());
    // The loads are gathered first and awaited together, so a slow picture does not put off the
    // start of the others.
    for (const auto& page : listData) loads.push_back(loadPicture(assetManager.get(), page));
    co_await whenAll(loads);
    if (isInvalid()) co_return;

    const std::vector<Ref<SimpleBaseModel>> items(listData.begin(), listData.end());
    motdScrollAdapter->data.ResetItems(items);
    lastAutoTime = now();
    co_await UISimpleSceneController::SetupAsync(setupData);
}

// A screen can be set up while another is still up, so a message counts as seen, and its time shown runs, only from
// here: a game closed before it shows has seen nothing.
Task<> UIMotdController::ShowAsync() {
    // The stopwatch also marks that the screen has been shown: a second show neither reports the
    // messages again nor starts the time afresh.
    if (!stopwatch) {
        // A message that must be viewed counts as seen only once its page has been shown.
        std::vector<std::string> seen;
        if (loadData)
            for (const auto& message : loadData->motds)
                if (!message->mustView) seen.push_back(message->id);
        if (!seen.empty() && messagingService) messagingService->updateMessagingState(seen).done();
        stopwatch.emplace();
        stopwatch->start();
    }
    // Set-up may lie far back when another screen was up in between; without this the first page
    // could turn at once.
    lastAutoTime = now();
    loadData && loadData->fromBoot ? onShowNoBackground() : onShowBackground();
    return UISimpleSceneController::ShowAsync();
}

Task<> UIMotdController::DismissAsync() {
    // The exchange empties the list as it is sent, so a second dismissal does not report the same
    // pages again.
    if (!viewedSlideIds.empty() && messagingService)
        messagingService->updateMessagingState(std::exchange(viewedSlideIds, {})).done();
    if (stopwatch) stopwatch->stop();
    return UISimpleSceneController::DismissAsync();
}

void UIMotdController::onUpdate() {
    UISimpleSceneController::onUpdate();
    // A drag sets a latch that is not cleared here, so the pages stay put after the player lets
    // go. _allowAutoScroll is worked out from it on each update, which also undoes the true that a
    // snap sets.
    if (motdScrollAdapter && motdScrollAdapter->isDragging()) {
        disableAutoScroll = true;
        _allowAutoScroll = false;
    } else {
        _allowAutoScroll = !disableAutoScroll;
    }
    // The mark lasts until the snap has arrived. The snap handler reads it first and then clears
    // isSnapping, and the next update resets it.
    if (!isSnapping) wasAutomaticAction = false;
    if (!listData.empty() && allowAutoScroll() && now() > lastAutoTime + autoScrollSeconds && motdScrollSnap) {
        // Both flags are set before the scroll, so that a snap reported from within the call
        // already counts as automatic.
        wasAutomaticAction = true;
        isSnapping = true;
        motdScrollSnap->ScrollToNext();
        lastAutoTime = now();
    }
}

void UIMotdController::handleOnItemSnapped(int index) {
    if (isInvalid() || index < 0 || listData.empty() || !motdScrollSnap) return;
    // The index has to fit the carousel's count as well as listData, which it is used on below.
    if (index >= motdScrollSnap->GetItemsCount() || index >= int(listData.size())) return;
    lastAutoTime = now();
    _allowAutoScroll = true;
    const auto& message = listData[std::size_t(index)]->messageItem;
    // Listed once, however often the carousel returns to the page. The other messages were already
    // reported by ShowAsync.
    if (message->mustView && !contains(viewedSlideIds, message->id)) viewedSlideIds.push_back(message->id);
    sendMOTDAnalyticsData(message, wasAutomaticAction ? "auto" : "swipe");
    isSnapping = false;
}

void UIMotdController::onDisableAutoScroll() {
    disableAutoScroll = true;
}

void UIMotdController::handleMOTDAction(const Ref<MOTDMessageItem>& message) {
    if (!message) return;
    sendMOTDAnalyticsData(message, "select");
    followLink(message).done();
}

Task<> UIMotdController::followLink(Ref<MOTDMessageItem> message) {
    // A link that cannot be followed leaves the screen as it is.
    if (co_await outcomeOf(navigation().loadHyperlink(message->link))) co_return;
    // The screen may have gone while the link was loading, so it is checked before it is
    // dismissed.
    if (!isInvalid()) DismissAsync().done();
}

void UIMotdController::sendMOTDAnalyticsData(const Ref<MOTDMessageItem>& message, const std::string& action) {
    // No stopwatch means that the screen has not been shown yet, so a snap during set-up behind
    // another screen sends nothing.
    if (isInvalid() || !stopwatch || listData.empty()) return;
    try {
        // Stopped while the event is built and started again on both ways out. The total is kept,
        // so DISPLAY_TIME is the screen's whole time so far and not that of one page.
        stopwatch->stop();
        const auto found = std::ranges::find_if(
            listData, [&](const Ref<MotdListItemViewModel>& page) { return page->messageItem->id == message->id; });
        // Counted from zero in the sorted order; -1 stands for a message that has no page.
        const int slot = found == listData.end() ? -1 : int(found - listData.begin());
        if (const auto analytics = analyticsService.get())
            analytics->postGeneralEventWithDefaultUser("message-of-the-day",
                                                       {{"MESSAGE_TIME", "motd"},
                                                        {"MESSAGE_HEADER", orUnknown(message->header)},
                                                        {"MESSAGE_ID", orUnknown(message->id)},
                                                        {"MESSAGE_BODY", orUnknown(message->body)},
                                                        {"ACTION", action},
                                                        {"image", orUnknown(message->imageURL)},
                                                        {"slot", slot},
                                                        {"DISPLAY_TIME", stopwatch->elapsedSeconds()}});
        stopwatch->start();
    } catch (const std::exception&) {
        CrashManager::logNonFatalHandledException(Error::current());
        if (stopwatch) stopwatch->start();
    }
}

} // namespace tidelark
