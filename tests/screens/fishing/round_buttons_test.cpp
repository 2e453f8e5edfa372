#include "engine/text/label.h"
#include "tests/app/booted_game.h"
#include "tests/support/inline_template.h"
#include "ui_framework/localization/game_loc_manager.h"

namespace tidelark {
namespace {

class RoundButtons : public BootedGame {};

// A word of one of the big buttons cannot wrap, so only the width of the face keeps it large.
TEST_F(RoundButtons, KeepTheirWordsNearlyWholeInEveryLanguage) {
    boot();
    const auto loc = GameLocManager::instance();
    for (const auto& language : loc->supportedLanguages()) {
        await(loc->setLanguage(language.code));
        for (const auto& [key, size] :
             {std::pair{"gameplay.cast", 336}, {"gameplay.strike", 360}, {"gameplay.reel", 360}}) {
            const auto button =
                instantiateYaml(fmt::format("use: kit/round_button\nwith: {{key: {}, size: {}}}", key, size));
            runFrames(2);
            const auto label = button->findDescendant("Text")->getComponent<Label>();
            const float kept = label->layout().fontSize / label->fontSize();
            EXPECT_GE(kept, 0.85f) << language.code << " " << label->text();
            button->destroy();
        }
    }
}

} // namespace
} // namespace tidelark
