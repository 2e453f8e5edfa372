// The player's services on top of a connection fixture, and stand-ins for what they ask of the rest of the game.
#pragma once

#include "connection/http/request_service.h"
#include "services/player/fishing/fish_service.h"
#include "services/player/gamedata/game_data_service.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/tutorial/ftue_service.h"
#include "services/player/user_service.h"
#include "tests/connection/connection_rig.h"

namespace tidelark {

// One object plays the surroundings of three services. It decides what they are told and notes
// what they report, so a test can change the former between calls and check the latter.
struct PlayerSurroundings : IRequestServiceSetupData, IUserServiceSetupData, IGameDataServiceSetupData {
    std::string getClientVersion() const override { return BuildInfo::clientVersion(); }
    Task<Ref<SocialUserInfo>> getMySocialUserInfo() override {
        using Profile = Promise<Ref<SocialUserInfo>>;
        // An error takes precedence over the profile. Each call hands out a new copy, so changes
        // made to that copy do not reach the member.
        return profileError ? Profile::rejected(profileError) : Profile::resolved(makeRef<SocialUserInfo>(profile));
    }
    void setUserAccountVerificationStatus(const std::string&, AccountVerificationCode status) override {
        verification = status;
    }
    void logout() override { ++logouts; }
    void split(const std::string& label) override { splits.push_back(label); }

    SocialUserInfo profile{.name = "Marlin", .imageUrl = "marlin.png"};
    Error profileError;
    // Empty until a status has been reported, which tells no report apart from any status.
    std::optional<AccountVerificationCode> verification;
    int logouts = 0;
    std::vector<std::string> splits;
};

template <std::derived_from<ConnectionRig> Base>
class WithPlayerServices : public Base {
protected:
    // For the fixture's SetUp, once the connection is ready. The player's own services are
    // registered before addServices runs, so the services under test can find them in the locator.
    void addPlayerServices() {
        add<RequestServiceApi, RequestService>(surroundings);
        userService = add<UserServiceApi, UserService>(surroundings);
        gameDataService = add<GameDataServiceApi, GameDataService>(surroundings);
        ftueService = add<FtueServiceApi, FtueService>();
        fishService = add<FishServiceApi, FishService>();
        addServices();
        this->runFrames();
    }
    /// The place to `add` the services under test.
    virtual void addServices() {}

    // Registers the service under its interface but returns the concrete type, so tests can also
    // call what the interface lacks.
    template <class Api, class Service, class... Args>
    Handle<Service> add(Args&&... args) {
        const auto service = makeRef<Service>(std::forward<Args>(args)...);
        ServiceLocator::instance()->register_<Api>(service);
        return service;
    }

    /// The events of that type from now on, starting with the replay.
    template <class T>
    Ref<std::vector<T>> record() {
        const auto events = makeRef<std::vector<T>>();
        // The subscription is tied to this object, so the fixture keeps it for as long as events
        // are to be recorded.
        _listeners.push_back(makeRef<Object>());
        eventHub().subscribe<T>(_listeners.back(), [events](const T& event) { events->push_back(event); });
        // Delivers the replay before the list is returned.
        this->runFrames();
        return events;
    }

    // Asked for anew each time, as there is no player before the login.
    Ref<User> user() const { return userService->getUser(); }

    Ref<PlayerSurroundings> surroundings = makeRef<PlayerSurroundings>();
    Handle<UserService> userService;
    Handle<GameDataService> gameDataService;
    Handle<FtueService> ftueService;
    Handle<FishService> fishService;

private:
    std::vector<Ref<Object>> _listeners;
};

} // namespace tidelark
