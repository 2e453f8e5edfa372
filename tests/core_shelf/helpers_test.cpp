/*
 * Exercises two kinds of state machine, half-open intervals, collection helpers and a binary heap.
 * The first machine calls handlers registered per key; the second asks a subclass for its next
 * state and keeps the current one in an owner object. The tests record handler calls in a log or
 * run tables of cases, so order and edge cases show up in the compared values. Heap contents are
 * checked by popping until nothing is left.
 */
#include "core_shelf/binary_heap.h"
#include "core_shelf/collections.h"
#include "core_shelf/fsm.h"
#include "core_shelf/interval.h"

#include <gmock/gmock.h>

#include <list>
#include <optional>

namespace tidelark {
namespace {

using testing::ElementsAre;

// State machines

struct Lamp {
    std::string log;
};

TEST(FSMObject, LeavesAndEntersOnEveryWriteAndIdlesInTheEmptyState) {
    Lamp lamp;
    Tarsel::FSMObject<Lamp*, int> machine;
    machine.Target = &lamp;
    const auto note = [](std::string text) { return [text](Lamp* target) { target->log += text; }; };
    // No state 5 has been added, so the machine stays in the empty state, whose key is the default
    // int.
    machine.State(5);
    EXPECT_EQ(machine.State(), 0) << "Before any state, a key is unknown";

    machine.AddState(1, note("+1 "), note("tick1 "), note("step1 "), note("-1 "));
    machine.AddState(2, note("+2 "));
    EXPECT_THROW(machine.AddState(2), InvalidArgument);
    machine.State(1);
    machine.Update();
    machine.FixedUpdate();
    // Writing the current state again is not a no-op: it runs the exit and the enter handler,
    // which gives the second "-1 +1" in the log.
    machine.State(1);
    machine.State(2);
    // An unknown key still leaves state 2, which becomes the previous state, and lands in the
    // empty state.
    machine.State(9);
    EXPECT_EQ(machine.State(), 0);
    EXPECT_EQ(machine.PrevState(), 2);
    // The empty state has no handlers, so these two calls add nothing to the log.
    machine.Update();
    machine.FixedUpdate();
    EXPECT_EQ(lamp.log, "+1 tick1 step1 -1 +1 -1 +2 ");

    machine.RemoveState(2);
    // Removing an unknown key is harmless, and a removed one can be added again.
    machine.RemoveState(7);
    EXPECT_NO_THROW(machine.AddState(2));
}

// Keeps the state on behalf of the machine. An empty optional means that no state has been entered
// yet.
struct Owner : FSM::Stateful<std::optional<int>> {
    std::optional<int> state;
    std::optional<int> getState() override { return state; }
    void setState(std::optional<int> value) override { state = value; }
};

/// Moves up by `step` until `last`, then reports work `busyRounds` times.
struct Counter : FSM::FSM<std::optional<int>, Owner> {
    // start() is called here and not in the base constructor, because virtual calls made there
    // would not reach the overrides below, and log would not exist yet.
    Counter(Owner& owner, int step, int last) : FSM(owner), step(step), last(last) { start(); }

    // A final state does not end process(): with last 0 and two busy rounds, updateState is still
    // called three times.
    bool isFinal(std::optional<int> state) override { return state == last; }
    std::optional<int> getInitialState() override { return 0; }
    void onEnter(std::optional<int> state) override { log += "+" + std::to_string(*state); }
    void onExit(std::optional<int> state) override { log += "-"; }
    // The first value says whether the step did anything, the second is the state to be in next.
    // Returning true with the same state reports work without a move.
    std::pair<bool, std::optional<int>> updateState(std::optional<int> state) override {
        ++updates;
        if (*state < last) return {true, *state + step};
        return {busyRounds-- > 0, state};
    }

