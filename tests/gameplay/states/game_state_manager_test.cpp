/*
 * Checks the order in which the state machine announces, exits, enters and unloads states, and
 * what it does when an entry is overtaken, fails or is cancelled. Two noting states write their
 * steps to one shared list, to which the tests add marks for the events they hear. Taking the list
 * also empties it, so each comparison covers only what happened since the last one.
 */
#include "tests/gameplay/gameplay_test.h"

namespace tidelark {
namespace {

using Steps = std::vector<std::string>;

struct NotingState : GameState {
    static inline Steps steps;
    std::string name;
    // Resolved by default, so entry passes straight through. A test that puts a pending or
    // rejected promise here holds or fails the entry before "enter" is noted.
    Promise<> gate = Promise<>::resolved();

    void Unload() override { steps.push_back("unload " + name); }
    Task<> OnEnterStateAsync() override {
        co_await GameState::OnEnterStateAsync();
        co_await gate;
    }
    void OnEnterState() override {
        GameState::OnEnterState();
        steps.push_back("enter " + name);
    }
    void OnExitState() override {
        GameState::OnExitState();
        steps.push_back("exit " + name);
    }
};

class GameStateManagerTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        (a = machine()->CreateGameState<NotingState>())->name = "a";
        (b = machine()->CreateGameState<NotingState>())->name = "b";
        GameState::doneEvent.connect(machine(), [] { NotingState::steps.push_back("done"); });
        // The list is static and outlives a test, so leftovers are dropped here.
        takeSteps();
    }
    static Steps takeSteps() { return std::exchange(NotingState::steps, {}); }

    Handle<NotingState> a, b;
};

TEST_F(GameStateManagerTest, AnnouncesASwitchWhileTheOldStateIsStillCurrent) {
    EXPECT_FALSE(a->isValid());
    machine()->SetGameState(a);
    GameStateManager::OnGameStateChanged.connect(machine(), [this](const auto& from, const auto& to) {
        EXPECT_TRUE(from == a && to == b && a->isValid() && machine()->getCurrentState() == a);
        NotingState::steps.push_back("changed");
    });
    // The handler checks that a is still valid and current, which is why "changed" comes before
    // "exit a".
    machine()->SetGameState(b);

    EXPECT_EQ(takeSteps(), (Steps{"enter a", "changed", "exit a", "enter b"}));
    EXPECT_TRUE(machine()->getPreviousState() == a && a->isInvalid() && b->isValid());
}

TEST_F(GameStateManagerTest, DoneIsHeardOncePerEntry) {
    machine()->SetGameState(a);
    a->RaiseDoneEvent();
    a->RaiseDoneEvent();
    // Setting the current state again exits and enters it, which lets it raise done once more.
    machine()->SetGameState(a);
    a->RaiseDoneEvent();
    EXPECT_EQ(takeSteps(), (Steps{"enter a", "done", "exit a", "enter a", "done"}));

    machine()->SetGameState(a);
    machine()->SetGameState(b);
    takeSteps();
    // Cancelling returns the cancelled state and notes no exit. Afterwards neither state's done is
    // heard, and both current and previous are empty.
    EXPECT_TRUE(machine()->cancelCurrentGameState() == b);
    a->RaiseDoneEvent();
    b->RaiseDoneEvent();
    EXPECT_EQ(takeSteps(), Steps{});
    EXPECT_TRUE(b->cancelled && !machine()->getCurrentState() && !machine()->getPreviousState());
}

TEST_F(GameStateManagerTest, AnEntryThatIsOvertakenOrFailsGoesNoFurther) {
    // An empty promise is pending, so a is still entering when b takes over. It is exited all the
    // same, and opening the gate later adds no "enter a".
    a->gate = {};
    machine()->SetGameState(a);
    machine()->SetGameState(b);
    a->gate.resolve();
    EXPECT_EQ(takeSteps(), (Steps{"exit a", "enter b"}));
    EXPECT_TRUE(a->isInvalid());

    a->gate = Promise<>::rejected(Exception("no entry"));
    machine()->SetGameState(a);
    runFrames();
    EXPECT_EQ(takeSteps(), Steps{"exit b"});
    // A failed entry leaves a as the current state, with its error reported once.
    EXPECT_TRUE(machine()->getCurrentState() == a);
    EXPECT_EQ(takeErrors().size(), 1u);
}

// Only b was entered, so only b is exited, but both are unloaded, in the order of their creation.
// The handles are empty afterwards.
TEST_F(GameStateManagerTest, ResetExitsBeforeItUnloads) {
    machine()->SetGameState(b);
    machine()->Reset();
    runFrames();
    EXPECT_EQ(takeSteps(), (Steps{"enter b", "exit b", "unload a", "unload b"}));
    EXPECT_TRUE(!a && !b && machine()->getGameStates().empty());
}

} // namespace
} // namespace tidelark
