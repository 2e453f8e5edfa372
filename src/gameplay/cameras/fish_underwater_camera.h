// The lure picker's camera. It stands where the location's underwater reference camera does, and frames the fish of the
// highlighted lure. It needs a group composer beside it and a target group on its look-at target.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class GroupComposer;
class TargetGroup;
class VirtualCamera;
struct Fish;

class FishUnderwaterCamera : public Component {
public:
    Handle<Node> fishContainer;

    void onCreate() override;

private:
    void handleSetupCamera(const Handle<Node>& referenceCamera);
    void handleLure(const Ref<Fish>& lure);
    void handleLeaveUnderWater();
    void returnToReference();
    Routine frameFish();

    Handle<VirtualCamera> _vCam;
    Handle<TargetGroup> _targetGroup;
    Handle<GroupComposer> _groupComposer;
    Handle<Node> _refTransform;
    Handle<Node> _lookAtTransform;
};

} // namespace tidelark
