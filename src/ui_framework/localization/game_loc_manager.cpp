/*
 * Pairs the game's language codes with the device's, and fetches newer texts for the current
 * language. A login and setLanguage() both lead to startLocDataSubscription(), which waits for the
 * server and passes the outcome to the base class.
 */
#include "ui_framework/localization/game_loc_manager.h"

#include "connection/localization/localization_service.h"
#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"
#include "platform/log.h"
#include "services/player/user_events.h"

namespace tidelark {

DESCRIBE(GameLocManager, LocManager) {}

const std::vector<LocManager::Language>& GameLocManager::languages() {
    // The device's code comes first, the game's second; they differ only for Portuguese.
    static const std::vector<Language> languages{{"en", "en"}, {"fr", "fr"}, {"it", "it"}, {"de", "de"},
                                                 {"es", "es"}, {"pt", "br"}, {"uk", "uk"}, {"pl", "pl"}};
    return languages;
}

std::string GameLocManager::currentSystemLanguage() const {
    const auto& languages = supportedLanguages();
    const auto current = std::ranges::find(languages, currentLanguage(), &Language::code);
    return current == languages.end() ? "en" : current->systemLanguage;
}

void GameLocManager::onStartupComplete() {
    eventHub().subscribe<UserLoginEvent>(this, &GameLocManager::startLocDataSubscription);
}

Task<> GameLocManager::setLanguage(const std::string& code) {
    LocManager::setLanguage(code);
    return startLocDataSubscription();
}

Task<> GameLocManager::startLocDataSubscription() {
    // Kept from before the wait, so that the check after it can tell whether the language has
    // changed meanwhile.
    const auto language = currentLanguage();
    Ref<LocFileData> table;
    try {
        table = co_await getService<LocalizationServiceApi>()->startLocDataSubscription(language, currentLocState());
    } catch (const Exception& error) {
        // The failure ends here: table stays as it was constructed, and the last step still runs
        // with it.
        logWarning("GameLocManager: keeping the texts at hand: {}", error.what());
    }
    // A table that arrives after a further switch would be stored under the wrong language.
    if (alive() && language == currentLanguage()) applyCurrentUpdatedLocData(table);
}

} // namespace tidelark