    int step, last;
    int busyRounds = 0;
    int updates = 0;
    std::string log;
};

TEST(FSM, EntersTheInitialStateOnlyForAnOwnerWithoutOne) {
    Owner empty, set;
    set.state = 4;
    Counter fresh(empty, 1, 2), resumed(set, 1, 2);
    EXPECT_EQ(empty.state, 0);
    EXPECT_EQ(fresh.log, "+0");
    // An owner that already has a state is resumed as it is, without onEnter.
    EXPECT_EQ(resumed.log, "");

    empty.state.reset();
    // The step finds the owner without a state and enters the initial one again. There is nothing
    // to leave, so the log has no "-".
    EXPECT_TRUE(fresh.processStep());
    EXPECT_EQ(fresh.log, "+0+0");
}

TEST(FSM, ProcessRunsUntilAStepHasNothingToDoAtMostAHundredTimes) {
    struct Case {
        int step, last, busyRounds;
        bool changed;
        int state, updates;
    };
    // In the first case three steps lead from 0 to 3 and a fourth finds nothing to do, which makes
    // four updates. The last two cases would go on much longer and are cut off after 100 updates,
    // one while still climbing and one while never moving.
    const Case cases[] = {
        {1, 3, 0, true, 3, 4},        {1, 0, 0, false, 0, 1},     {1, 0, 2, true, 0, 3},
        {1, 1000, 0, true, 100, 100}, {0, 1, 1000, true, 0, 100},
    };
    for (const auto& [step, last, busyRounds, changed, state, updates] : cases) {
        Owner owner;
        Counter machine(owner, step, last);
        machine.busyRounds = busyRounds;
        EXPECT_EQ(machine.process(), changed) << last;
        EXPECT_EQ(owner.state, state) << last;
        EXPECT_EQ(machine.updates, updates) << last;
    }
}

TEST(FSM, AStepAnswersFalseOnlyWhenItStaysWithoutWork) {
    Owner owner;
    Counter machine(owner, 1, 1);
    EXPECT_TRUE(machine.processStep());
    // The old state is left before the new one is entered.
    EXPECT_EQ(machine.log, "+0-+1");
    machine.busyRounds = 1;
    // The machine stays in state 1, but its one busy round counts as work. The next step has none
    // left.
    EXPECT_TRUE(machine.processStep());
    EXPECT_FALSE(machine.processStep());
}

// Intervals

using Range = Tarsel::Interval<int>;

TEST(Interval, HoldsItsStartAndNotItsEnd) {
    struct Case {
        Range range;
        std::vector<int> inside, outside;
        std::pair<int, int> clamped; // Of -7 and 9.
        const char* text;
    };
    // Clamping may return the end although the end itself is outside: 9 becomes 5 in [1, 5]. The
    // reversed range holds nothing, and since a value is first raised to the start and then
    // lowered to the end, both samples end at 1.
    const Case cases[] = {
        {Range::Create(1, 5), {1, 4}, {0, 5}, {1, 5}, "[1, 5]"},
        {Range::CreateLowerBound(3), {3, 1000}, {2}, {3, 9}, "[3, +Inf]"},
        {Range::CreateUpperBound(2), {-1000, 1}, {2}, {-7, 2}, "[-Inf, 2]"},
        {Range::CreateNoBounds(), {-1000, 0, 1000}, {}, {-7, 9}, "[-Inf, +Inf]"},
        {Range::Create(5, 1), {}, {0, 1, 3, 5, 6}, {1, 1}, "[5, 1]"},
    };
    for (const auto& [range, inside, outside, clamped, text] : cases) {
        for (const int value : inside) EXPECT_TRUE(range.IsInRange(value)) << text << " " << value;
        for (const int value : outside) EXPECT_FALSE(range.IsInRange(value)) << text << " " << value;
        EXPECT_EQ(std::pair(range.Clamp(-7), range.Clamp(9)), clamped) << text;
        EXPECT_EQ(range.ToString(), text);
    }
    // A bound that is set but holds an empty value prints as nothing, unlike a missing bound,
    // which prints as infinity.
    EXPECT_EQ((Tarsel::Interval<std::optional<int>>::CreateLowerBound(std::nullopt).ToString()), "[, +Inf]");
}

TEST(Interval, MergesRangesThatOverlapAtTheirEndpoints) {
    struct Case {
        Range first, second;
        std::optional<Range> merged;
    };
    // Ranges that merely touch may merge: 1 to 3 and 3 to 5 leave no gap, because the second holds
    // the 3 that the first leaves out. With 1 to 3 and 4 to 6 the 3 would belong to neither, so
    // they stay apart.
    const Case cases[] = {
        {Range::Create(1, 5), Range::Create(4, 9), Range::Create(1, 9)},
        {Range::CreateLowerBound(2), Range::Create(0, 3), Range::CreateLowerBound(0)},
        {Range::Create(1, 3), Range::Create(3, 5), Range::Create(1, 5)},
        {Range::Create(1, 3), Range::Create(4, 6), std::nullopt},
        {Range::CreateNoBounds(), Range::Create(1, 5), Range::CreateNoBounds()},
        {Range::CreateNoBounds(), Range::CreateNoBounds(), Range::CreateNoBounds()},
        {Range::CreateUpperBound(3), Range::CreateUpperBound(3), Range::CreateUpperBound(3)},
        {Range::CreateUpperBound(3), Range::CreateUpperBound(8), Range::CreateUpperBound(8)},
        {Range::CreateUpperBound(3), Range::CreateLowerBound(3), Range::CreateNoBounds()},
        {Range::CreateUpperBound(3), Range::CreateLowerBound(4), std::nullopt},
    };
    for (const auto& [first, second, merged] : cases) {
        const std::string what = first.ToString() + " " + second.ToString();
        EXPECT_EQ(first.Overlaps(second), bool(merged)) << what;
        EXPECT_EQ(second.Overlaps(first), bool(merged)) << what;
        if (!merged) {
            // Written out by hand because the message is checked as well as the type. Reaching the
            // line after Merge is itself a failure.
            try {
                Range::Merge(first, second);
                ADD_FAILURE() << what;
            } catch (const InvalidArgument& failure) {
                EXPECT_STREQ(failure.what(), "Interval ranges do not overlap.");
            }
            continue;
        }
        const Range result = Range::Merge(first, second);
        EXPECT_EQ(result.ToString(), merged->ToString()) << what;
        EXPECT_EQ(std::tie(result.HasStart, result.HasEnd), std::tie(merged->HasStart, merged->HasEnd)) << what;
    }
}

// Collections

TEST(Collections, TellsMissingAndEmptyCollectionsApart) {
    const std::vector<int> empty, one{1};
    // The type is spelled out because it cannot be deduced from nullptr.
    EXPECT_TRUE(Tarsel::CollectionExtensions::IsNullOrEmpty<std::vector<int>>(nullptr));
    EXPECT_TRUE(Tarsel::CollectionExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(Tarsel::CollectionExtensions::IsNullOrEmpty(&one));
}

TEST(Collections, ShufflesTheSameWayFromTheSameSeed) {
    std::vector<int> array(50), again;
    std::iota(array.begin(), array.end(), 0);
    std::list<int> collection(array.begin(), array.end());
    again = array;
    // Equal seeds give equal draws, so the array and the list must end in the same order.
    Random first(7), second(7);
    Tarsel::Collections::Shuffle(array, first);
    Tarsel::Collections::Shuffle(collection, second);
    EXPECT_EQ(std::vector(collection.begin(), collection.end()), array);
    EXPECT_NE(array, again);
    std::ranges::sort(array);
    EXPECT_EQ(array, again) << "Nothing is lost or repeated";

    std::vector<int> empty;
    std::list<int> emptyList;
    // Empty collections must also be accepted without a generator being passed.
    Tarsel::Collections::Shuffle(empty);
    Tarsel::Collections::Shuffle(emptyList);
    EXPECT_TRUE(empty.empty() && emptyList.empty());
}

TEST(Collections, PairsAndResults) {
    const Tarsel::Tuple<int, std::string> pair(1, "one");
    EXPECT_EQ(pair.First, 1);
    EXPECT_EQ(pair.Second, "one");
    const auto failed = Tarsel::OperationResult<int>::FailedOperationResult();
    EXPECT_FALSE(failed->Success);
    EXPECT_EQ(failed->Result, 0);
    // Each call makes a new object, so two failures are never the same one.
    EXPECT_NE(failed, Tarsel::OperationResult<int>::FailedOperationResult());
}

// Binary heap

template <class T>
std::vector<T> drain(Tarsel::BinaryHeap<T>& heap) {
    // Leaves the heap empty, so anything else about it has to be checked beforehand.
    std::vector<T> out;
    while (heap.Count() > 0) out.push_back(heap.Pop());
    return out;
}

TEST(BinaryHeap, PopsTheLeastFirstAndGrowsByDoubling) {
    Tarsel::BinaryHeap<int> heap;
    std::vector<int> capacities;
    for (const int value : {5, 3, 8, 1, 3}) {
        heap.Push(value);
        capacities.push_back(heap.Capacity());
    }
    // The capacity starts at 1 and doubles when a push finds the array full: the third element
    // takes it from 2 to 4, the fifth from 4 to 8.
    EXPECT_THAT(capacities, ElementsAre(1, 2, 4, 4, 8));
    EXPECT_EQ(heap[0], 1);
    EXPECT_THAT(drain(heap), ElementsAre(1, 3, 3, 5, 8));
    EXPECT_THROW(heap.Pop(), InvalidOperation);
    EXPECT_THROW(heap.Peek(), InvalidOperation);
    // Doubling a capacity of zero would never make room.
    EXPECT_THROW(Tarsel::BinaryHeap<int>(0), InvalidArgument);
}

TEST(BinaryHeap, DirectEditsAreOrderedByTheNextRead) {
    struct Case {
        const char* what;
        std::function<void(Tarsel::BinaryHeap<int>&)> edit;
        int least;
        std::vector<int> drained;
    };
    // Insert takes the element first and then the index, while Set takes the index first. So the
    // first edit puts 0 at index 2, and the second overwrites the 8 at index 3 with -1.
    const Case cases[] = {
        {"insert", [](auto& heap) { heap.Insert(0, 2); }, 0, {0, 2, 4, 6, 8}},
        {"write", [](auto& heap) { heap.Set(3, -1); }, -1, {-1, 2, 4, 6}},
        {"remove the root", [](auto& heap) { heap.RemoveAt(0); }, 4, {4, 6, 8}},
        {"remove the last", [](auto& heap) { heap.RemoveAt(3); }, 2, {2, 4, 6}},
    };
    for (const auto& [what, edit, least, drained] : cases) {
        // Four elements fill the array, so the insert case also has to make it grow.
        Tarsel::BinaryHeap<int> heap(4);
        for (const int value : {2, 4, 6, 8}) heap.Push(value);
        edit(heap);
        EXPECT_EQ(heap.Peek(), least) << what;
        EXPECT_EQ(drain(heap), drained) << what;
    }
}

TEST(BinaryHeap, EditsOutsideTheArrayFail) {
    Tarsel::BinaryHeap<int> heap(2);
    heap.Push(1);
    EXPECT_THROW(heap.Set(2, 0), InvalidArgument);
    EXPECT_THROW(heap.Set(-1, 0), InvalidArgument);
    EXPECT_THROW(heap.RemoveAt(5), InvalidArgument);
    EXPECT_THROW(heap.Insert(0, 9), InvalidArgument);
    EXPECT_EQ(heap.Count(), 1);
    heap.RemoveAt(0);
    // On an empty heap the state is at fault and not the index, hence the other exception type.
    EXPECT_THROW(heap.RemoveAt(0), InvalidOperation);
    EXPECT_EQ(heap.Count(), 0);
}

TEST(BinaryHeap, InsertsOnlyUpToTheLastElement) {
    Tarsel::BinaryHeap<int> heap(8);
    heap.Push(5);
    // Inside the array but past the last element, the element would be lost and a stale slot counted.
    EXPECT_THROW(heap.Insert(1, 3), InvalidArgument);
    EXPECT_EQ(heap.Count(), 1);
    // Index 1 equals the count, the furthest place allowed, and amounts to appending.
    heap.Insert(7, 1);
    heap.Insert(3, 0);
    EXPECT_EQ(drain(heap), (std::vector<int>{3, 5, 7}));
}

TEST(BinaryHeap, OrdersByItsComparer) {
    // A negative result puts the first argument nearer the top, so b - a turns the heap round and
    // the greatest comes out first.
    Tarsel::BinaryHeap<int, std::function<int(int, int)>> heap(1, [](int a, int b) { return b - a; });
    for (const int value : {5, 3, 8, 1}) heap.Push(value);
    std::vector<int> out;
    while (heap.Count() > 0) out.push_back(heap.Pop());
    EXPECT_THAT(out, ElementsAre(8, 5, 3, 1));
}

} // namespace
} // namespace tidelark
