// Gives a node and everything below it one render layer.
#pragma once

#include "engine/scene/node.h"

namespace tidelark {

class LayerSetter : public Component {
public:
    int layerNumber = -1;

    /// On its node and everything below it.
    void OnSetLayerNow();
    /// Gives everything below `obj` the layer of `obj`.
    static void SetLayer(const Handle<Node>& obj);
};

} // namespace tidelark
