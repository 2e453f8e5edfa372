// The progression services, on a scripted session or against the local server.
#pragma once

#include "services/player/lure_school/lure_school_service.h"
#include "services/progression/achievements/achievement_service.h"
#include "services/progression/adventures/adventure_service.h"
#include "services/progression/gifts/gift_service.h"
#include "services/progression/inbox/messaging_service.h"
#include "services/progression/leaderboards/leaderboard_service.h"
#include "services/progression/mystery_boxes/mystery_box_service.h"
#include "services/progression/notifications/notification_service.h"
#include "services/progression/prize_wheel/prize_wheel_service.h"
#include "services/progression/promo_codes/promo_code_service.h"
#include "services/progression/rewards/reward_service.h"
#include "services/progression/seasons/reward_season_service.h"
#include "services/progression/store/store_service.h"
#include "services/progression/tournaments/tournament_service.h"
#include "tests/services/player_session.h"

namespace tidelark {

// Stands in for the player's tutorial progress, so that the lure school takes the weight tutorial
// as done whatever the user record says.
struct FinishedTutorial : ILureSchoolServiceSetupData {
    bool isCastWithWeightTutorialComplete() const override { return true; }
};

// Adds the progression services to whichever session is given as Base, which supplies add() and
// calls the addServices hook. A test reaches the services through the handles, so those may be
// used only after the hook has run.
template <class Base>
class WithProgression : public Base {
protected:
    void addServices() override {
        // Base is a template parameter, so without "this->template" the compiler would not look
        // for add in it, and would read the "<" as a comparison.
        notifications = this->template add<NotificationServiceApi, NotificationService>();
        store = this->template add<StoreServiceApi, StoreService>();
        inbox = this->template add<MessagingServiceApi, MessagingService>();
        promoCodes = this->template add<PromoCodeServiceApi, PromoCodeService>();
        rewards = this->template add<RewardServiceApi, RewardService>();
        // The callback reads the flag whenever it is asked, not once at creation, so a test may
        // switch free speed-ups on after the services exist. It holds a plain pointer to the
        // fixture, which must outlive the service.
        bags = this->template add<MysteryBoxServiceApi, MysteryBoxService>(
            Callback<bool()>(noOwner, [this] { return speedUpIsFree; }));
        missions = this->template add<AchievementServiceApi, AchievementService>();
        adventures = this->template add<AdventureServiceApi, AdventureService>();
        seasons = this->template add<RewardSeasonServiceApi, RewardSeasonService>();
        gifts = this->template add<GiftServiceApi, GiftService>();
        leaderboards = this->template add<LeaderboardServiceApi, LeaderboardService>();
        tournaments = this->template add<TournamentServiceApi, TournamentService>();
        wheel = this->template add<PrizeWheelServiceApi, PrizeWheelService>();
        // Kept without a handle, as it is registered for the other services and not called by the
        // tests through this class.
        this->template add<LureSchoolServiceApi, LureSchoolService>(makeRef<FinishedTutorial>());
    }

    bool speedUpIsFree = false;
    Handle<NotificationServiceApi> notifications;
    Handle<StoreServiceApi> store;
    Handle<MessagingServiceApi> inbox;
    Handle<PromoCodeServiceApi> promoCodes;
    Handle<RewardServiceApi> rewards;
    Handle<MysteryBoxServiceApi> bags;
    Handle<AchievementServiceApi> missions;
    Handle<AdventureServiceApi> adventures;
    Handle<RewardSeasonServiceApi> seasons;
    Handle<GiftServiceApi> gifts;
    Handle<LeaderboardServiceApi> leaderboards;
    Handle<TournamentServiceApi> tournaments;
    Handle<PrizeWheelServiceApi> wheel;
};

/// The clock stands at noon on 10 March 2030 until a test sets it.
class ProgressionSession : public WithProgression<PlayerSession> {
protected:
    // Done in the constructor, which runs before SetUp, so that a login already sees the fixed
    // time. The clock is stopped first, or the time would move on while frames run.
    ProgressionSession() {
        clockRuns = false;
        setTime("2030-03-10T12:00:00Z");
    }

    // The text must be a full timestamp that can be parsed, such as 2030-03-10T12:00:00Z, because
    // the parsed value is used directly.
    void setTime(std::string_view time) { clock.setUtcTicks(Instant::parse(time)->ticks); }

    /// `members` are those besides "topic" and "type".
    void pushOn(std::string_view topic, std::string_view type, std::string_view members = "{}") {
        // The members must form a JSON object, as topic and type are then set on it. With {"x": 1}
        // the message carries x, topic and type.
        Json message = Json::parse(members);
        message.set("topic", topic);
        message.set("type", type);
        push(message.toString());
    }

    /// Answers the command, and checks what it was sent with.
    void expectCommand(std::string_view type, std::string_view params, std::string_view result = "{}",
                       std::string_view sideband = "null") {
        // The answer is delivered before the comparison, so the promise is settled even when the
        // check fails. Both sides are compared as parsed JSON, so spacing does not matter, but an
        // additional parameter does.
        const Json sent = answer(type, result, sideband);
        EXPECT_TRUE(sent == Json::parse(params)) << type << " was sent with " << sent.toString();
    }

    /// Looks at the outcome, as a screen would, so that a failure is not reported as unhandled.
    template <class T>
    static Task<T> watched(const Promise<T>& promise) {
        // The handler hangs on a branch of its own. The promise returned is the original one, so
        // the caller still sees the rejection and its error.
        promise.catch_(noOwner, [] {}).done();
        return promise;
    }

    /// Makes the connection reject the command.
    void spoilAnswer(std::string_view type) { answer(type, "{}", R"({"wallet": "unreadable"})"); }
};

} // namespace tidelark
