#include "connection/accounts/email_address_validator.h"

#include "engine/strings/strings.h"
#include "engine/strings/utf8.h"

#include <algorithm>

namespace tidelark {
namespace {

bool isAmong(char32_t c, std::u32string_view set) {
    return set.find(c) != set.npos;
}
bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool isDomainLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xA0 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFEF);
}

bool isDomainLetterOrDigit(char32_t c) {
    return isDomainLetter(c) || isDigit(c);
}

bool isAtom(std::string_view text) {
    return !text.empty() && std::ranges::all_of(toCodePoints(text), [](char32_t c) {
        return isDomainLetterOrDigit(c) || (c >= 'A' && c <= 'Z') || isAmong(c, U"!#$%&'*+-/=?^_`{|}~");
    });
}

bool isQuoted(std::string_view text) {
    if (text.size() < 2 || text.front() != '"') return false;
    size_t at = 1;
    while (at < text.size() && !isAmong(text[at], U"\"\r\n")) at += text[at] == '\\' ? 2 : 1;
    return at == text.size() - 1 && text[at] == '"';
}

// Dots may stand inside a label, so any dot between two sound ends can be the one before the last label.
bool isDomain(std::u32string_view domain) {
    if (domain.ends_with('.')) domain.remove_suffix(1);
    const auto isInner = [](char32_t c) { return isDomainLetterOrDigit(c) || isAmong(c, U"-._~"); };
    if (domain.empty() || !std::ranges::all_of(domain, isInner)) return false;
    if (!isDomainLetterOrDigit(domain.front()) || !isDomainLetter(domain.back())) return false;
    for (size_t at = 1; at + 1 < domain.size(); ++at)
        if (domain[at] == '.' && isDomainLetterOrDigit(domain[at - 1]) && isDomainLetter(domain[at + 1])) return true;
    return false;
}

} // namespace

bool EmailAddressValidator::isValid(std::string_view text) {
    const auto at = text.rfind('@');
    if (at == text.npos || at == 0) return false;
    const auto local = text.substr(0, at);
    return (isQuoted(local) || std::ranges::all_of(split(local, '.'), isAtom)) &&
           isDomain(toCodePoints(text.substr(at + 1)));
}

} // namespace tidelark
