/*
 * Checks signals, which keep a list of nodes with method names and call the matching methods in
 * the order of that list. Receivers append to the fixture's `heard`, so one string shows who was
 * called, how often and in which order. Further tests cover changes to the list during a call,
 * targets read from a template, the stricter adding while editing, and a scope that clears the
 * thread's synchronization context.
 */
#include "core_shelf/authoring_editor.h"
#include "core_shelf/signals.h"
#include "engine/describe/describe.h"
#include "tests/support/engine_test.h"
#include "tests/support/inline_template.h"

namespace tidelark {

struct SignalReceiver : Component {
    // Must be set before a signal reaches the receiver, because the methods write through it
    // unchecked.
    std::string* heard = nullptr;
    std::function<void()> whenPinged;

    void Ping() {
        *heard += node()->name;
        // Runs after the name is noted, so a hook that changes the signal cannot hide the call it
        // came from.
        if (whenPinged) whenPinged();
    }
    // Differs from Ping only in case, to show that removing "ping" leaves the "Ping" targets
    // alone.
    void ping() { *heard += "lower"; }
    void Take(int value) { *heard += node()->name + std::to_string(value); }
};

DESCRIBE(SignalReceiver, Component) {
    METHODS(Ping, ping, Take);
}

struct SignalHolder : Component {
    Tarsel::Signal onRung;
};

DESCRIBE(SignalHolder, Component) {
    FIELD(onRung);
}

namespace {

using Tarsel::Signal;

class SignalTest : public EngineTest {
protected:
    Handle<SignalReceiver> receiver(const std::string& name) {
        const auto made = Node::create(name)->addComponent<SignalReceiver>();
        made->heard = &heard;
        return made;
    }

    std::string pass(Signal& signal) {
        heard.clear();
        signal.Invoke();
        return heard;
    }

