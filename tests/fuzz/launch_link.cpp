// The link that opened the game, which anyone can write.
#include "engine/json/serializer.h"
#include "social/links/deep_link_description.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tidelark;
    if (const auto link = DeepLinkDescription::fromDeepLinkString({reinterpret_cast<const char*>(data), size})) {
        if (link->toString().empty() && !link->parameters.empty()) std::abort();
        toJsonText(link);
    }
    return 0;
}
