// The sound manager, with the music and effects switches of whoever has logged in.
#pragma once

#include "core/sound/sound_manager.h"

namespace tidelark {

class GameSoundManager : public SoundManager {
public:
    static Handle<GameSoundManager> instance() { return as<GameSoundManager>(SoundManager::instance()); }

    void onStart() override;
};

} // namespace tidelark
