/*
 * Switches the language of the running game through its own LocManager, waiting for that component
 * first, and accepts only a code that the manager lists.
 */
#include "core/localization/loc_manager.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

void changeLanguage(Journey& journey, const Arguments& arguments) {
    if (!journey.runUntil([] { return bool(findComponent<LocManager>()); })) fail("there is no LocManager");
    const Handle<LocManager> texts = findComponent<LocManager>();
    const auto codes = texts->supportedLanguages() | std::views::transform(&LocManager::Language::code);
    if (std::ranges::count(codes, arguments[0]) == 0) fail("the languages are {}", fmt::join(codes, ", "));
    texts->setLanguage(arguments[0]);
    // Setting the language comes first, then its texts are applied, and a frame runs so the next
    // step meets the result.
    texts->applyCurrentUpdatedLocData({});
    journey.runFrame();
}
const Step language("language CODE", "Changes the game's language.", changeLanguage);

} // namespace
} // namespace tidelark