    std::string heard;
};

TEST_F(SignalTest, CallsEveryLiveTargetInOrderAndKeepsThoseOfDestroyedNodes) {
    Signal unmade;
    unmade.Invoke();
    EXPECT_FALSE(unmade.targets);

    auto signal = Signal::CreateVoid();
    const auto a = receiver("a"), b = receiver("b"), c = receiver("c");
    for (const auto& target : {c, a, b, a}) signal.AddTarget(target->node(), "Ping");
    EXPECT_EQ(pass(signal), "caba");

    b->node()->destroyNow();
    EXPECT_EQ(pass(signal), "caa");
    EXPECT_EQ(signal.targets->size(), 4);

    // An empty handle matches the target whose node is gone, so only b's entry leaves: four become
    // three.
    signal.RemoveTarget({});
    EXPECT_EQ(signal.targets->size(), 3);
    signal.RemoveTarget(a->node(), "ping");
    EXPECT_EQ(pass(signal), "caa") << "Names are matched in their own case";
    signal.RemoveTarget(a->node(), "Ping");
    EXPECT_EQ(pass(signal), "c") << "One call removes both targets of a node and method";
}

TEST_F(SignalTest, PassesItsArgumentToReceiversThatTakeOne) {
    auto signal = Signal::Create<int>();
    EXPECT_EQ(signal.argType, "int");
    signal.AddTarget(receiver("r")->node(), "Take");
    // This node has no such method. The signal passes it over, and only "r7" is heard.
    signal.AddTarget(receiver("s")->node(), "Missing");
    signal.Invoke(7);
    EXPECT_EQ(heard, "r7");
}

TEST_F(SignalTest, RemovalsDuringAnInvocationWaitUntilItHasFinishedWithTheList) {
    struct Case {
        const char* what;
        std::function<void(Signal&, const Handle<Node>& first, const Handle<Node>& later)> whileInvoking;
        const char* running;
        const char* next;
    };
    // In each case the first pass still reaches a, b and c, and the change shows in the second. An
    // added target waits too: "abc" first, then "abca".
    const Case cases[] = {
        {"a receiver removes its own target", [](Signal& s, auto& first, auto&) { s.RemoveTarget(first); }, "abc",
         "bc"},
        {"it removes a later target", [](Signal& s, auto&, auto& later) { s.RemoveTarget(later, "Ping"); }, "abc",
         "ab"},
        {"two removals match one target",
         [](Signal& s, auto&, auto& later) {
             s.RemoveTarget(later, "Ping");
             // Matches the same target again. The two waiting removals must take out c alone and
             // not a neighbour as well, which leaves "ab".
             s.RemoveTarget(later);
         },
         "abc", "ab"},
        {"it removes every target", [](Signal& s, auto&, auto&) { s.RemoveAllTargets(); }, "abc", ""},
        {"it adds a target", [](Signal& s, auto& first, auto&) { s.AddTarget(first, "Ping"); }, "abc", "abca"},
    };
    for (const auto& [what, whileInvoking, running, next] : cases) {
        auto signal = Signal::CreateVoid();
        const auto a = receiver("a"), b = receiver("b"), c = receiver("c");
        for (const auto& target : {a, b, c}) signal.AddTarget(target->node(), "Ping");
        // The hook would run again in the second pass and change the list once more, so it acts
        // only the first time.
        bool once = true;
        a->whenPinged = [&] {
            if (std::exchange(once, false)) whileInvoking(signal, a->node(), c->node());
        };
        EXPECT_EQ(pass(signal), running) << what;
        EXPECT_EQ(pass(signal), next) << what;
        for (const auto& target : {a, b, c}) target->node()->destroyNow();
    }
}

TEST_F(SignalTest, ATemplateStoresItsTargets) {
    const auto root = instantiateYaml(R"(
SignalHolder: {onRung: {targets: [{sceneNode: B, method: Take}, {sceneNode: A, method: Take}], argType: int}}
children: [{name: A, SignalReceiver: }, {name: B, SignalReceiver: }]
)");
    // The pointer is not a described field, so the template cannot fill it in.
    for (const auto& child : root->children()) child->getComponent<SignalReceiver>()->heard = &heard;
    root->getComponent<SignalHolder>()->onRung.Invoke(3);
    // B comes first because the order is that of the target list, not of the children.
    EXPECT_EQ(heard, "B3A3");
}

TEST_F(SignalTest, WhileEditingAddsOnlyTargetsThatHaveAFittingReceiver) {
    Tarsel::AuthoringEditor::running = true;
    auto signal = Signal::Create<int>();
    const auto node = receiver("r")->node();
    // Ping takes no argument and Missing does not exist, so only Take fits a signal of int.
    for (const char* method : {"Ping", "Take", "Missing"}) signal.AddTarget(node, method);
    // Put back before the assertion, which would leave the test early and keep the global flag on.
    Tarsel::AuthoringEditor::running = false;
    ASSERT_EQ(signal.targets->size(), 1);
    EXPECT_EQ(signal.targets->front().method, "Take");
}

struct RecordingContext : Tarsel::SynchronizationContext {
    void Post(std::function<void()> action) override { action(); }
};

TEST(NoSynchronizationContextScope, PutsBackWhatTheThreadHadBefore) {
    using Tarsel::SynchronizationContext;
    RecordingContext context;
    // The null case comes last, so the thread is not left pointing at the local context.
    for (SynchronizationContext* before :
         {static_cast<SynchronizationContext*>(&context), static_cast<SynchronizationContext*>(nullptr)}) {
        SynchronizationContext::SetSynchronizationContext(before);
        {
            // Needs a name: an unnamed scope would end with this statement, before the check
            // below.
            const auto scope = Tarsel::NoSynchronizationContextScope::Enter();
            EXPECT_EQ(SynchronizationContext::Current(), nullptr);
        }
        EXPECT_EQ(SynchronizationContext::Current(), before);
    }
}

} // namespace
} // namespace tidelark
