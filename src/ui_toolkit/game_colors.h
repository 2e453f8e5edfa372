// The game's palette: named colours for code, and two-colour themes looked up by name.
#pragma once

#include "core/startup/scene_object_singleton.h"
#include "engine/math/gradient.h"

#include <map>

namespace tidelark {

// The constants are usable at compile time and without an instance, while themes need the created
// singleton, since onCreate fills their map.
class GameColors : public SceneObjectSingleton<GameColors> {
public:
    // The defaults are what an unknown name yields: a black background with a white border.
    struct Theme {
        Color backgroundColor = Color::black;
        Color borderColor = Color::white;

        // Runs from the border colour to the background. Alpha is forced to 1, so even a colour
        // that failed to parse, which hexToColor makes clear, gives an opaque end.
        Gradient getGradient() const {
            return Gradient::between(borderColor.withAlpha(1), backgroundColor.withAlpha(1));
        }
    };

    struct RGBColor {
        int r = 0, g = 0, b = 0;
    };

    static constexpr Color eliminatedPurple = Color32(160, 56, 154);
    static constexpr Color darkRed = Color32(48, 18, 18);
    static constexpr Color alertRed = Color32(206, 58, 55);
    static constexpr Color negativeRed = Color32(206, 88, 90);
    static constexpr Color pink = Color32(255, 154, 152);
    static constexpr Color hudGreen = Color32(0, 179, 4);
    static constexpr Color darkGreen = Color32(28, 48, 8);
    static constexpr Color checkboxGreen = Color32(0, 143, 82);
    static constexpr Color alertGreen = Color32(39, 123, 2);
    static constexpr Color tournamentCutLineGreen = Color32(83, 157, 3);
    static constexpr Color positiveGreen = Color32(120, 205, 49);
    static constexpr Color lightGreen = Color32(182, 240, 180);
    static constexpr Color lobbyPositiveGreen = Color32(37, 186, 87);
    static constexpr Color darkBlue = Color32(26, 33, 49);
    static constexpr Color filterButtonBlue = Color32(52, 64, 71);
    static constexpr Color secondaryBlue = Color32(135, 155, 174);
    static constexpr Color primaryBlue = Color32(195, 217, 238);
    static constexpr Color blueGray = Color32(86, 96, 119);
    static constexpr Color black = Color32(0, 0, 0);
    static constexpr Color almostBlack = Color32(23, 25, 30);
    static constexpr Color darkGrey = Color32(64, 64, 64);
    static constexpr Color disabledGreyOpaque = Color32(128, 128, 128);
    // The grey above at 128 of 255, about half opaque, so what lies beneath shows through.
    static constexpr Color disabledGrey = Color32(128, 128, 128, 128);
    static constexpr Color lightGrey = Color32(241, 241, 241);
    static constexpr Color white = Color32(255, 255, 255);
    // An alpha of 72 of 255 is about 28% opaque.
    static constexpr Color disabledWhite = Color32(255, 255, 255, 72);
    static constexpr Color disabledWhite50Percent = Color32(255, 255, 255, 128);
    static constexpr Color dailyMission = Color32(72, 208, 86);
    static constexpr Color weeklyMission = Color32(67, 158, 224);
    static constexpr Color seasonMission = Color32(235, 168, 0);

    void onCreate() override;
    /// Case-sensitive. An unknown name gets a default theme.
    const Theme& getThemeByName(const std::string& name) { return themeByName[name]; }

    /// Clear for text that is no HTML colour.
    static Color hexToColor(std::string_view hex) { return parseHtmlColor(hex).value_or(Color::clear); }
    // Divides as floats, since whole numbers would give 0 for a channel from 0 to 254: 128 becomes
    // about 0.502. Values outside 0 to 255 are not clamped.
    static constexpr Color colorFromRGB(int r, int g, int b, int a = 255) {
        return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
    }

private:
    // Lookups go through operator[], which adds a default theme for an unknown name, so
    // getThemeByName cannot be const. Entries of a std::map stay in place when others are added,
    // so a returned reference remains valid after later lookups.
    std::map<std::string, Theme> themeByName;
};

} // namespace tidelark
