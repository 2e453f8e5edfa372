#include "server/support/queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <random>
#include <string>

namespace tidelark::server {
namespace {

TEST(QueueTest, KeepsTheOrderOfADequeThroughGrowingMovingDownAndEmptying) {
    std::mt19937 random(7);
    Queue<std::string> queue;
    std::deque<std::string> expected;
    int next = 0;
    // Runs of pushes and pops of every length, so that the head passes the middle at every size the queue grows to.
    for (int run = 0; run < 400; ++run) {
        const auto pushes = random() % 40, pops = random() % 40;
        for (unsigned i = 0; i < pushes; ++i) {
            // Long enough to live on the heap, so that a moved-from string left in place shows.
            auto text = std::to_string(next++) + std::string(20, '.');
            queue.push_back(text);
            expected.push_back(std::move(text));
            ASSERT_EQ(queue.back(), expected.back());
        }
        for (unsigned i = 0; i < pops && !expected.empty(); ++i) {
            ASSERT_EQ(queue.front(), expected.front());
            queue.pop_front();
            expected.pop_front();
        }
        ASSERT_EQ(queue.size(), expected.size());
        ASSERT_EQ(queue.empty(), expected.empty());
        ASSERT_TRUE(std::equal(queue.begin(), queue.end(), expected.begin(), expected.end())) << "run " << run;
    }
}

// A session's queue may keep an answer of thousands of rows: it goes when it is popped, not once the queue empties.
TEST(QueueTest, LetsGoOfWhatAnItemHoldsAsItIsPopped) {
    const auto held = std::make_shared<int>(0);
    Queue<std::shared_ptr<int>> queue;
    for (int i = 0; i < 5; ++i) queue.push_back(held);
    queue.pop_front();
    queue.pop_front();
    EXPECT_EQ(held.use_count(), 4);
    while (!queue.empty()) queue.pop_front();
    EXPECT_EQ(held.use_count(), 1);
}

} // namespace
} // namespace tidelark::server
