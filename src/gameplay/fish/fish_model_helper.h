// Measures a fish model and finds the parts of it that cameras and the lure picker use.
#pragma once

#include "engine/math/bounds.h"
#include "engine/object/object.h"

#include <string_view>

namespace tidelark {

class Node;
class SkinnedMeshRenderer;
struct FishData;

namespace FishModelHelper {

inline constexpr std::string_view FISH_CAMERA_LOOK_AT_NAME = "camera_look_target";
inline constexpr std::string_view FISH_BODY_NAME = "body";
inline constexpr const char* SWIMMING_PARAMETER = "swimming";

/// A model of the species at the container's origin, and on its layer.
Handle<Node> spawn(const FishData& fishData, const Handle<Node>& container);
/// Unlike a destruction alone, this takes the models out of the container at once.
void clear(const Handle<Node>& container);

/// The box around the model in its own axes, wherever it is and however it is turned. Empty without skinned meshes.
Bounds getFishBounds(const Handle<Node>& rootTransform);
Handle<SkinnedMeshRenderer> FindFishBody(const Handle<Node>& transform);
/// A marker that was left at its parent's origin counts as absent.
Handle<Node> GetCameraLookAtFromFishTransform(const Handle<Node>& transform);

} // namespace FishModelHelper
} // namespace tidelark
