// The fixture for toolkit components that are set up by a template and raise events.
#pragma once

#include "engine/describe/describe.h"
#include "tests/core/core_test.h"
#include "tests/support/inline_template.h"

namespace tidelark {

/// Wire an event to `root.note(x)` to see that it was raised.
struct Notebook : Component {
    std::string notes;
    void note(const std::string& text) { notes += text; }
};

class WiredTest : public CoreTest {
protected:
    /// Instantiates the template, with a Notebook on its root, and gives its T.
    template <class T>
    Handle<T> make(const std::string& yaml) {
        root = build(yaml);
        return root->getComponentInChildren<T>(Include::Inactive);
    }
    std::string takeNotes() const { return std::exchange(root->getComponent<Notebook>()->notes, {}); }
    Handle<Node> child(std::string_view name) const { return root->findDescendant(name); }

    Handle<Node> root;

private:
    static Handle<Node> build(const std::string& yaml);
};

} // namespace tidelark
