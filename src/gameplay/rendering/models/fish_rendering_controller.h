// Chooses the light of a fish model, and darkens a species that the player has not discovered yet.
#pragma once

#include "core/startup/scene_object_singleton.h"
#include "engine/render/property_block.h"

namespace tidelark {

class LureChangeFish;
struct Fish;
struct FishData;

class FishRenderingController : public SceneObjectSingleton<FishRenderingController> {
public:
    Handle<LureChangeFish> lureChangeFish;
    Color fishNotCaughtColor{0.03f, 0.13f, 0.22f};

    // These two work on the fish that the lure picker shows.
    void setOnFishDisabledColor(const Fish& fish);
    void resetFishDisabledColor();

    void setRendererChildrenColor(const Handle<Node>& parent, ShaderProperty propertyId, Color color);
    void setFishAboveWaterMaterial(const Handle<Node>& fishContainer);
    void setFishUnderwaterMaterial(const FishData& fishData, const Handle<Node>& fishContainer);

private:
    void tintLurePickerFish(Color color);
};

} // namespace tidelark
