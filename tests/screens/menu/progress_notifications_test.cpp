/*
 * Feeds sequences of mission updates to a notification controller and checks whether they leave a
 * notification. Each update is written as groups of achieved flags and turned into the event that
 * the service would send.
 */
#include "screens/menu/notifications/progress_notification_controller.h"
#include "services/progression/achievements/achievement_service_api.h"
#include "tests/support/engine_test.h"

namespace tidelark {
namespace {

struct Group {
    std::string id;
    std::vector<bool> achieved;
};
using Update = std::vector<Group>;

UserAchievementDataUpdatedEvent eventOf(const Update& update) {
    UserAchievementDataUpdatedEvent event;
    event.achievement = makeRef<AchievementUserData>();
    for (const auto& [id, achieved] : update) {
        const auto group = event.achievement->activeAchievements[id] = makeRef<UserAchievement>();
        for (const bool isAchieved : achieved) {
            const auto item = group->items.emplace_back(makeRef<UserAchievement::Item>());
            // The index counts from 0 and is taken after the item is added: the first item makes
            // the size 1 and gets index 0.
            item->itemIndex = int(group->items.size()) - 1;
            if (isAchieved) item->state = UserAchievement::Item::State::Achieved;
        }
    }
    return event;
}

using ProgressNotifications = EngineTest;

TEST_F(ProgressNotifications, OnlyAGoalThatTurnsAchievedInAKnownSetOfMissionsIsNews) {
    // The first update only sets what is known. In the last case a daily goal does turn achieved,
    // but the weekly group arrives in the same update, so the set has changed and nothing is news.
    const struct {
        const char* what;
        std::vector<Update> updates;
        bool isNews;
    } cases[] = {
        {"achieved from the start", {{{"daily", {true, false}}}}, false},
        {"turns achieved", {{{"daily", {false, false}}}, {{"daily", {true, false}}}}, true},
        {"turns back", {{{"daily", {true, false}}}, {{"daily", {false, false}}}}, false},
        {"with a new group", {{{"daily", {false, false}}}, {{"daily", {true, false}}, {"weekly", {false}}}}, false},
    };
    for (const auto& [what, updates, isNews] : cases) {
        // A new controller for each case, since it remembers the earlier updates.
        const auto notifications = makeRef<ProgressNotificationController>();
        for (const auto& update : updates) notifications->handleUpdatedMissionsEvent(eventOf(update));
        EXPECT_EQ(notifications->hasNotifications(), isNews) << what;
    }
}

} // namespace
} // namespace tidelark
