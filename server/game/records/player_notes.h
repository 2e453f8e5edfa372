// What the server keeps of a player for itself, and the client's record's own few members, outside any one feature's
// record.
#pragma once

#include "server/game/player.h"
#include "server/game/records/record.h"
#include "server/game/records/stored_player.h"

namespace tidelark::server {

/// Where the client last reached the server, kept at its login: the start of the addresses of its pictures.
inline const Json& originOf(const Player& player) {
    return player.notes["origin"];
}

/// A setter rather than a writable overload, so that reading the origin of a player never logged in adds nothing.
inline void setOrigin(Player& player, std::string_view origin) {
    player.notes["origin"] = origin;
}

/// When the player logged in, null before the first login.
inline Json& loginTimeOf(Player& player) {
    return player.notes["loginTime"];
}

/// Of a player read as it is stored.
inline const Json& loginTimeOf(const Json& stored) {
    return storedNotesOf(stored)["loginTime"];
}

/// What a login marks on the client's record: its session, and when the player had logged in before.
inline Json newLoginMark(std::string_view sessionId, Json lastLoggedIn) {
    return {{"activeSessionId", sessionId}, {"lastLoggedIn", std::move(lastLoggedIn)}};
}

/// The name of the picture that the server hosts for the player, null unless it has one.
inline Json& hostedPictureIn(Json& notes) {
    return notes["picture"];
}

inline const Json& hostedPictureIn(const Json& notes) {
    return notes["picture"];
}

inline Json& hostedPictureOf(Player& player) {
    return hostedPictureIn(player.notes);
}

inline void dropHostedPicture(Player& player) {
    player.notes.erase("picture");
}

/// What the client keeps on the server for itself, stored as it sent it.
inline Json& clientSettingsOf(Player& player) {
    return player.user["clientSettings"];
}

/// Whether the player allows targeted ads, as the client is told it.
template <JsonRef J>
class AdsConsent : public Record<J> {
public:
    explicit AdsConsent(J& json) : Record<J>(json) {}

    J& code() const { return this->at("targetedAdsConsentCode"); }
    J& requiresGdprModal() const { return this->at("requiresGDPRModal"); }
};

/// What a player's choice sets of its consent, laid over the record so that the rest of it stays.
inline Json adsConsentPatch(bool allow) {
    return {{"allow", allow}, {"targetedAdsConsentCode", "None"}};
}

inline AdsConsent<Json> adsConsentOf(Player& player) {
    return AdsConsent(player.user["targetedAdsConsentState"]);
}

/// Of the client's record.
inline AdsConsent<const Json> adsConsentIn(const Json& user) {
    return AdsConsent(user["targetedAdsConsentState"]);
}

/// The session that the player last logged in with, as the client is told it; only a login writes it, with
/// newLoginMark(). Read from a player that may change, a missing one is added as null, as a view's members are.
template <class P>
    requires std::is_same_v<std::remove_const_t<P>, Player>
inline const Json& activeSessionIdOf(P& player) {
    return player.user["activeSessionId"];
}

/// What a new player's record has of its own over the blank one.
inline Json newPlayerIdentity(std::string_view id, std::string_view username, std::string_view dateJoined,
                              std::string_view referralCode) {
    return {{"id", id}, {"username", username}, {"dateJoined", dateJoined}, {"referrals", {{"code", referralCode}}}};
}

/// The name that other players see, in the client's record.
inline Json& usernameIn(Json& user) {
    return user["username"];
}

inline const Json& usernameIn(const Json& user) {
    return user["username"];
}

inline Json& usernameOf(Player& player) {
    return usernameIn(player.user);
}

inline const Json& usernameOf(const Player& player) {
    return usernameIn(player.user);
}

/// The last number that nextSerial gave.
inline Json& lastSerialOf(Player& player) {
    return player.notes["lastSerial"];
}

/// The ids of the inbox's messages whose rewards the player has claimed.
inline Json& claimedInboxOf(Player& player) {
    return player.notes["inbox"]["claimed"];
}

inline const Json& claimedInboxOf(const Player& player) {
    return player.notes["inbox"]["claimed"];
}

/// The "messages" member of the client's record, which holds the notices on the player's own record.
inline const Json& messagesIn(const Json& user) {
    return user["messages"];
}

/// The notices on the player's own record, as the client is told them.
inline Json& noticesOf(Player& player) {
    return player.user["messages"]["messages"];
}

/// The reports that the player has made in a day.
template <JsonRef J>
class ReportDay : public Record<J> {
public:
    explicit ReportDay(J& json) : Record<J>(json) {}

    /// The date, as the first ten characters of a time.
    J& day() const { return this->at("day"); }
    J& made() const { return this->at("made"); }
    /// By the id of the player reported.
    J& about() const { return this->at("about"); }
};

inline Json newReportDay(std::string_view day) {
    return {{"day", day}, {"made", 0}, {"about", Json::object()}};
}

/// The shared record "flaggedContent" of one report, for whoever moderates.
inline Json newReport(std::string_view reporterId, std::string_view flaggedUserId, Json reasons, Json notes,
                      Json context, std::string_view time) {
    return {{"reporterId", reporterId},  {"flaggedUserId", flaggedUserId}, {"reasons", std::move(reasons)},
            {"notes", std::move(notes)}, {"context", std::move(context)},  {"time", time}};
}

inline ReportDay<Json> reportDayOf(Player& player) {
    return ReportDay(player.notes["reports"]);
}

} // namespace tidelark::server
