/*
 * Starts both loads before awaiting either, then records the address of each picture that
 * succeeded. Callers pass that record back on the next call, which is how an unchanged picture is
 * skipped.
 */
#include "screens/store/season/season_header.h"

#include "engine/async/combinators.h"
#include "services/progression/seasons/reward_season_config.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {
namespace {

/// Settles however the picture ends, and says whether it is shown.
Task<bool> showPicture(Handle<WebImage> image, std::string url, std::string shown) {
    // False here also covers a picture already shown, whose recorded address is right as it
    // stands.
    if (!image || url.empty() || url == shown) co_return false;
    // The outcome is an error or nothing, hence the negation.
    co_return !co_await outcomeOf(image->setImageUrl(url));
}

} // namespace

Task<SeasonHeaderShown> showSeasonHeader(Ref<RewardSeasonConfig> config, Handle<WebImage> header, Handle<WebImage> logo,
                                         SeasonHeaderShown shown) {
    if (!config) co_return SeasonHeaderShown();
    const auto headerUrl = config->headerImageUrl();
    const auto logoUrl = config->headerLogoImageUrl();
    const auto headerShown = showPicture(header, headerUrl, shown.header);
    const auto logoShown = showPicture(logo, logoUrl, shown.logo);
    if (co_await headerShown) shown.header = headerUrl;
    if (co_await logoShown) shown.logo = logoUrl;
    co_return shown;
}

} // namespace tidelark
