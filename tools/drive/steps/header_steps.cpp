// Compares what the header's coin counter shows with what the player holds.
#include "engine/text/label.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "tools/drive/account.h"
#include "tools/drive/node_query.h"
#include "tools/drive/sight.h"
#include "tools/drive/step.h"
#include "ui_toolkit/controls/currency/currency_update_manager.h"

#include <cmath>
#include <functional>

namespace tidelark {
namespace {

/// What the counter shows once its coins have landed; none while they fly or count, or while there is no header.
std::optional<std::int64_t> shownCoins() {
    const auto nodes = findNodes("ui_header_nav/Coins");
    if (nodes.empty()) return std::nullopt;
    const auto counter = nodes.front()->getComponent<CurrencyUpdateManager>();
    if (!counter) fail("the header's coins have no counter");
    if (counter->remainingClones > 0 || counter->currentValue != counter->tweenToValue) return std::nullopt;
    return std::llround(counter->currentValue);
}

/// The server's wallet; against a real server, the one that it last sent, which travels whole with every answer.
std::int64_t walletCoins(Journey& journey) {
    if (journey.options.remoteServer) return loggedInUser()->wallet->virtualCoins;
    return account::value(journey, "wallet.virtual").integer();
}

/// The coins of the duel's results, which fly to the header with their claim; none when they show no coins.
std::int64_t duelRewardCoins() {
    const auto amounts = findNodes("ui_h2h_results/Tiles/Tile3/Amount");
    if (amounts.empty() || !isVisible(*amounts.front())) return 0;
    std::string digits;
    for (const char c : amounts.front()->getComponent<Label>()->plainText())
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return digits.empty() ? 0 : std::stoll(digits);
}

void expectHeaderWallet(Journey& journey, const std::function<std::int64_t()>& coinsToCome) {
    journey.game();
    std::optional<std::int64_t> shown;
    std::int64_t held = 0, toCome = 0;
    const auto same = [&] {
        shown = shownCoins();
        held = walletCoins(journey);
        toCome = coinsToCome();
        return shown == held - toCome && loggedInUser()->wallet->virtualCoins == held;
    };
    // Still for a second, so that a gain still to come, or a fall, has its chance to show.
    const bool settled = journey.runUntil(same) && (journey.runFor(1), same());
    if (!settled)
        fail("the header shows {} coins, the client's wallet holds {} and the server's {}{}",
             shown ? std::to_string(*shown) : "no still", loggedInUser()->wallet->virtualCoins, held,
             toCome ? fmt::format(", of which {} are still to come", toCome) : "");
    fmt::print("{}: the header shows {} coins of the wallet's {}\n", journey.playing(), held - toCome, held);
}
const Step headerWallet("expect header wallet",
                        "Waits until the header's coins show the server's wallet, and still do a second later.",
                        [](Journey& journey, const Arguments&) { expectHeaderWallet(journey, [] { return 0; }); });
const Step headerWalletLess("expect header wallet less COINS",
                            "The same, with so many coins still to fly in, as a duel's before its claim.",
                            [](Journey& journey, const Arguments& arguments) {
                                const std::int64_t coins = arguments.integer(0);
                                expectHeaderWallet(journey, [coins] { return coins; });
                            });
const Step headerWalletLessReward("expect header wallet less reward",
                                  "The same, with the coins of the duel's results still to fly in.",
                                  [](Journey& journey, const Arguments&) {
                                      expectHeaderWallet(journey, duelRewardCoins);
                                  });

} // namespace
} // namespace tidelark
