// Makes a copy of a template on request, such as an effect, and can remove it again after a while. It holds one at
// most.
#pragma once

#include "engine/scene/node.h"

namespace tidelark {

class TemplateInstantiator : public Component {
public:
    struct Events {
        Event<> onInstantiate, onDestroy;
    };

    Handle<Node> template_;
    /// Its own node, unless another is named.
    Handle<Node> target;
    /// Zero keeps the copy.
    float destroyAfterSeconds = 1;
    Events events;

    void InstantiateTemplate();
    void DestroyInstantiatedTemplate();

    void onCreate() override;
    void onDestroy() override;

private:
    Handle<Node> instantiatedTemplate;
};

} // namespace tidelark
