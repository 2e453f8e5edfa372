#include "connection/accounts/zend_service.h"

#include "core/localization/loc_manager.h"
#include "platform/net/url.h"
#include "platform/phone/link_opener.h"

namespace tidelark {

namespace {

/// The translated body ends in a character that is not meant to be sent. A placeholder's brace is not that one.
std::string withoutFinalCharacter(std::string text) {
    if (text.empty() || text.ends_with('}')) return text;
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (text.size() > 1 && continuesCharacter(text.back())) text.pop_back();
    text.pop_back();
    return text;
}

} // namespace

std::string ZendService::MyEscapeURL(std::string_view text) {
    return escapeUrl(text, "*");
}

void ZendService::sendHelpRequest() {
    const auto body = "Describe Your Problem:\n\nPlease do not forget to type in your subject above otherwise it will "
                      "take us longer to analyze.\n\n\nuserId: " +
                      _setupData->userId() + _setupData->additional();
    openMail(MyEscapeURL("*[Erase this message]*"), MyEscapeURL(body));
}

void ZendService::sendAccountDeletionRequest(const std::string& emailAddress) {
    const auto userId = _setupData->userId();
    const auto subject = unescapeUrl(translate("auth.delete-account.email.subject"));
    const auto body = withoutFinalCharacter(unescapeUrl(translate("auth.delete-account.email.body")));
    // The values go in last and escaped, so that they cannot add fields to the mail.
    const Replacements values{{"userId", MyEscapeURL(userId.empty() ? "no_player_found" : userId)},
                              {"emailAddress", MyEscapeURL(emailAddress)}};
    openMail(subject, LocManager::applyReplacements(body, values));
}

void ZendService::openMail(std::string_view subject, std::string_view body) const {
    const auto recipient = escapeUrl(_setupData->address(), "@+");
    phone<LinkOpener>().open(fmt::format("mailto:{}?subject={}&body={}", recipient, subject, body));
}

} // namespace tidelark
