// Acts out the opening of the 3D case. The case screen's template calls a method for each of its stages.
#include "engine/describe/describe.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace tidelark {

class CaseStage : public Component {
public:
    /// Closed, from above the screen.
    void dropIn() {
        _move.kill();
        _lid.kill();
        turnLid(0);
        place->setLocalPosition(closedPosition + Vector3(0, dropHeight, 0));
        _move = tweenLocalPosition(place, closedPosition, 0.75f).ease(Ease::OutBounce);
    }

    /// It sinks to make room for its items.
    void open() { openAt(openPosition); }
    void makeRoomForOverview() { openAt(overviewPosition); }

    /// As an item jumps out.
    void recoil() {
        _recoil.kill();
        body->setLocalScale({1.16f, 0.76f, 1.16f});
        _recoil = tweenScale(body, 1, 0.7f).ease(Ease::OutElastic);
    }

    void onStart() override {
        tweenValue(this, -swayDegrees, swayDegrees, 3.2f, &CaseStage::turnBody)
            .ease(Ease::InOutSine)
            .loops(Tween::forever, LoopType::Yoyo);
    }

private:
    DESCRIBED;

    static constexpr float dropHeight = 2.6f;
    static constexpr float swayDegrees = 18;
    static constexpr float openLidDegrees = 105;

    void openAt(Vector3 position) {
        _move.kill();
        _lid.kill();
        _move = tweenLocalPosition(place, position, 0.4f).ease(Ease::OutQuint);
        _lid = tweenValue(this, _lidDegrees, openLidDegrees, 0.4f, &CaseStage::turnLid).ease(Ease::OutBack);
    }

    void turnLid(float degrees) {
        _lidDegrees = degrees;
        hinge->setLocalEulerAngles({degrees, 0, 0});
    }

    void turnBody(float degrees) { body->setLocalEulerAngles({0, degrees, 0}); }

    Handle<Node> place, body, hinge;
    Vector3 closedPosition{0}, openPosition{0}, overviewPosition{0};

    float _lidDegrees = 0;
    Tween _move, _lid, _recoil;
};

DESCRIBE(CaseStage, Component) {
    FIELDS(place, body, hinge, closedPosition, openPosition, overviewPosition);
    METHODS(dropIn, open, makeRoomForOverview, recoil);
}

} // namespace tidelark
