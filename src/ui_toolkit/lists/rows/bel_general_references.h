// Names some nodes of a row or panel, so that code can find them by key.
#pragma once

#include "engine/scene/node.h"

namespace tidelark {

struct BelGeneralReferenceItem {
    std::string key;
    Handle<Node> transform;
};

class BelGeneralReferences : public Component {
public:
    std::vector<BelGeneralReferenceItem> references;

    /// An unknown key is logged, and gives an empty handle.
    template <class T>
    Handle<T> GetComponentWithKey(std::string_view key) const {
        const Handle<Node> found = nodeWithKey(key);
        return found ? found->getComponent<T>() : nullptr;
    }

private:
    Handle<Node> nodeWithKey(std::string_view key) const;
};

} // namespace tidelark
