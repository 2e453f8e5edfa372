/*
 * Checks how the collections reuse and order their contents: rows of a data set, items of a pool,
 * a seeded shuffle and two queues. NumberRow is the row for the first two, with a number that
 * shows what was last written to it.
 */
#include "engine/describe/describe.h"
#include "tests/support/engine_test.h"
#include "ui_toolkit/collections/array_shuffler.h"
#include "ui_toolkit/collections/object_pooler.h"
#include "ui_toolkit/collections/optimized_scene_node_data_set.h"
#include "ui_toolkit/collections/queues.h"

namespace tidelark {

struct NumberRow : Component, IOptimizedSceneNode<int> {
    int number = -1;

    // Back to -1, which no test uses as data, so a row that was not filled again would stand out.
    void cleanup() override { number = -1; }
    void setData(const int& item) override { number = item; }
};
DESCRIBE(NumberRow, Component) {}

namespace {

class CollectionsTest : public EngineTest {
protected:
    Handle<Node> container = Node::create("Rows");
    Handle<Node> rowTemplate = Node::create("Row")->addComponent<NumberRow>()->node();
};

TEST_F(CollectionsTest, ADataSetKeepsEightSpareRowsAndTheOrderOfItsItems) {
    const auto rows = Node::create("Set")->addComponent<OptimizedSceneNodeDataSet<NumberRow, int>>();
    rows->container = container;
    rows->template_ = rowTemplate;
    // The parentheses make twelve zeros. Going down to three items leaves three rows in use and
    // eight spare, which gives the 11 children; the twelfth is destroyed.
    rows->setData(std::vector(12, 0));
    rows->setData({1, 2, 3});
    runFrames();
    EXPECT_EQ(container->childCount(), 11);

    // A row destroyed from outside must not be handed out again when the set grows to five.
    container->child(7)->destroyNow();
    rows->setData({5, 4, 3, 2, 1});
    std::vector<int> shown;
    for (const auto& row : container->getComponentsInChildren<NumberRow>()) shown.push_back(row->number);
    // The search finds the rows in use, in the order of the data, and none of the spares.
    EXPECT_EQ(shown, rows->data);
}

TEST_F(CollectionsTest, APoolHandsBackWhatCameInLast) {
    ObjectPooler<NumberRow> pool(rowTemplate);
    const auto first = pool.getItem(container), second = pool.getItem(container);
    pool.returnItem(second);
    pool.returnItem(first);
    EXPECT_EQ(pool.getItem(container), first);
    // A reused item goes last among its siblings, behind the returned one that still sits in the
    // container.
    EXPECT_EQ(first->node()->siblingIndex(), 1);
    pool.clearPoolAndDestroyItems();
    runFrames();
    EXPECT_FALSE(second);
}

TEST(ArrayShufflerTest, TheSeedDecidesTheOrder) {
    const std::vector letters{'a', 'b', 'c', 'd', 'e'};
    // The exact orders are pinned, so a change to how the seed is used fails here even if the
    // result is still a fair shuffle.
    EXPECT_EQ(ArrayShuffler(letters, 0).shuffle(), (std::vector{'a', 'c', 'b', 'd', 'e'}));
    EXPECT_EQ(ArrayShuffler(letters, 100007).shuffle(), (std::vector{'d', 'c', 'b', 'a', 'e'}));
    EXPECT_TRUE(ArrayShuffler(std::vector<char>(), -100001).shuffle().empty());
}

TEST(QueuesTest, OnlyTheSortableQueueCanBePeekedWhenEmpty) {
    SortableQueue<int> sortable;
    EXPECT_EQ(sortable.Peek(), 0);
    EXPECT_THROW(sortable.Dequeue(), InvalidOperation);
    for (const int number : {3, 1, 2, 1}) sortable.Enqueue(number);
    // Takes out one of the two equal entries: 3, 1, 2, 1 keeps a single 1.
    sortable.Remove(1);
    sortable.Sort();
    EXPECT_EQ(std::vector(sortable.begin(), sortable.end()), (std::vector{1, 2, 3}));

    SpecialQueue<int> special;
    EXPECT_THROW(special.Peek(), InvalidOperation);
    EXPECT_THROW(special.PeekLast(), InvalidOperation);
}

} // namespace
} // namespace tidelark
