// Messengers that pace one event in game time: again and again, or no more often than a set rate.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tidelark {

class LoopedEventMessenger : public Component {
public:
    enum class Modes { infinite, fixedLoopCount };

    Modes mode = Modes::infinite;
    int loops = 2;
    float startDelay = 0;
    /// Each loop raises the event, by chance, and then waits for a random time between these two.
    float minLoopDuration = 1;
    float maxLoopDuration = 5;
    /// In percent.
    float loopProbability = 100;
    Event<> events;

    void On();
    void Off() { _wait.kill(); }
    void onDisable() override { Off(); }

private:
    void LoopIteration();

    Tween _wait;
    int loopCount = 0;
};

class RateLimitedEventMessenger : public Component {
public:
    Event<> eventMessage;
    float rateLimitSeconds = 0.1f;

    /// A call that comes too soon is dropped.
    void SendMessages();

    void onEnable() override { _window.kill(); }
    void onDisable() override { _window.kill(); }

private:
    Tween _window;
};

} // namespace tidelark
