// Whether a text has the form of an e-mail address. The domain must be in lower case.
#pragma once

#include <string_view>

namespace tidelark {

struct EmailAddressValidator {
    static bool isValid(std::string_view text);
};

} // namespace tidelark
