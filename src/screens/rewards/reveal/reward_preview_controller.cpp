// Marks the node on which a case's contents are previewed.
#include "engine/describe/describe.h"
#include "engine/scene/component.h"

namespace tidelark {

class RewardPreviewController : public Component {};

DESCRIBE(RewardPreviewController, Component) {}

} // namespace tidelark
