// The journey's finger. Its touches enter the game where the window's do.
#pragma once

#include "engine/scene/node.h"
#include "tools/drive/journey.h"

namespace tidelark {

class Finger {
public:
    explicit Finger(Journey& journey) : _journey(journey) {}

    /// Waits until one of the nodes stands still and can be touched, and gives the point to touch.
    Vector2 waitToReach(const std::string& query);
    Vector2 waitToReachText(const std::string& text);

    void press(Vector2 point);
    /// With `letGo`, the release comes in the frame of the last move, as a hand that flicks lets go while it moves.
    void moveBy(Vector2 pixels, double seconds, bool letGo = false);
    void release();
    void tap(Vector2 point);
    bool isDown() const;

private:
    Vector2 waitToReach(const std::function<std::vector<Handle<Node>>()>& find,
                        const std::function<std::string()>& explainMissing);
    void report(PointerInput::Phase phase, Vector2 point);

    Journey& _journey;
};

} // namespace tidelark
