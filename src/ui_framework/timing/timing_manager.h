// The stopwatch that times a boot in named splits, from the first scene to the first fishing screen.
#pragma once

#include "connection/commands/client_command.h"
#include "engine/object/object.h"

#include <optional>
#include <string>
#include <vector>

namespace tidelark {

class TimingManager {
public:
    struct SplitResult {
        std::string what;
        /// Since the start, and since the split before.
        std::int64_t miliseconds = 0;
        std::int64_t split = 0;
    };

    struct TimingResults {
        std::string device;
        std::string os;
        std::vector<SplitResult> results;
    };

    struct ClientTimingInfoCommand : NonTransactionCommand {
        struct Params {
            TimingResults results;
        };
    };

    static void reset();
    // These do nothing once it has been stopped. Paused time is not counted.
    static void split(std::string where);
    static void pause();
    static void resume();
    static std::optional<TimingResults> stop(std::string where);
    /// Stops it, and sends what it recorded to the server.
    static void dump();

    TimingManager();

private:
    void record(std::string what);
    void stopWatch();

    static inline thread_local Ref<TimingManager> instance;
    /// The latest one, kept for the report.
    static inline thread_local Ref<TimingManager> dumpMe;

    TimingResults results;
    std::optional<double> _runningSince;
    double _secondsBefore = 0;
    std::int64_t lastSplitMS = 0;
};

} // namespace tidelark
