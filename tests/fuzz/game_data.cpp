// The rules' data as the server sends it, and as it is kept on the device: plain text, or gzip of it.
#include "engine/json/serializer.h"
#include "platform/codec/compression.h"
#include "services/player/gamedata/global_game_data.h"

namespace tidelark {
namespace {

/// `text` gives the bytes as the game would read them, and may refuse them itself, as unpacking does.
template <class Text>
void read(const Text& text) {
    try {
        if (const auto data = fromJsonText<Ref<GlobalGameData>>(text())) toJsonText(data);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
        // Refused, as it should be: the game fetches the data again.
    }
}

} // namespace
} // namespace tidelark

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    tidelark::read([&]() -> const std::string& { return bytes; });
    tidelark::read([&] { return tidelark::decompress(bytes); });
    return 0;
}
