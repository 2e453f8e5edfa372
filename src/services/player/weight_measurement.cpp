/*
 * Turns pounds into text with two decimals, in pounds, grams or kilograms.
 */
#include "services/player/weight_measurement.h"

#include "core/localization/translate.h"
#include "engine/strings/format.h"
#include "engine/strings/strings.h"
#include "services/player/client_settings.h"
#include "services/player/user_service_api.h"

namespace tidelark {

std::string getLocalizedWeightMeasurement(double lbs, bool displayAbbreviation) {
    const auto withUnit = [&](double value, const char* unitKey) {
        return formatNumber(value, "F2") + " " + (displayAbbreviation ? toUpper(translate(unitKey)) : "");
    };
    const auto user = loggedInUser();
    // Pounds are also the answer while there is no player or no settings.
    if (!user || !user->clientSettings || !user->clientSettings->metricOn) return withUnit(lbs, "common.pounds-abbr");
    const double grams = lbs * 453.592;
    // 2.5 pounds are 1133.98 grams and show as 1.13 kilograms; 2 pounds stay at 907.18 grams.
    // Exactly 1000 grams are still shown as grams.
    return grams > 1000 ? withUnit(grams / 1000, "common.kilograms-abbr") : withUnit(grams, "common.grams-abbr");
}

} // namespace tidelark
