#include "social/links/deep_link_description.h"

#include "engine/describe/describe.h"
#include "engine/strings/strings.h"
#include "platform/log.h"
#include "social/links/url_helper.h"

namespace tidelark {

DESCRIBE(DeepLinkDescription) {
    FIELDS(command, parameters, referrerId);
}

namespace {

/// Drops blanks and control characters. Any other character outside ASCII becomes a "?" for each of its UTF-16 units.
std::string printableAscii(std::string_view text) {
    std::string filtered;
    for (const unsigned char byte : text) {
        if (byte >= 0xf0) filtered += "??";
        else if (byte >= 0xc0) filtered += '?';
        else if (byte > ' ' && byte < 0x80) filtered += char(byte);
    }
    return filtered;
}

/// The game's own part of a wrapped link, as an address; any other link as it is.
std::optional<std::string> unwrapped(const std::string& link) {
    const size_t marker = link.rfind(DeepLinkDescription::bel_deep_link_param);
    if (marker == link.npos) return link;
    const size_t afterSeparator = marker + DeepLinkDescription::bel_deep_link_param.size() + 1;
    if (afterSeparator >= link.size()) return std::nullopt;
    return "scheme://" + link.substr(afterSeparator);
}

/// There is at least one.
std::vector<std::string> segmentsOf(std::string path) {
    path.erase(path.find_last_not_of('/') + 1);
    path.erase(0, path.find_first_not_of('/'));
    return path.empty() ? std::vector<std::string>(1) : split(path, '/');
}

std::string referrerOf(const Url& url) {
    for (const auto& [key, value] : UrlHelper::decodeQueryParameters(url)) {
        logInfo("DeepLinkDescription: queryParameter {}={}", key, value);
        if (key == "bel_rid" || key == "rid") return unescapeQuery(value);
    }
    return {};
}

} // namespace

Ref<DeepLinkDescription> DeepLinkDescription::fromDeepLinkString(std::string_view text) {
    logInfo("DeepLinkDescription: orig deepLinkString = '{}'", text);
    const auto address = unwrapped(unescapeQuery(printableAscii(text)));
    const auto url = address ? Url::parse(*address) : std::nullopt;
    if (!url) return {};

    // In the game's own links, the first word stands where a web address has its host.
    const auto segments = segmentsOf(address->starts_with("http") ? url->path : url->host + url->path);
    const auto link = makeRef<DeepLinkDescription>();
    link->command = segments.front();
    link->parameters.assign(segments.begin() + 1, segments.end());
    link->referrerId = referrerOf(*url);
    logInfo("DeepLinkDescription: '{}' command='{}'  | referrer id = '{}'", link->toString(), link->command,
            link->referrerId);
    return link;
}

std::string DeepLinkDescription::toString() const {
    std::string text = command;
    for (const auto& parameter : parameters) text += "/" + parameter;
    return text;
}

} // namespace tidelark
