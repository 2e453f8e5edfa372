// The game's languages. After each login, and each choice of language, it asks the server for newer texts.
#pragma once

#include "core/localization/loc_manager.h"

namespace tidelark {

class GameLocManager : public LocManager {
public:
    static Handle<GameLocManager> instance() { return as<GameLocManager>(LocManager::instance()); }

    /// In the order in which the settings list them.
    static const std::vector<Language>& languages();
    const std::vector<Language>& supportedLanguages() const override { return languages(); }
    /// The device's code for the current language: "pt" for "br".
    std::string currentSystemLanguage() const;

    /// These resolve when the server has answered or could not be asked; the labels have been redrawn by then.
    Task<> setLanguage(const std::string& code);
    Task<> startLocDataSubscription();

protected:
    void onStartupComplete() override;
};

} // namespace tidelark
