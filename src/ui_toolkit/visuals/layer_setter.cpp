/*
 * Passes one layer down a whole subtree, from a field or from the subtree's own root.
 */
#include "ui_toolkit/visuals/layer_setter.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(LayerSetter, Component) {
    FIELD(layerNumber);
    METHOD(OnSetLayerNow);
}

void LayerSetter::OnSetLayerNow() {
    // The field starts at -1, so a layer has to be chosen before the call.
    if (layerNumber < 0 || layerNumber > 31) throw InvalidArgument("A layer is a number from 0 to 31");
    node()->setLayerRecursively(layerNumber);
}

void LayerSetter::SetLayer(const Handle<Node>& obj) {
    if (obj) obj->setLayerRecursively(obj->layer);
}

} // namespace tidelark
