// The duel's chat: what one player says reaches both. A message is made anew from the game's own catalogue, since the
// rival's game fails its connection on one that it cannot read, and the server paces each sender as the game paces
// itself.
#include "platform/log.h"
#include "server/game/duel/match.h"
#include "server/game/records/match.h"
#include "server/game/records/player_notes.h"
#include "server/world.h"

#include <fmt/format.h>

#include <algorithm>

namespace tidelark::server {
namespace {

/// The game's quick-chat phrases: the keys "chat-text-N" and then "private-chat-text-N" of its texts, each counted from
/// 1 up to the first number that is missing, as the game builds its catalogue.
std::set<std::string> readChatPhrases(const Path& contentFolder) {
    std::set<std::string> phrases;
    const auto file = contentFolder / "resources/Data/Localization/en.lang";
    const auto text = readFileIfExists(file);
    if (!text) {
        logWarning("Server: {} is missing, so no chat phrase is passed on", file.string());
        return phrases;
    }
    const auto texts = Json::parse(*text);
    for (const std::string_view form : {"chat-text-{}", "private-chat-text-{}"})
        for (int n = 1; texts.has("ingamechat." + fmt::format(fmt::runtime(form), n)); ++n)
            phrases.insert(fmt::format(fmt::runtime(form), n));
    return phrases;
}

const std::set<std::string>& chatPhrases(World& world) {
    if (!world.chatPhrases) world.chatPhrases = readChatPhrases(world.options.contentFolder);
    return *world.chatPhrases;
}

/// A setting of the game data, which holds JSON as text. Null when it holds none.
Json jsonSetting(const Player& player, std::string_view key) {
    try {
        return Json::parse(player.gameData["settings"][key].textOr("null"));
    } catch (const JsonError&) {
        return Json();
    }
}

std::optional<std::int64_t> wholeNumber(const Json& value) {
    if (!value.isNumber()) return std::nullopt;
    try {
        return value.integer();
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// A phrase or an emoji of the catalogue, with the analytics context that the sender's game attaches; the emoji's
/// picture is the catalogue's. Nothing else that the sender wrote is passed on.
std::optional<std::pair<Json, Json>> chatItemOf(Call& call, const Json& sent, const Match<Json>& match) {
    if (!sent.isObject() || sent["type"] != "JsonNodePayload" || !sent["messageData"].isObject()) return std::nullopt;
    const auto& item = sent["messageData"];
    Json said, chatId, chatType;
    if (item["type"] == "PreCannedTextChatItem" && item["id"].isText()) {
        if (!chatPhrases(call.world).contains(std::string(item["id"].text()))) return std::nullopt;
        said = {{"type", "PreCannedTextChatItem"}, {"id", item["id"]}};
        chatId = item["id"];
        chatType = "emote";
    } else if (const auto id = wholeNumber(item["id"]); item["type"] == "EmojiChatItem" && id) {
        const auto emojis = jsonSetting(call.player, "inGameChatEmojis");
        if (*id < 0 || std::size_t(*id) >= emojis.size() || item["imageUrl"] != emojis.items()[*id])
            return std::nullopt;
        said = {{"type", "EmojiChatItem"}, {"id", *id}, {"imageUrl", emojis.items()[*id]}};
        chatId = fmt::format("emoji-id-{}", *id);
        chatType = "canned_message";
    } else {
        return std::nullopt;
    }
    const Json context{{"matchId", match.id()},
                       {"placement", match.isComplete() ? "results_screen" : "ingame"},
                       {"chatId", chatId},
                       {"chatType", chatType}};
    return std::pair{Json{{"type", "JsonNodePayload"}, {"messageData", said}}, Json{{"analyticsContext", context}}};
}

/// The game holds back a message that would be one too many inside any of the windows of its setting
/// "chatAntiSpamSettings"; the server drops the same of what it received, from the times of the messages it passed on,
/// each window shorter by the slack. `sent` keeps only the times inside the last window, as the game's record does.
bool overPace(const Call& call, Json& sent) {
    const auto windows = jsonSetting(call.player, "chatAntiSpamSettings");
    if (!windows.isArray() || windows.size() == 0) return false;
    const auto now = call.player.now;
    const Ticks slack = std::chrono::milliseconds(call.world.options.limits.chatPacingSlackMilliseconds);
    const auto inside = [&](const Json& window) {
        const Ticks length = std::chrono::seconds(window["durationInSecs"].integerOr(0));
        return [&, length](const Json& time) { return now - parseTime(time.text()) <= length - slack; };
    };
    std::erase_if(sent.items(), std::not_fn(inside(windows.items().back())));
    return std::ranges::any_of(windows.items(), [&](const Json& window) {
        return std::ranges::count_if(sent.items(), inside(window)) >= window["maxAllowed"].integerOr(0);
    });
}

Json sendChat(Call& call) {
    const auto& channel = call.params["channelId"].textOr();
    require(channel.starts_with("duel-"), "No such chat channel");
    auto json = loadMatch(call.world, channel.substr(5));
    require(!json.isNull() && isPlayerOf(json, call.player.id), "The player is in no such match");
    const Match match(json);

    const auto made = chatItemOf(call, call.params["payload"], match);
    if (!made) return Refusal("INVALID_PAYLOAD", "A chat message holds a phrase or an emoji").asResult();
    auto& sent = match.chatSentBy(call.player.id);
    if (overPace(call, sent)) {
        logInfo("Server: a chat message of {} in match {} is dropped: too many too fast", call.player.id,
                match.id().text());
        return Refusal("TOO_MANY_MESSAGES", "The chat takes no more messages for a while").asResult();
    }
    sent.append(formatTime(call.player.now));

    const auto id = match.nextChatId().integerOr(1);
    match.nextChatId() = id + 1;
    const Json message = {{"id", id},
                          {"sender", {{"id", call.player.id}, {"name", usernameOf(call.player)}, {"imageUrl", ""}}},
                          {"payload", made->first},
                          {"timestamp", formatTime(call.player.now)},
                          {"metadata", made->second}};
    // Both players get it, the sender too: a game shows only what the channel echoes.
    for (const auto& userId : humansOf(json))
        call.pushTo(userId.text(), {{"topic", "chat"},
                                    {"type", "ChatChannelUpdatedMessage"},
                                    {"channelId", match.chatChannelId()},
                                    {"messages", Json::array({message})}});
    saveMatch(call.world, json);
    return {{"sentMessageId", id}, {"sentMessageTimestamp", formatTime(call.player.now)}};
}

const Command sendChatCommand{"SendChatMessageCommand", sendChat};

} // namespace
} // namespace tidelark::server
