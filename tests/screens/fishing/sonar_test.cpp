/*
 * Builds tournaments by hand, each with one stage that asks for one fish, and checks which of them
 * the sonar lets judge a given fish.
 */
#include "screens/fishing/cast/sonar_range_controller.h"
#include "services/progression/tournaments/tournament_info.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

Ref<TournamentInfo> tournament(CategoryType category, std::string fishId) {
    const auto stage = makeRef<TournamentConfig::StageConfig>();
    stage->objectivesConfig = makeRef<TournamentObjectivesConfig>(std::vector{fishId});
    const auto info = makeRef<TournamentInfo>();
    info->config = makeRef<TournamentConfig>();
    info->config->categoryConfig = makeRef<TournamentConfig::CategoryConfig>();
    info->config->categoryConfig->category = category;
    info->config->categoryConfig->stages = {stage};
    return info;
}

TEST(Sonar, OnlyATournamentThatCountsTheFishJudgesItsScore) {
    const std::vector playable{tournament(CategoryType::daily, "pike"), tournament(CategoryType::special, "carp"),
                               tournament(CategoryType::hourly, "pike")};
    // Pike is asked for by the daily and by the hourly entry, and the daily one, which also stands
    // first, must be returned. Roach is in none, so the result must be empty.
    EXPECT_TRUE(SonarRangeController::decidingTournament(playable, "pike") == playable[0]);
    EXPECT_FALSE(SonarRangeController::decidingTournament(playable, "roach"));
}

} // namespace
} // namespace tidelark
