/*
 * Checks the badge lists of the profile modal and the area choice of the report screen. The badge
 * tests pass hand-made summaries to static methods of the controller and compare the returned
 * badges or the size of the rows, so they need no screen. The report tests build the real modal
 * from its template before each test, then tick areas by calling the handlers or by switching the
 * toggles.
 */
#include "engine/text/text_input.h"
#include "screens/common/widgets/tournament_badges.h"
#include "screens/social/profile/ui_user_profile_modal_controller.h"
#include "screens/social/report/ui_inappropriate_content_controller.h"
#include "tests/support/engine_test.h"
#include "tests/support/inline_template.h"
#include "ui_toolkit/controls/bel_toggle.h"

#include <gmock/gmock.h>

namespace tidelark {
namespace {

using testing::ElementsAre;

// Ranks start again at 1 in each category, so category and rank together tell which badge came
// back and in what order. {{hourly, 2}, {daily, 1}} gives hourly 1, hourly 2 and daily 1.
Ref<UserSummary> summaryWith(std::initializer_list<std::pair<CategoryType, int>> counts) {
    const auto summary = makeRef<UserSummary>();
    summary->tournamentStats = makeRef<UserSummary::TournamentStats>();
    for (const auto& [category, count] : counts)
        for (int index = 0; index < count; ++index) {
            const auto badge = makeRef<UserSummary::TournamentBadge>();
            badge->category = category;
            badge->rank = index + 1;
            summary->tournamentStats->recentBadges[category].push_back(badge);
        }
    return summary;
}

std::vector<std::pair<CategoryType, int>> described(const std::vector<Ref<UserSummary::TournamentBadge>>& badges) {
    std::vector<std::pair<CategoryType, int>> out;
    out.reserve(badges.size());
    for (const auto& badge : badges) out.emplace_back(badge->category, badge->rank);
    return out;
}

TEST(ProfileBadges, TheLatestAreTheDailyOnesFirstAndOnlyFour) {
    using enum CategoryType;
    // Five daily badges are cut to four, and the hourly ones stay out although they were added
    // first.
    EXPECT_THAT(described(UIUserProfileModalController::latestBadges(summaryWith({{hourly, 2}, {daily, 5}}))),
                ElementsAre(std::pair(daily, 1), std::pair(daily, 2), std::pair(daily, 3), std::pair(daily, 4)));
    // Without daily badges the hourly ones stand in. The list is not filled up to four from the
    // special ones.
    EXPECT_THAT(described(UIUserProfileModalController::latestBadges(summaryWith({{hourly, 2}, {special, 3}}))),
                ElementsAre(std::pair(hourly, 1), std::pair(hourly, 2)));
    // A summary without statistics has no badges.
    EXPECT_TRUE(UIUserProfileModalController::latestBadges(makeRef<UserSummary>()).empty());
}

TEST(ProfileBadges, TheHistoryOfACategoryComesInRowsOfThree) {
    using enum CategoryType;
    const auto summary = summaryWith({{hourly, 7}, {daily, 2}});
    std::vector<size_t> sizes;
    for (const auto& row : UIUserProfileModalController::historyRows(summary, hourly))
        sizes.push_back(row->badges.size());
    // Seven badges make two full rows and a last row with the one left over.
    EXPECT_THAT(sizes, ElementsAre(3u, 3u, 1u));
    EXPECT_EQ(UIUserProfileModalController::historyRows(summary, daily).size(), 1u);
    EXPECT_TRUE(UIUserProfileModalController::historyRows(summary, special).empty());
}

class ReportScreen : public EngineTest {
protected:
    void SetUp() override {
        report =
            instantiateYaml("use: ui_modalMenu_inappropriateContent")->getComponent<UIInappropriateContentController>();
    }

    Handle<UIInappropriateContentController> report;
};

TEST_F(ReportScreen, AreasAreKeptInTheOrderTheyWereTickedAndOnce) {
    report->onPlayerName(true);
    report->onChat(true);
    report->onPlayerPicture(true);
    // Ticking the name again neither adds it twice nor moves it behind the picture.
    report->onPlayerName(true);
    EXPECT_THAT(report->selectedAreas(),
                ElementsAre(ReportedArea::PLAYER_NAME, ReportedArea::CHAT, ReportedArea::PLAYER_PICTURE));
    report->onChat(false);
    // The second untick finds nothing to remove and must leave the other areas alone.
    report->onChat(false);
    EXPECT_THAT(report->selectedAreas(), ElementsAre(ReportedArea::PLAYER_NAME, ReportedArea::PLAYER_PICTURE));
    report->onPlayerName(false);
    report->onPlayerPicture(false);
    EXPECT_TRUE(report->selectedAreas().empty());
}

TEST_F(ReportScreen, TheTogglesTickTheirAreas) {
    // Switching the control itself, rather than calling the handler, proves that the template ties
    // each of these two toggles to its own area.
    report->node()->findDescendant("Name")->getComponentInChildren<BelToggle>()->setIsOn(true);
    report->node()->findDescendant("Picture")->getComponentInChildren<BelToggle>()->setIsOn(true);
    EXPECT_THAT(report->selectedAreas(), ElementsAre(ReportedArea::PLAYER_NAME, ReportedArea::PLAYER_PICTURE));
}

} // namespace
} // namespace tidelark
