// Beside a Camera: moves it to the shot of the virtual camera with the highest priority, blending when that changes.
#pragma once

#include "engine/camera_rig/virtual_camera.h"
#include "engine/tween/ease.h"

namespace tidelark {

struct CameraBlend {
    /// Node names. Empty matches any camera.
    std::string from, to;
    /// 0 cuts.
    float seconds = 1;
    Ease ease = Ease::InOutSine;
};

class CameraRig : public Component {
public:
    CameraBlend defaultBlend;
    /// The first that matches is used in place of the default.
    std::vector<CameraBlend> blends;

    /// The camera being shown or blended to. It changes in the rig's step, after the late updates.
    const Handle<VirtualCamera>& activeCamera() const { return _active; }
    bool isBlending() const { return _blendElapsed < _blendSeconds; }

    void onEnable() override;
    /// The engine calls it once a frame.
    void advance();
    static void enlist(const Handle<VirtualCamera>& camera);

private:
    void goLive(const Handle<VirtualCamera>& camera);
    const CameraBlend& blendBetween(const VirtualCamera& from, const VirtualCamera& to) const;
    Shot blendedShot();

    Handle<VirtualCamera> _active;
    /// Followed while it is faded out. Empty when the blend began in the middle of another.
    Handle<VirtualCamera> _outgoing;
    Shot _blendStart, _shown;
    float _blendSeconds = 0, _blendElapsed = 0;
    Ease _blendEase = Ease::Linear;
};

} // namespace tidelark
