/*
 * Builds the address of an image variant by putting a suffix in front of the file extension. The
 * overloads form a chain from tournament to config to image address, and a missing link gives an
 * empty string.
 */
#include "services/progression/tournaments/tournament_service_api.h"

namespace tidelark {

std::string TournamentServiceApi::getTournamentImage(const std::string& imageUrl, const std::string& imageSuffix) {
    if (imageUrl.empty()) return {};
    // Query and fragment are left out of the search, as their dots and slashes would mislead it:
    // "a/logo.png?v=1.2" with "x" gives "a/logo_x.png?v=1.2".
    const auto path = std::string_view(imageUrl).substr(0, imageUrl.find_first_of("?#"));
    const size_t last = path.find_last_of("./");
    // If a slash comes last, the dot belongs to a folder: "v1.2/logo" becomes "v1.2/logo_x".
    const bool hasExtension = last != path.npos && path[last] == '.';
    return std::string(imageUrl).insert(hasExtension ? last : path.size(), "_" + imageSuffix);
}

std::string TournamentServiceApi::getTournamentImage(const Ref<TournamentConfig>& config,
                                                     const std::string& imageSuffix) {
    return config ? getTournamentImage(config->imageUrl, imageSuffix) : "";
}

std::string TournamentServiceApi::getTournamentImage(const Ref<TournamentInfo>& info, const std::string& imageSuffix) {
    return info ? getTournamentImage(info->config, imageSuffix) : "";
}

} // namespace tidelark
