// The game's navigation: it knows every screen, so it lives in the flow above them.
#pragma once

#include "engine/object/object.h"
#include "screens/common/navigation.h"

namespace tidelark {

// An Object, as a class with coroutine members must be. It lives as long as the program.
class GameNavigation final : public Object, public Navigation {
public:
    void loadMainMenu() override;
    void preloadMainMenuIfNecessary(const std::vector<std::type_index>& pendingUnloads) override;
    Task<> gotoDuel(Ref<ISetupData> setupData) override;
    Task<> goToRodScreen(Ref<ISetupData> setupData) override;
    Task<> goToLureScreen(Ref<ISetupData> setupData) override;
    Task<Handle<UIStoreSceneController>> gotoStore(std::optional<StoreSection> section, bool showNavBar) override;
    Task<> dismissEventsListUI() override;
    Task<> dismissEventsUI() override;
    Task<> dismissAllEventsUI() override;
    void showTackleBoxInfo(const Ref<TackleBoxInfoSetupData>& setupData) override;
    Task<> openCollections() override;
    bool menuOrBarPageShown() override;
    Task<> upgradeLure(std::string fishId, bool processRewards) override;
    void showFeatureLocked(LureSchoolUnlock feature) override;

    Task<> processModals(bool fromBoot) override;

    Task<> showRateUsModalIfAllowed() override;
    Task<> showTargetedAdsModalIfNeeded(Ref<User> user) override;
    Task<> loadHyperlink(const std::string& link) override;
    Task<> loadInternalHyperlink(const std::string& link) override;
};

} // namespace tidelark
