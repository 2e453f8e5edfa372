/*
 * Fills the singleton's theme map from a table of hex colours when the component is created, so
 * themes must not be looked up before then.
 */
#include "ui_toolkit/game_colors.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(GameColors, Component) {}

// Keys are matched by case, so "gold" and "Gold" are two themes with different colours. Callers
// must pass the spelling used here, "fuscia" included; another one yields the default theme
// without an error.
static constexpr struct {
    const char *name, *background, *border;
} THEMES[] = {
    {"gold", "#FFB900FF", "#B88F08FF"},   {"silver", "#F6F6F6FF", "#949494FF"},
    {"bronze", "#AF5B00FF", "#8B5E4EFF"}, {"blue", "#33B3E0FF", "#5392A9FF"},
    {"orange", "#FF8707FF", "#C76F2CFF"}, {"crimson", "#FF6273FF", "#9C3E48FF"},
    {"violet", "#DB85FFFF", "#875F9FFF"}, {"pewter", "#606B7DFF", "#4C5664FF"},
    {"green", "#8AFF53FF", "#3F9030FF"},  {"lightBlue", "#94B4FFFF", "#677B89FF"},
    {"fuscia", "#AE46FFFF", "#875F9FFF"}, {"Amateur", "#df9800", "#df9800"},
    {"Rookie", "#0078e0", "#0078e0"},     {"Veteran", "#ff2400", "#ff2400"},
    {"Pro", "#8500ff", "#8500ff"},        {"TourPro", "#de620c", "#de620c"},
    {"Bronze", "#b9b8b6", "#6e4b33FF"},   {"Silver", "#53cb46", "#5a5a5aFF"},
    {"Gold", "#5797d4", "#5f4700FF"},     {"Platinum", "#d98d2b", "#394e6bFF"},
    {"Diamond", "#b765d1", "#4f6b68FF"},  {"beginner", "#2ee58a", "#2ee58a"},
    {"common", "#80d4ff", "#80d4ff"},     {"rare", "#cc66ff", "#cc66ff"},
    {"epic", "#ffe14c", "#ffe14c"},       {"virtual", "#ffc300", "#ffc300"},
    {"premium", "#f04dff", "#f04dff"},    {"coins", "#ffc300", "#ffc300"},
    {"cash", "#0db300", "#0db300"},
};

void GameColors::onCreate() {
    SceneObjectSingleton::onCreate();
    // Assigning through the key replaces a default entry that an earlier lookup left, and of two
    // rows with one name the last would win.
    for (const auto& [name, background, border] : THEMES)
        themeByName[name] = {hexToColor(background), hexToColor(border)};
}

} // namespace tidelark
