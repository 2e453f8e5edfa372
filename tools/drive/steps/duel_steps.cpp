// Steps for what the duel service offers but no screen of the game asks for: playing the duel just finished again,
// or refusing to; and what a game other than this one could say in the duel's chat. The game's own service and
// connection carry them, as the screens' calls would.
#include "connection/connection_service_api.h"
#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"
#include "services/player/h2h/h2h_service_api.h"
#include "services/player/match/match_info.h"
#include "social/chat/chat_service_api.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace raw {

/// The game's own command as another game might fill it: the payload is any JSON at all.
struct SendChatMessageCommand : NonTransactionCommand {
    struct Params {
        std::string channelId;
        Json payload;
    };
};

} // namespace raw

DESCRIBE(raw::SendChatMessageCommand::Params) {
    FIELDS(channelId, payload);
}

namespace {

/// The rematch that the current game asked for, until a step has seen its answer. One for each game.
thread_local std::optional<Task<Ref<MatchInfo>>> askedRematch;

H2HServiceApi& duelService() {
    const auto service = safeGetService<H2HServiceApi>();
    if (!service) fail("the game has no duel service yet");
    return *service;
}

/// The duel that the game played last.
std::string lastMatchId() {
    const auto session = duelService().getCurrentMatchSession();
    if (!session || !session->matchInfo) fail("the game has played no duel");
    if (!session->matchCompleteEvent()) fail("the duel {} is not over", session->matchInfo->id);
    return session->matchInfo->id;
}

void askRematch(Journey& journey, const Arguments&) {
    journey.game();
    if (askedRematch) fail("a rematch has been asked already");
    askedRematch = duelService().rematch(lastMatchId());
}
const Step ask("duel rematch", "Asks to play the duel that has just ended again, with the same rival.", askRematch);

void refuseRematch(Journey& journey, const Arguments&) {
    journey.game();
    duelService().rejectRematch(lastMatchId());
}
const Step refuse("duel refuse rematch", "Tells the server that the player will not play the duel again.",
                  refuseRematch);

void awaitRematch(Journey& journey, const Arguments& arguments) {
    journey.game();
    if (!askedRematch) fail("no rematch has been asked");
    const auto answer = *askedRematch;
    if (!journey.runUntil([&] { return !answer.isPending(); }))
        fail("the rematch had no answer in {} s", journey.timeLimit);
    askedRematch.reset();
    const std::string outcome = answer.isRejected() ? "refused" : "played";
    if (outcome != arguments[0])
        fail("the rematch was {}{}", outcome, answer.isRejected() ? ": " + answer.error().message() : "");
    if (answer.isResolved()) fmt::print("{} plays the rematch {}\n", journey.playing(), answer.result()->id);
}
const Step await("wait rematch ANSWER", "Waits until the rematch that was asked is played or refused.", awaitRematch);

/// Another game may send anything at all, whatever the server then makes of it.
void sayInDuel(Journey& journey, const Arguments& arguments) {
    journey.game();
    const auto session = duelService().getCurrentMatchSession();
    if (!session || !session->chatChannelSubscription) fail("the game is in no duel's chat");
    const auto sent = runCommand<raw::SendChatMessageCommand>(
        {session->chatChannelSubscription->channelId, Json::parse(arguments[0])});
    if (!journey.runUntil([&] { return !sent.isPending(); })) fail("the chat message had no answer");
    if (sent.isRejected()) fail("the chat message failed: {}", sent.error().message());
}
const Step say("duel say PAYLOAD",
               R"(Sends the duel's chat a payload of its own making, such as {"type": "TextPayload", "text": "Hi"}.)",
               sayInDuel);

} // namespace
} // namespace tidelark
