#include "tools/drive/monkey/watchdog.h"

#include "engine/json/serializer.h"
#include "engine/scene/scenes.h"
#include "server/fronts/in_process_server.h"
#include "services/player/user_service_api.h"
#include "tools/drive/player_differences.h"
#include "tools/drive/probe.h"
#include "ui_framework/recovery/fatal_message_manager.h"

namespace tidelark {

Watchdog::Watchdog(Journey& journey)
    : _journey(journey), _listener([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error && line.starts_with("Failed to load scene")) _journey.noteError(line);
      }) {
    // The checks of one game can be far apart while another plays: a lock let go and taken again meanwhile, such as
    // the way down through the surface and the way back up, is no lock held all along.
    _frameWatch = _journey.watchFrames([this] {
        if (_lockedSince.empty()) return;
        const Probe::Values locks = Probe::read("locks");
        std::erase_if(_lockedSince, [&](const auto& lock) { return std::ranges::count(locks, lock.first) == 0; });
    });
}

Watchdog::~Watchdog() {
    _journey.stopWatching(_frameWatch);
}

bool Watchdog::waitsForThePerson() {
    static constexpr std::string_view page = "ui_modal_facebookLogin";
    // Asked after every wait: that the page is not even there is much quicker to tell than what is shown.
    const auto isPage = [](const Handle<Node>& root) { return root->name == page; };
    if (std::ranges::none_of(Scenes::all(), [&](const Handle<Scene>& scene) {
            return scene->name == page || std::ranges::any_of(scene->roots(), isPage);
        }))
        return false;
    return std::ranges::count(Probe::read("screens"), page) > 0;
}

void Watchdog::check() {
    if (waitsForThePerson()) return forgetLocks();
    const Probe::Values locks = Probe::read("locks");
    std::erase_if(_lockedSince, [&](const auto& lock) { return std::ranges::count(locks, lock.first) == 0; });
    // Another game away for a while skips the clock of every game: that is no time that this one kept a lock.
    const double now = _journey.playedSeconds();
    for (const std::string& lock : locks)
        if (now - _lockedSince.try_emplace(lock, now).first->second > patience)
            fail("{} was held for {} s", lock, patience);
}

void Watchdog::expectSamePlayer() {
    if (_journey.options.remoteServer) return;
    const double end = _journey.seconds() + patience;
    for (auto found = differences(); !found.empty(); found = differences()) {
        if (_journey.seconds() > end) fail("{}", fmt::join(found, "\n  "));
        _journey.runFor(0.5);
        check();
    }
}

bool Watchdog::holdsAPlayer() const {
    return FatalMessageManager::instanceValid() && !FatalMessageManager::instance()->busy && loggedInUser();
}

std::vector<std::string> Watchdog::differences() {
    if (!holdsAPlayer()) return {};
    const Ref<User> user = loggedInUser();
    const Json mirrored = toJson(user);
    // The account that the game is logged in to: after a switch of accounts and back, not the one made last.
    Json held;
    try {
        held = Json::parse(_journey.server()->playerValueOf(user->id).dump());
    } catch (const InvalidArgument&) {
        // An account being deleted, say: the game should soon let go of it.
        return {fmt::format("the server holds no player {}", user->id)};
    }
    const auto excuse = [&](const char* record, const char* member) {
        Json value = held[record];
        value.set(member, mirrored[record][member]);
        held.set(record, value);
    };
    // These two come from the social profile.
    for (const char* name : {"username", "profilePicURL"}) held.set(name, mirrored[name]);
    // The boost switches are sent with the next cast, and the marks on new things when their screen closes.
    excuse("fish", "lastCastBoosts");
    excuse("clientSettings", "newLureInstances");
    excuse("clientSettings", "newRods");
    // A default HD mode is kept in memory only, until the settings are next saved.
    if (held["clientSettings"]["hdMode"].isNull()) excuse("clientSettings", "hdMode");
    return playerDifferences(held, mirrored);
}

} // namespace tidelark
