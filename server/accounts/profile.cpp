#include "server/accounts/profile.h"

#include "platform/codec/base64.h"
#include "server/commands/command.h"
#include "server/game/records/duel.h"
#include "server/game/records/inventory.h"
#include "server/game/records/player_notes.h"
#include "server/game/records/progress.h"
#include "server/game/records/stored_player.h"
#include "server/game/records/wallet.h"
#include "server/game/tournaments/tournaments.h"
#include "server/shared/bots.h"
#include "server/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace tidelark::server {
namespace {

constexpr std::size_t MAX_PICTURE_BYTES = 512 * 1024;
constexpr std::uint32_t MAX_PICTURE_SIDE = 1024;

Json ownSocialInfo(const Call& call) {
    return socialInfoOf(newStoredPlayer(call.player.user, call.player.notes), call.caller.origin);
}

Json ownIdentity(const Call& call) {
    return {{"socialNetworkId", GUEST_NETWORK}, {"socialNetworkUserId", call.caller.token}};
}

Json updatedProfile(const Call& call) {
    return {{"updatedSocialInfo", ownSocialInfo(call)}, {"networkIdentity", ownIdentity(call)}};
}

Json getCurrentSocialUserInfo(Call& call) {
    return {{"socialUser", ownSocialInfo(call)}, {"networkIdentity", ownIdentity(call)}};
}

/// Unknown ids are left out. A bot that nobody has met yet is described as it will be, without a record: a board
/// holds thousands of them.
template <class Describe>
Json describePlayers(Call& call, Describe describe) {
    auto described = Json::object();
    for (const auto& id : call.params["userIds"].items()) {
        if (const auto player = call.world.accounts.findPlayer(id.text())) described[id.text()] = describe(*player);
        else if (isBot(id.text())) described[id.text()] = describe(unmetBot(call.world, id.text()));
    }
    return described;
}

Json getSocialUserInfo(Call& call) {
    const auto socialInfo = [&](const Json& player) { return socialInfoOf(player, call.caller.origin); };
    return {{"socialUsers", describePlayers(call, socialInfo)}};
}

Json finestRodOf(const Json& user) {
    Json finest;
    for (const auto& [locationId, location] : inventoryIn(user).locations().members())
        for (const auto& rod : LocationRecord(location).rods().items())
            if (const auto& level = RodRecord(rod).level(); level.integer() >= finest["rodLevel"].integerOr(0))
                finest = {{"locationId", locationId}, {"rodLevel", level}};
    return finest;
}

Json summaryOf(const Json& player) {
    const auto& user = storedUserOf(player);
    const auto duels = duelRecordIn(user);
    // The wallet whole, as the player's own client is told it.
    return {{"userId", userIdIn(user)},
            {"wallet", walletIn(user).json()},
            {"dateJoined", dateJoinedIn(user)},
            {"h2hGamePlayed", duels.wins().integer() + duels.losses().integer()},
            {"h2hGamesWon", duels.wins()},
            {"tournamentStats", tournamentStatsOf(player)},
            {"userLevel", levelRecordIn(user).level()},
            {"trophies", duels.trophies()},
            {"rodSummaryData", finestRodOf(user)}};
}

Json getUserSummaries(Call& call) {
    return {{"userSummaries", describePlayers(call, summaryOf)}};
}

std::string trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

/// Besides the controls: the line and paragraph separators, which break a label's line; the bidirectional controls,
/// which turn the text after them around; and the characters of no width. With either of the last two, a name could
/// pass for another's.
constexpr std::string_view UNSEEN_CHARACTERS[] = {
    "\u2028", "\u2029",                                                             // separators
    "\u061c", "\u200e", "\u200f", "\u202a", "\u202b", "\u202c", "\u202d", "\u202e", // bidirectional
    "\u2066", "\u2067", "\u2068", "\u2069",                                         //
    "\u200b", "\u200c", "\u200d", "\u2060", "\ufeff",                               // of no width
};

/// Control characters, of both ranges, and the unseen ones above.
bool holdsControls(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        const auto next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
        if (byte < ' ' || byte == 0x7f || (byte == 0xc2 && next >= 0x80 && next < 0xa0)) return true;
    }
    // UTF-8 never holds one character's bytes inside another's, so a search finds only the character itself.
    return std::ranges::any_of(UNSEEN_CHARACTERS,
                               [&](std::string_view unseen) { return name.find(unseen) != name.npos; });
}

/// The error code for a name that cannot be used, else nothing.
std::optional<std::string> objectionTo(std::string name, const Json& rules) {
    const auto length = std::ranges::count_if(name, [](unsigned char byte) { return (byte & 0xc0) != 0x80; });
    if (length > rules["maxLength"].integer()) return "INVALID_MAX_SIZE_EXCEEDED";
    if (length < rules["minLength"].integer()) return "INVALID_MIN_SIZE";
    // Labels would read angle brackets as markup, and break the line at the others.
    if (holdsControls(name) || name.find_first_of("<>") != name.npos) return "INVALID_CHARACTERS";

    for (char& byte : name) byte = char(std::tolower(static_cast<unsigned char>(byte)));
    for (const auto& word : rules["forbiddenWords"].items())
        if (name.find(word.text()) != name.npos) return "INVALID_PROFANE";
    return std::nullopt;
}

Json updateName(Call& call) {
    const auto name = trimmed(call.params["name"].text());
    if (const auto errorCode = objectionTo(name, call.player.rules["names"]))
        return Refusal(*errorCode, "The name cannot be used").asResult();
    usernameOf(call.player) = name;
    return updatedProfile(call);
}

/// Other players' clients will decode the picture, so its header must promise a modest size.
bool isAcceptablePng(std::string_view bytes) {
    constexpr std::string_view START("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    if (!bytes.starts_with(START) || bytes.size() < START.size() + 8 || bytes.size() > MAX_PICTURE_BYTES) return false;
    const auto sideAt = [&](std::size_t offset) {
        std::uint32_t side = 0;
        for (const unsigned char byte : bytes.substr(START.size() + offset, 4)) side = side << 8 | byte;
        return side;
    };
    return sideAt(0) <= MAX_PICTURE_SIDE && sideAt(4) <= MAX_PICTURE_SIDE;
}

Json updatePicture(Call& call) {
    auto& player = call.player;
    if (call.params.has("stockImage")) return Refusal("INVALID_IMAGE", "There are no stock pictures").asResult();
    if (call.params.has("pngBytes")) {
        const auto png = decodeBase64(call.params["pngBytes"].text());
        if (!isAcceptablePng(png)) return Refusal("INVALID_IMAGE", "The picture is not a small PNG file").asResult();
        hostedPictureOf(player) = call.world.accounts.savePicture(player.id, png);
    } else {
        call.world.accounts.deletePicture(player.id);
        dropHostedPicture(player);
    }
    return updatedProfile(call);
}

const Command commands[] = {
    {"GetCurrentSocialUserInfoCommand", getCurrentSocialUserInfo, Access::Connected},
    {"GetSocialUserInfoCommand", getSocialUserInfo, Access::Connected},
    {"UserSummaryCommand", getUserSummaries, Access::Connected},
    {"UpdateUserNameCommand", updateName},
    {"UpdateUserProfileImageCommand", updatePicture},
};

} // namespace

Json socialInfoOf(const Json& player, std::string_view origin) {
    Json info{{"name", usernameIn(storedUserOf(player))}};
    if (const auto& picture = hostedPictureIn(storedNotesOf(player)); !picture.isNull())
        info["imageUrl"] = fmt::format("{}{}{}", origin, PICTURE_PATH, picture.text());
    return info;
}

} // namespace tidelark::server
