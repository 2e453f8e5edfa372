/*
 * Hides the template row at the start, so that only its copies show.
 */
#include "ui_toolkit/collections/optimized_scene_node_data_set.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(SceneNodeDataSet, Component) {
    FIELDS(template_, container);
}

void SceneNodeDataSet::onStart() {
    template_->hide();
}

} // namespace tidelark
