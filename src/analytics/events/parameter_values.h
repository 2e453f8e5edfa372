// The fixed values of analytics events' parameters.
#pragma once

namespace tidelark::AnalyticsConstants {

namespace Value {
// The constants are plain `const char*` pointers, so == between two of them compares addresses;
// compare them as text. An AnalyticsValue made from one holds a std::string.
inline constexpr auto NEW_GUEST_USER = "new-guest-user";
inline constexpr auto GUEST = "guest";
inline constexpr auto FACEBOOK_LOGIN = "facebook-login";
inline constexpr auto FACEBOOK = "facebook";
inline constexpr auto APPLE = "apple";
inline constexpr auto GOOGLE = "google";
inline constexpr auto BOOT = "boot";
inline constexpr auto FB_INCENTIVE = "fb-incentive";
// Spelled with an underscore, while many of its neighbours use hyphens. The separator is part of
// the value, so evening it out would send a different text.
inline constexpr auto TOTAL_TIME = "total_time";
// The text is "settings" alone, without the "menu" of the name.
inline constexpr auto MENU_SETTINGS = "settings";
inline constexpr auto CHANGE_PROFILE_IMAGE = "change-profile-image";
inline constexpr auto CHANGE_PROFILE_NAME = "change-profile-name";
inline constexpr auto LEADERBOARDS = "leaderboards";
inline constexpr auto JOIN = "join";
inline constexpr auto CREATE = "create";
inline constexpr auto CHAT = "chat";
inline constexpr auto MEMBERS = "members";
// The only value of this namespace in upper case; comparisons that heed case must use it as it
// stands.
inline constexpr auto GUILD = "GUILD";
inline constexpr auto MAIN = "main";
inline constexpr auto HISTORY = "history";
inline constexpr auto TOASTER = "toaster";
inline constexpr auto PROFILE_MODAL = "profile_modal";
inline constexpr auto SEASON_INFO = "season-info";
inline constexpr auto LEAGUE = "league";
// Text, not a bool: an event that carries it answers getText with "true", but getValue<bool> finds
// nothing, because values are not converted. The trailing underscore avoids the TRUE macro that
// some C headers define.
inline constexpr auto TRUE_ = "true";
// The same text that AnalyticsEvent::boolToString gives for false and for an absent value.
inline constexpr auto FALSE_ = "false";
inline constexpr auto CURRENCY = "currency";
inline constexpr auto H2H_MATCH = "h2h-match";
inline constexpr auto MATCH_RESULTS = "match-results";
inline constexpr auto H2H_MATCHMAKING = "h2h-matchmaking";
// Distinct from "undefined" below, but the same text as UNKNOWN in MatchStatus and MatchEndReason;
// only the parameter's key tells those apart.
inline constexpr auto UNKNOWN = "unknown";
inline constexpr auto UNDEFINED = "undefined";
inline constexpr auto SUCCESS = "success";
// Not interchangeable with FAIL further down, which is sent as "fail".
inline constexpr auto FAILURE = "failure";
inline constexpr auto START = "start";
inline constexpr auto END = "end";
inline constexpr auto MYSTERY_BOX_SPEEDUP = "mystery-box-speedup";
inline constexpr auto MAIN_MENU = "main-menu";
inline constexpr auto SPEEDUP = "speedup";
inline constexpr auto FREE_BAG = "free-bag";
inline constexpr auto MYSTERY_BOX = "mystery-box";
// Hyphenated here, whereas Screen::LOSER_OFFER is "loser_offer". Choose the namespace by the
// parameter being filled.
inline constexpr auto LOSER_OFFER = "loser-offer";
inline constexpr auto FIRST_TIME_OFFER = "first-time-offer";
inline constexpr auto CHALLENGES = "challenges";
// The text has the plural "challenges" where the name has the singular; the same goes for the
// rewind value.
inline constexpr auto CHALLENGE_REPLAY = "challenges-replay";
inline constexpr auto CHALLENGE_REWIND = "challenges-rewind";
inline constexpr auto PREMIUM = "premium";
inline constexpr auto VIRTUAL = "virtual";
inline constexpr auto TICKETS = "tickets";
inline constexpr auto STORE = "store";
inline constexpr auto NEWS = "news";
inline constexpr auto ENTRY_FEES = "entry-fees";
inline constexpr auto RESTART = "restart";
inline constexpr auto EMPTY = "";
inline constexpr auto ALL = "all";
inline constexpr auto CHAT_TYPE_HUMAN_TEXT = "human-text";
// The text does not end in "-text" as the human one does.
inline constexpr auto CHAT_TYPE_CANNED_TEXT = "pre-canned";
inline constexpr auto CHAT_TYPE_EMOJI = "emoji";
inline constexpr auto WON = "won";
inline constexpr auto LOST = "lost";
inline constexpr auto TIED = "tied";
inline constexpr auto ELIMINATED = "eliminated";
inline constexpr auto ADVANCED = "advanced";
inline constexpr auto COMPLETED = "completed";
// A separate value from "completed" above, so swapping the two splits one outcome into two in a
// count by text.
inline constexpr auto COMPLETE = "complete";
inline constexpr auto FAIL = "fail";
inline constexpr auto ABANDON = "abandon";
inline constexpr auto FORFEIT = "forfeit";
inline constexpr auto TODO_ = "todo";
inline constexpr auto TROPHIES = "trophies";
inline constexpr auto NONE = "none";
// The four letters "null", not a null value: addIfMissing keeps this one but drops a null
// AnalyticsValue. NULL itself is a standard macro, so the plain name cannot be used.
inline constexpr auto NULL_ = "null";
inline constexpr auto IMPRESSION = "impression";
inline constexpr auto ACCEPT = "accept";
inline constexpr auto DISMISS = "dismiss";
inline constexpr auto VIDEO_REWARD = "video-reward";
inline constexpr auto FREE = "free";
inline constexpr auto PAID = "paid";
inline constexpr auto ERROR = "error";
inline constexpr auto INFO = "info";
inline constexpr auto OUT_OF_SPACE = "out-of-space";
inline constexpr auto SAVE_SUCCESS = "save-success";
inline constexpr auto SAVE_FAILED = "save-failed";
inline constexpr auto FAILED_MAX_ACTIONS = "failed-max-actions";
inline constexpr auto FAILED_INVALID_DATA = "failed-invalid-data";
inline constexpr auto FAILED_REPLAY_ID_NULL = "failed-replay-id-null";
inline constexpr auto MOTD = "motd";
inline constexpr auto MOTD_MESSAGE = "motd-message";
inline constexpr auto CONTEXTUAL_OFFER = "contextual-offer";
inline constexpr auto ACCEPT_AND_SEND = "accept-and-send";
inline constexpr auto SEND_AND_REQUEST = "send-and-request";
// Takes an underscore, unlike "h2h-match" and "h2h-matchmaking".
inline constexpr auto H2H_CHALLENGE = "h2h_challenge";
// The same text as GameMode::TOURNAMENTS.
inline constexpr auto TOURNAMENT = "tournament";
inline constexpr auto TOURNAMENT_SCORE_POSTED = "tournament_score_posted";
} // namespace Value

namespace GameMode {
inline constexpr auto BATTLE = "battle";
inline constexpr auto FTUE = "ftue";
inline constexpr auto TUTORIAL = "tutorial";
inline constexpr auto H2H = "h2h";
inline constexpr auto TEST_AI = "test-ai";
// Only the name says "test"; the text is "single-player", whereas TEST_AI keeps the word in its
// text.
inline constexpr auto TEST_SINGLE_PLAYER = "single-player";
// Plural name, singular text.
inline constexpr auto TOURNAMENTS = "tournament";
} // namespace GameMode

namespace Screen {
// The values of this namespace separate words with underscores, so the offers here do not equal
// their hyphenated namesakes in Value.
inline constexpr auto MAIN_STORE = "main_store";
inline constexpr auto LOSER_OFFER = "loser_offer";
inline constexpr auto FIRST_TIME_OFFER = "first_time_offer";
inline constexpr auto INTERSTITIAL = "interstitial";
} // namespace Screen

namespace InviteSendType {
inline constexpr auto INTERNAL = "internal";
inline constexpr auto EXTERNAL = "external";
} // namespace InviteSendType

namespace InviteSource {
inline constexpr auto FRIEND_INVITE = "friend-invite";
inline constexpr auto GIFTING = "gifting";
} // namespace InviteSource

namespace OpponentType {
inline constexpr auto BOT = "bot";
inline constexpr auto HUMAN = "human";
} // namespace OpponentType

namespace MatchStatus {
inline constexpr auto UNKNOWN = "unknown";
} // namespace MatchStatus

namespace MatchEndReason {
inline constexpr auto OPPONENT_FORFEIT = "opponent-forfeit";
// This text and those of LOST, WON and ELIMINATED repeat entries of Value, but the constants are
// independent: editing one side leaves the other as it was.
inline constexpr auto FORFEIT = "forfeit";
inline constexpr auto LOST = "lost";
inline constexpr auto WON = "won";
inline constexpr auto ELIMINATED = "eliminated";
inline constexpr auto PLACED = "placed";
inline constexpr auto UNKNOWN = "unknown";
} // namespace MatchEndReason

namespace ResultStringValues {
inline constexpr auto DONE = "done";
} // namespace ResultStringValues

} // namespace tidelark::AnalyticsConstants
