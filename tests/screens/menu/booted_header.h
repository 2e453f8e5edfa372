// The whole game, booted, with the header's coin counter showing a wallet of 1000.
#pragma once

#include "core/startup/service_locator.h"
#include "screens/menu/header/ui_header_nav_controller.h"
#include "services/player/user_service_api.h"
#include "tests/app/booted_game.h"
#include "ui_toolkit/controls/currency/currency_update_manager.h"

namespace tidelark {

class BootedHeader : public BootedGame {
protected:
    void SetUp() override {
        boot();
        header = UIHeaderNavController::getInstance();
        setWalletCoins(1000);
        header->RefreshCurrencyInstant().done();
        ASSERT_TRUE(runUntil([this] { return shownCoins() == 1000; }, 1));
    }

    /// As the server would.
    void setWalletCoins(int64_t coins) {
        // The coins are set on a copy, so the user's present wallet keeps its old amount until the
        // service is handed the new one.
        const auto wallet = loggedInUser()->wallet->shallowCopy();
        wallet->virtualCoins = coins;
        as<UserServiceExtApi>(getService<UserServiceApi>())->handleWalletSidebandData(wallet);
        runFrames(3);
    }

    template <class T>
    Handle<T> part(std::string_view name) const {
        // Inactive children are searched too, so a part can be read while it is hidden.
        return header->node()->findDescendant(name)->getComponentInChildren<T>(Include::Inactive);
    }
    float shownCoins() const { return part<CurrencyUpdateManager>("Coins")->currentValue; }
    // True once the task is no longer pending, however it ended: a cancelled one settles too, so a
    // test that cares must ask isCancelled or isResolved afterwards.
    bool settles(const Task<>& task) {
        return runUntil([&] { return !task.isPending(); }, 10);
    }

    Handle<UIHeaderNavController> header;
};

} // namespace tidelark
