/*
 * Moves the header's coin, cash and xp counters to the logged-in user's values, either at once or
 * with a flight from a place on the screen. _currentVirtual and _currentPremium hold the wallet
 * known last, while the counters hold what the player sees, and the two may differ on purpose.
 * HandleWalletUpdated shows drops by itself but leaves gains to whichever screen asks for them.
 * The update and refresh coroutines first wait for the wallet event, then go on only if the header
 * is alive and the token is not cancelled.
 */
#include "engine/async/waits.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "screens/menu/header/ui_header_nav_controller.h"
#include "services/player/user_service_api.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/controls/currency/currency_update_manager.h"

#include <algorithm>

namespace tidelark {
namespace {

constexpr float xpGlideSeconds = 0.2f;

/// Lets the event hub deliver the wallet change that came with the same server result.
Task<> eventHubUpdates(const CancellationToken& ct) {
    return waitFrames(2, ct);
}

void setAtOnce(const Handle<CurrencyUpdateManager>& counter, float value) {
    counter->UpdateCurrencyValue(value, false, false).done();
}

Task<> flyIn(const Handle<CurrencyUpdateManager>& counter, float value) {
    return counter->UpdateCurrencyValue(value, true, true);
}

} // namespace

Task<> UIHeaderNavController::updateCoinUI(Origin origin, CancellationToken ct) {
    // The task is kept as well as returned, so that coinsFlying can report an update whose clones
    // have not set off.
    return *(_coinsFlight = countTo(Currency::Coins, origin, {}, ct));
}

Task<> UIHeaderNavController::updateCoinUI(Origin origin, int additionalCoins, CancellationToken ct) {
    return *(_coinsFlight = countTo(Currency::Coins, origin, additionalCoins, ct));
}

Task<> UIHeaderNavController::updateCoinUI(CancellationToken ct) {
    // With no origin there is no flight, so this task is not kept for coinsFlying.
    return countTo(Currency::Coins, {}, {}, ct);
}

bool UIHeaderNavController::coinsFlying() const {
    // Before its clones set off, the update waits for the wallet.
    return (_coinsFlight && _coinsFlight->isPending()) ||
           (coinsUpdateManager && coinsUpdateManager->remainingClones > 0);
}

Task<> UIHeaderNavController::updatePremiumUI(Origin origin, CancellationToken ct) {
    return countTo(Currency::Cash, origin, {}, ct);
}

Task<> UIHeaderNavController::updatePremiumUI(Origin origin, int additionalPremium, CancellationToken ct) {
    return countTo(Currency::Cash, origin, additionalPremium, ct);
}

Task<> UIHeaderNavController::updatePremiumUI(CancellationToken ct) {
    return countTo(Currency::Cash, {}, {}, ct);
}

Task<> UIHeaderNavController::countTo(Currency currency, std::optional<Origin> origin, std::optional<int> gain,
                                      CancellationToken ct) {
    co_await eventHubUpdates(ct);
    if (!alive() || ct.isCancelled()) co_return;

    const bool coins = currency == Currency::Coins;
    const auto counter = coins ? coinsUpdateManager : premiumUpdateManager;
    // A gain adds to what an earlier flight is bringing, and never passes the wallet: the screen that asks may count
    // coins that the server paid otherwise, or that a refresh has shown already.
    const auto held = float(coins ? _currentVirtual : _currentPremium);
    // With the counter heading for 100 and a wallet of 150, a gain of 30 counts to 130, and a gain
    // of 80 stops at 150. Starting from tweenToValue, not the value on screen, lets gains that
    // overlap add up.
    const float target = gain ? std::min(counter->tweenToValue + float(*gain), held) : held;
    if (origin) counter->setOriginRect(*origin);
    co_await counter->UpdateCurrencyValue(target, true, origin.has_value());
    // The event waits for the count to end, and a cancelled update does not raise it.
    if (alive() && !ct.isCancelled()) (coins ? onVirtualCurrencyUpdated : onPremiumCurrencyUpdated)();
}

Task<> UIHeaderNavController::RefreshCurrencyInstant(CancellationToken ct) {
    co_await eventHubUpdates(ct);
    if (!alive() || ct.isCancelled()) co_return;
    setAtOnce(premiumUpdateManager, float(_currentPremium));
    setAtOnce(coinsUpdateManager, float(_currentVirtual));
    onVirtualCurrencyUpdated();
    onPremiumCurrencyUpdated();
}

void UIHeaderNavController::HandleWalletUpdated() {
    const Wallet& wallet = *loggedInUser()->wallet;
    // A drop shows at once: one from the wallet known before, which a gain not yet shown may hide from the counter,
    // and one below what the counter shows or is counting to, so that one ahead of the wallet comes down to it rather
    // than counting down at the next gain.
    const auto dropped = [](int64_t value, int64_t known, const Handle<CurrencyUpdateManager>& counter) {
        // Say the counter shows 100 and the known wallet is 150: a new wallet of 130 is below 150,
        // so the counter goes to 130 at once although that is a rise on screen. With the counter
        // at 200 and a known wallet of 180, a new wallet of 190 brings it down to 190.
        return value < known || float(value) < std::max(counter->currentValue, counter->tweenToValue);
    };
    if (dropped(wallet.premium, _currentPremium, premiumUpdateManager)) {
        setAtOnce(premiumUpdateManager, float(wallet.premium));
        onPremiumCurrencyUpdated();
    }
    // While autoDecrementCoins is off, a coin drop is recorded below but not shown, until
    // restoreAutoDecrementCoins runs.
    if (autoDecrementCoins && dropped(wallet.virtualCoins, _currentVirtual, coinsUpdateManager)) {
        setAtOnce(coinsUpdateManager, float(wallet.virtualCoins));
        onVirtualCurrencyUpdated();
    }
    // The known values are replaced last, because the checks above compare the new wallet with the
    // old ones.
    _currentPremium = wallet.premium;
    _currentVirtual = wallet.virtualCoins;
}

// Changes only what is shown. The known wallet stays as it is, so isCoinsSynced can turn false
// until the two meet again.
void UIHeaderNavController::AdjustCoinsInstant(int64_t coinChange) {
    setAtOnce(coinsUpdateManager, coinsUpdateManager->currentValue + float(coinChange));
    onVirtualCurrencyUpdated();
}

void UIHeaderNavController::restoreAutoDecrementCoins() {
    autoDecrementCoins = true;
    // The known wallet has usually taken in the held-back drop already, so the comparison with the
    // counter finds it: with the counter at 500 and both wallets at 400, it is set to 400.
    HandleWalletUpdated();
}

bool UIHeaderNavController::isCoinsSynced() const {
    // The cast drops the fraction that a running count can have, so 99.6 is compared as 99.
    return _currentVirtual == int64_t(coinsUpdateManager->currentValue);
}

bool UIHeaderNavController::isPremiumSynced() const {
    return _currentPremium == int64_t(premiumUpdateManager->currentValue);
}

int64_t UIHeaderNavController::coinsNotShown() const {
    // A counter that is ahead of the wallet gives zero, not a negative amount.
    return std::max<int64_t>(0, _currentVirtual - int64_t(coinsUpdateManager->currentValue));
}

int64_t UIHeaderNavController::premiumNotShown() const {
    return std::max<int64_t>(0, _currentPremium - int64_t(premiumUpdateManager->currentValue));
}

// Sets the level, the xp it requires and the bar's range, but not the xp itself, which the callers
// set afterwards.
void UIHeaderNavController::showLevel() {
    const UserLevel& level = *loggedInUser()->level;
    _currentLevel = float(level.level);
    _currentXpRequired = level.xpRequired;
    levelField->setText(formatNumber(level.level, "N0"));
    totalXP->setText(formatNumber(level.xpRequired, "N0"));
    xpSlider->setMaxValue(float(level.xpRequired));
}

// Changes the number alone. _currentLevel stays, so updateXpUI still sees the level-up.
void UIHeaderNavController::showLevelBadge(int level) const {
    levelField->setText(formatNumber(level, "N0"));
}

void UIHeaderNavController::RefreshUserLevelInstant() {
    showLevel();
    _currentXp = float(loggedInUser()->level->xp);
    setAtOnce(xpUpdateManager, _currentXp);
    xpSlider->SetValue(_currentXp);
}

Task<> UIHeaderNavController::RefreshXpInstant(CancellationToken ct) {
    co_await eventHubUpdates(ct);
    if (alive() && !ct.isCancelled()) RefreshUserLevelInstant();
}

// Plays an xp gain, with a level-up first if the user's level has passed the one shown. A jump
// over several levels fills the bar once: from level 4 to 6, the old bar fills and the badge then
// shows 6.
Task<> UIHeaderNavController::updateXpUI(Origin origin, CancellationToken ct) {
    co_await eventHubUpdates(ct);
    if (!alive() || ct.isCancelled()) co_return;

    if (_currentLevel < float(loggedInUser()->level->level)) {
        co_await fillOldLevel();
        if (!alive() || ct.isCancelled()) co_return;
        // The new level's xp is counted from zero, not down from the old level's full amount.
        setAtOnce(xpUpdateManager, 0);
        showLevel();
        onUserLevelUpdated();
    }

    // Set only after fillOldLevel, which needs the xp shown before.
    _currentXp = float(loggedInUser()->level->xp);
    co_await glideXpBar(_currentXp);
    if (!alive()) co_return;
    xpUpdateManager->setOriginRect(origin);
    co_await flyIn(xpUpdateManager, _currentXp);
}

Task<> UIHeaderNavController::fillOldLevel() {
    const auto full = float(_currentXpRequired);
    co_await glideXpBar(full);
    // If the xp shown had already reached the requirement, there is nothing left to fly in.
    if (!alive() || _currentXp >= full) co_return;
    co_await flyIn(xpUpdateManager, full);
    // Leaves the full counter in place for a frame before the caller sets it to zero.
    co_await nextFrame();
}

Task<> UIHeaderNavController::glideXpBar(float xp) {
    co_await tweenValue(this, xpSlider->value(), xp, xpGlideSeconds,
                        [this](float value) { xpSlider->setValue(value); });
}

} // namespace tidelark
