/*
 * Collects the translated tips once, then shows them one after another for as long as the routine
 * runs.
 */
#include "app/loading/random_loading_messages_controller.h"

#include "core/localization/translate.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/math/random.h"
#include "engine/text/label.h"
#include "ui_toolkit/collections/array_shuffler.h"

namespace tidelark {

DESCRIBE(RandomLoadingMessagesController, Component) {
    FIELDS(messageTextField, locKeyTemplate, onRefresh);
}

void RandomLoadingMessagesController::initialize() {
    std::vector<std::string> tips;
    // The size of the list is also the next number to try: with tips 0 and 1 present and 2
    // missing, two are collected. A gap in the numbers therefore ends the list.
    for (std::string key; hasTranslation(key = locKeyTemplate + std::to_string(tips.size()));)
        tips.push_back(translate(key));
    // Without a tip, rotate would only go round empty.
    if (!tips.empty()) rotate(std::move(tips));
}

Routine RandomLoadingMessagesController::rotate(std::vector<std::string> tips) {
    constexpr float nextMessageTime = 3;
    while (true) {
        for (const auto& tip : ArrayShuffler(tips, randomRange(0, 10'000)).shuffle()) {
            onRefresh();
            co_await nextFrame();
            messageTextField->setText(tip);
            co_await delay(nextMessageTime);
        }
        co_await nextFrame();
    }
}

} // namespace tidelark
