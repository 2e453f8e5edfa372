// What a desktop shows for a rewarded video, having no ads SDK: a few seconds of the game's own drawing with a
// countdown, which the player can watch to the end or close early.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class AdStandIn : public Component {
public:
    static constexpr auto sceneName = "ad_stand_in";

    /// True when the countdown ran out, false when the player closed the video first or it was stopped.
    Task<bool> play(float seconds);
    /// The close button.
    void close();
    /// Ends the video as if it had run out.
    void finish();

    void onUpdate() override;

private:
    DESCRIBED;

    void end(bool watched);

    /// The whole seconds left, as text.
    Event<std::string> onCountdown;
    /// From 0 to 1 over the video.
    Event<float> onProgress;
    Event<> onEnded;

    float length = 0;
    float elapsed = 0;
    int shownSecond = -1;
    std::optional<Promise<bool>> ending;
};

} // namespace tidelark
