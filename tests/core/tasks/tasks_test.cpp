/*
 * Checks when waits and background work settle, how their errors reach the one who awaits them,
 * and what becomes of work once the managers are gone.
 */
#include "core/codec/zip_utils.h"
#include "core/tasks/auto_promise_timer.h"
#include "core/tasks/await_task_manager.h"
#include "core/tasks/task_manager.h"
#include "tests/core/core_test.h"

namespace tidelark {
namespace {

using TasksTest = CoreTest;

TEST_F(TasksTest, ATimerWaitNeverSettlesInsideTheCallOrAfterACancel) {
    const auto timer = AutoPromiseTimer::instance();
    const auto immediate = timer->WaitUntil(noOwner, [] { return true; });
    const auto second = timer->WaitFor(1);
    const auto cancelled = timer->WaitFor(1);
    runFrames();
    // The condition held from the start, yet the promise is still pending after a frame, so a
    // caller can attach to it before it settles.
    EXPECT_TRUE(immediate.isPending());
    EXPECT_TRUE(timer->Cancel(cancelled));
    runSeconds(0.9);
    EXPECT_TRUE(immediate.isResolved() && second.isPending());
    runSeconds(0.2);
    // A cancelled wait stays pending for good: it neither resolves nor fails.
    EXPECT_TRUE(second.isResolved() && cancelled.isPending());
    EXPECT_FALSE(timer->Cancel(second));
}

TEST_F(TasksTest, WorkThatThrowsReachesWhoeverWaits) {
    EXPECT_THROW(await(AwaitTaskManager::SubmitTask([]() -> int { throw IoError("no"); })), IoError);
    EXPECT_THROW(await(ZipUtils::decodeStringToBytesAsync("not base64!")), NonFatalException);
    EXPECT_EQ(await(ZipUtils::unzipBytesToStringAsync(ZipUtils::zipStringToBytes("szczupak, щука"))), "szczupak, щука");
}

TEST_F(TasksTest, WithoutTheManagersWorkIsDropped) {
    const auto underWay = TaskManager::instance()->submitTask([] { return 1; });
    StartupManager::instance()->node()->destroyNow();
    // With no manager to run it, the work is skipped and the result is at once the default value,
    // 0 instead of 1.
    EXPECT_EQ(AwaitTaskManager::SubmitTask([] { return 1; }).result(), 0);
    runFrames(2);
    EXPECT_TRUE(underWay.isPending());
}

} // namespace
} // namespace tidelark
