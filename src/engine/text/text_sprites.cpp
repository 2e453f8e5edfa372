#include "engine/text/text_sprites.h"

#include "engine/content/resources.h"
#include "engine/describe/describe.h"
#include "engine/strings/strings.h"

namespace tidelark {

DESCRIBE(TextSprites::Entry) {
    FIELDS(name, sprite);
}

DESCRIBE(TextSprites, Asset) {
    FIELD(sprites);
}

Ref<Sprite> TextSprites::find(const std::string& key) {
    const Ref<TextSprites> table = findResource<TextSprites>("text_sprites");
    for (std::size_t i = 0; table && i < table->sprites.size(); ++i) {
        const Entry& entry = table->sprites[i];
        if (key == toLower(entry.name) || key == std::to_string(i)) return entry.sprite;
    }
    return {};
}

} // namespace tidelark
