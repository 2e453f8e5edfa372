/*
 * Holds the text table of the current language and turns keys into shown text. At startup the
 * language comes from the stored preference or else the device, and its table from disk or else
 * the built-in resources. A lookup passes through the default replacements and then the caller's
 * own; a key without a text is given back itself. An updated table replaces the current one, is
 * kept on disk, and makes the ILocalization components refresh themselves.
 */
#include "core/localization/loc_manager.h"

#include "core/startup/startup_initializer_manager.h"
#include "engine/content/resources.h"
#include "engine/describe/describe.h"
#include "engine/json/serializer.h"
#include "engine/strings/format.h"
#include "engine/strings/strings.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/phone/device.h"
#include "platform/platform.h"

namespace tidelark {

class AssetManager;
class ServiceLocator;

DESCRIBE(LocFileData) {
    FIELDS(locData, hashCode);
}
DESCRIBE(LocManager, Component) {}

namespace {

constexpr auto languagePreference = "user.language";
constexpr auto locFileExtension = ".lang";

const Replacements defaultBaseReplacements{
    {"<span>", ""},  {"</span>", ""}, {"<p>", ""},     {"</p>", "\n"},  {"<br />", "\n"},
    {"<br/>", "\n"}, {"<br>", "\n"},  {"</br>", "\n"}, {"<em>", "<b>"}, {"</em>", "</b>"},
};

} // namespace

std::string translate(std::string_view locKey, const Replacements& replacements) {
    return LocManager::instanceValid() ? LocManager::instance()->translate(locKey, replacements) : std::string(locKey);
}

bool hasTranslation(std::string_view locKey) {
    return LocManager::instanceValid() && LocManager::instance()->hasTranslation(locKey);
}

// After the asset manager, which clears the tables that an earlier build left.
void LocManager::onCreate() {
    SceneObjectSingleton::onCreate();
    addInitializer();
}

void LocManager::addInitializer() {
    StartupInitializerManager::instance()->addInitializer<ServiceLocator, AssetManager>(
        this, &LocManager::startupInitializer);
}

namespace {

std::string deviceLanguage(const std::vector<LocManager::Language>& languages) {
    const auto found = std::ranges::find(languages, phone<Device>().language(), &LocManager::Language::systemLanguage);
    return found == languages.end() ? "en" : found->code;
}

std::string builtInTablePath(const std::string& language) {
    return "Data/Localization/" + language + locFileExtension;
}

} // namespace

std::string LocManager::chosenLanguage(const std::vector<Language>& languages) {
    return preferences().getString(languagePreference, deviceLanguage(languages));
}

// Reads the file on each call and leaves the loaded table alone, so it can serve a language other
// than the current one. The text comes back without replacements.
std::string LocManager::builtInText(const std::string& language, std::string_view locKey) {
    try {
        const auto texts = fromJsonText<LocFileData::Texts>(readResourceFile(builtInTablePath(language)));
        if (const auto* found = findValue(texts, std::string(locKey))) return *found;
    } catch (const Exception& error) {
        logWarning("LocManager: no built-in '{}' for '{}': {}", locKey, language, error.what());
    }
    return std::string(locKey);
}

void LocManager::startupInitializer() {
    // Set first, because setLanguage falls back on it.
    defaultLanguage = deviceLanguage(supportedLanguages());
    _deviceCultureInfo = Culture::find(defaultLanguage) ? Culture::find(defaultLanguage) : &Culture::invariant();
    setLanguage(chosenLanguage(supportedLanguages()));
    onStartupComplete();
}

void LocManager::setLanguage(const std::string& code) {
    logInfo("LocManager: Set Language '{}'", code);
    const bool supported = std::ranges::count(supportedLanguages(), code, &Language::code) > 0;
    const bool hasCulture = Culture::find(code);
    if (!supported) logError("Language {} is not supported, setting to default {}", code, defaultLanguage);
    else if (!hasCulture)
        logError("CultureInfo not supported for language {}, setting to default {}", code, defaultLanguage);
    // With the default "en", an unsupported "xx" becomes "en"; the steps below use this result and
    // not `code`, so the preference stores "en" too.
    _currentLanguage = supported && hasCulture ? code : defaultLanguage;
    if (const auto* culture = Culture::find(_currentLanguage)) Culture::setCurrent(*culture);

    if (!loadPersistedTable()) loadBuiltInTable();
    preferences().setString(languagePreference, _currentLanguage);
    applyDefaultReplacements();
    onLocalizationUpdated();
}

std::filesystem::path LocManager::persistedFolder() {
    return platform().settings.dataFolder / "Localization";
}

bool LocManager::loadPersistedTable() {
    try {
        const auto text = readFileIfExists(persistedFolder() / (_currentLanguage + locFileExtension));
        // A missing file becomes an empty LocFileData, which has no `locData` and so ends in
        // false, like a table without texts.
        auto persisted = text ? fromJsonText<LocFileData>(*text) : LocFileData();
        if (!persisted.locData) return false;
        localizationFile = std::move(persisted);
        return true;
    } catch (const Exception& error) {
        logWarning("LocManager: replacing the unreadable table of '{}': {}", _currentLanguage, error.what());
        return false;
    }
}

void LocManager::loadBuiltInTable() {
    try {
        const auto text = readResourceFile(builtInTablePath(_currentLanguage));
        // The built-in file is a bare map of texts, while the kept file also has the hash code, so
        // the two are parsed as different types.
        localizationFile = {fromJsonText<LocFileData::Texts>(text)};
        persistLocalizationFile();
    } catch (const Exception& error) {
        logWarning("LocManager: no built-in table for '{}': {}", _currentLanguage, error.what());
    }
}

void LocManager::persistLocalizationFile() const {
    try {
        writeFileAtomically(persistedFolder() / (_currentLanguage + locFileExtension), toJsonText(localizationFile));
    } catch (const IoError& error) {
        logWarning("LocManager: could not keep the table: {}", error.what());
    }
}

void LocManager::applyDefaultReplacements() {
    constexpr std::string_view prefix = "base.";
    // Starts from the fixed list again, so that entries of the earlier table do not pile up.
    defaultReplacements = defaultBaseReplacements;
    if (!localizationFile.locData) return;
    // The key "base.coin" with the text "Gold" makes later lookups turn "{coin}" into "Gold".
    for (const auto& [key, text] : *localizationFile.locData)
        if (key.starts_with(prefix)) defaultReplacements.push_back({"{" + key.substr(prefix.size()) + "}", text});
}

// An empty reference brings no new table, but still refreshes the replacements and the components.
// A table with the hash code already in use is skipped altogether.
void LocManager::applyCurrentUpdatedLocData(const Ref<LocFileData>& updatedLocData) {
    if (updatedLocData) {
        if (updatedLocData->hashCode == localizationFile.hashCode) return;
        localizationFile = *updatedLocData;
        persistLocalizationFile();
    }
    applyDefaultReplacements();
    onLocalizationUpdated();
    // Inactive ones too, or they would show the old text when they are switched on.
    for (const auto& localized : findComponents<ILocalization>(Include::Inactive))
        if (localized) runGuarded([&] { localized->localizeText(); });
}

// Gives for example "en/3". currentWords builds its words anew once either part differs.
std::string localizationStamp() {
    if (!LocManager::instanceValid()) return {};
    const auto& manager = *LocManager::instance();
    return manager.currentLanguage() + "/" + std::to_string(manager.currentLocState());
}

std::string LocManager::getKey(std::string_view file, std::string_view key) {
    return fmt::format("{}.{}", file, key);
}

// The pointer goes into the table and holds only until that is replaced.
const std::string* LocManager::findText(std::string_view locKey) const {
    return localizationFile.locData ? findValue(*localizationFile.locData, std::string(locKey)) : nullptr;
}

std::string LocManager::defaultTranslate(std::string_view locKey) const {
    const auto* found = findText(locKey);
    if (!found) return std::string(locKey);
    std::string text = *found;
    // The default replacements all begin with one of these two signs, so a text with neither needs
    // no search.
    if (text.find_first_of("<{") == text.npos) return text;
    // Each entry runs over the whole text, so what one puts in can be changed by a later one.
    for (const auto& [from, to] : defaultReplacements) text = replaceAll(text, from, to);
    return text;
}

std::string LocManager::translate(std::string_view locKey, const Replacements& replacements) const {
    return applyReplacements(defaultTranslate(locKey), replacements);
}

// Pairs each closing brace with the nearest opening one before it. Take "Hi {name}, {x}" with only
// name = Ann: the first step appends "Hi Ann", the loop's second finds no value for x and keeps ",
// {x}" as it is. A value that was put in is not searched again, so braces inside it stay.
std::string LocManager::applyReplacements(std::string_view text, const Replacements& replacements) {
    std::string result;
    for (auto close = text.find('}'); close != text.npos; close = text.find('}')) {
        const auto open = text.rfind('{', close);
        const auto name = open == text.npos ? std::string_view() : text.substr(open + 1, close - open - 1);
        const auto given = std::ranges::find(replacements, name, &Replacement::name);
        if (name.empty() || given == replacements.end()) result += text.substr(0, close + 1);
        else result.append(text.substr(0, open)).append(given->value);
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

// Text that does not start like a JSON object is returned as it is. Otherwise it is read as a map
// from language code to text: {"en": "Hi"} gives "Hi" for a language that has no entry, and with
// no "en" either, the whole input comes back.
std::string LocManager::getStringFromJson(const std::string& potentialJson) const {
    if (!trimStart(potentialJson).starts_with('{')) return potentialJson;
    try {
        const auto texts = fromJsonText<LocFileData::Texts>(potentialJson);
        return valueOr(texts, _currentLanguage, valueOr(texts, "en", potentialJson));
    } catch (const JsonError&) {
        return potentialJson;
    }
}

std::string LocManager::localizeNumber(int number) const {
    return formatNumber(number, "N0");
}

} // namespace tidelark
