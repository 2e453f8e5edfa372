// The pictures that text can hold, from the resource "text_sprites". A picture's number is its place in the list.
#pragma once

#include "engine/render/sprite.h"

namespace tidelark {

class TextSprites : public Asset {
public:
    struct Entry {
        std::string name;
        Ref<Sprite> sprite;
    };

    /// `key` is a number or a name in lower case. Empty when there is no such picture.
    static Ref<Sprite> find(const std::string& key);

    std::vector<Entry> sprites;
};

} // namespace tidelark
