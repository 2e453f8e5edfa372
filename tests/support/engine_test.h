// The base fixture of tests that need a running engine. An error that is reported and not taken fails the test.
#pragma once

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

namespace tidelark {

class EngineTest : public testing::Test {
protected:
    ~EngineTest() override;

    void runFrames(int count = 1);
    void runSeconds(double seconds);
    /// Runs frames until `condition` holds; false when `seconds` pass first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double seconds = 10);
    /// Runs frames until the promise settles, and gives its result.
    template <class T>
    T await(const Promise<T>& promise, double seconds = 10) {
        EXPECT_TRUE(runUntil([&] { return !promise.isPending(); }, seconds)) << "The promise never settled";
        return promise.result();
    }
    /// Called before each frame, for a fixture that has a clock to advance.
    virtual void beforeFrame(double seconds) {}

    std::vector<Error> takeErrors() { return std::exchange(_errors, {}); }

private:
    std::vector<Error> _errors;
    ErrorObserver _observer{[this](const Error& error, ErrorSource) { _errors.push_back(error); }};

protected:
    /// A fixture whose own members must outlive the scenes resets this in its destructor.
    std::optional<Runtime> runtime{std::in_place};
};

} // namespace tidelark
