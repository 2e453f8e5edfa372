/*
 * Registers the notebook and its method so that templates can refer to them, and builds the trees
 * for the fixture.
 */
#include "tests/ui_toolkit/wired_test.h"

#include "ui_toolkit/delays/delayed_action_dispatcher.h"

namespace tidelark {

DESCRIBE(Notebook, Component) {
    METHOD(note);
}

Handle<Node> WiredTest::build(const std::string& yaml) {
    // A test may build several templates; a dispatcher that is still alive is used again.
    if (DelayedActionDispatcher::instanceInvalid()) Node::create("Dispatcher")->addComponent<DelayedActionDispatcher>();
    return instantiateYaml("Notebook:\n" + yaml);
}

} // namespace tidelark
