// Pauses the connection while the game is in the background, and keeps input locked until the session is back.
#pragma once

#include "core/startup/scene_object_singleton.h"
#include "engine/time/instant.h"

namespace tidelark {

class ResumeManager : public SceneObjectSingleton<ResumeManager> {
public:
    void onCreate() override;
    void onApplicationPause(bool paused) override;

private:
    void startupInitializer() {}
    void handlePause();
    Task<> handleResume();
    void publishResume() const;

    std::optional<Instant> pauseInstant;
};

} // namespace tidelark
