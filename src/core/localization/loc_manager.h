// Holds the text table of the player's language: the one kept on disk, which the server may update, or else the
// built-in one. The game's subclass says which languages there are.
#pragma once

#include "core/localization/loc_file_data.h"
#include "core/localization/translate.h"
#include "core/startup/scene_object_singleton.h"
#include "engine/strings/culture.h"

#include <filesystem>

namespace tidelark {

class LocManager : public SceneObjectSingleton<LocManager> {
public:
    struct Language {
        /// The device's two-letter code for it, such as "pt".
        std::string systemLanguage;
        /// The game's, such as "br".
        std::string code;
    };

    Signal<> onLocalizationUpdated;

    /// English is the fallback, and must be among them.
    virtual const std::vector<Language>& supportedLanguages() const = 0;

    /// Labels are not redrawn by this, but by applyCurrentUpdatedLocData.
    void setLanguage(const std::string& code);
    const std::string& currentLanguage() const { return _currentLanguage; }
    int64_t currentLocState() const { return localizationFile.hashCode; }
    const Culture& deviceCultureInfo() const { return *_deviceCultureInfo; }

    /// Takes a table from the server unless it is the version already held. With none, only redraws the labels.
    void applyCurrentUpdatedLocData(const Ref<LocFileData>& updatedLocData);

    static std::string getKey(std::string_view file, std::string_view key);
    bool hasTranslation(std::string_view locKey) const { return findText(locKey) != nullptr; }
    /// With the markup and the "base." placeholders applied. The key itself when there is no such text.
    std::string defaultTranslate(std::string_view locKey) const;
    std::string translate(std::string_view locKey, const Replacements& replacements = {}) const;
    /// One pass: inserted values are not scanned again, and an unknown placeholder stays.
    static std::string applyReplacements(std::string_view text, const Replacements& replacements);

    /// Picks the current language, or else English, from {"en": "...", "fr": "..."}. Other text is given back.
    std::string getStringFromJson(const std::string& potentialJson) const;
    std::string localizeNumber(int number) const;

    static std::filesystem::path persistedFolder();
    /// The one that the player chose, or else the device's when it is among these, or else English.
    static std::string chosenLanguage(const std::vector<Language>& languages);
    /// From the built-in table, for what is shown before any table is loaded. The key itself when it lacks one.
    static std::string builtInText(const std::string& language, std::string_view locKey);

    void onCreate() override;

protected:
    /// Loads the table once the asset manager has started. Without it the manager starts with no table.
    virtual void addInitializer();
    virtual void onStartupComplete() {}

private:
    void startupInitializer();
    const std::string* findText(std::string_view locKey) const;
    bool loadPersistedTable();
    void loadBuiltInTable();
    void persistLocalizationFile() const;
    void applyDefaultReplacements();

    LocFileData localizationFile;
    std::string _currentLanguage;
    std::string defaultLanguage = "en";
    const Culture* _deviceCultureInfo = &Culture::current();
    Replacements defaultReplacements;
};

/// Changes with the language and with its table: the key of a cache of translated text.
std::string localizationStamp();

} // namespace tidelark
