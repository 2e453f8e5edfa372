// Where time comes from: the machine's clocks in the game, a clock moved by hand in tests and journeys.
#pragma once

#include <atomic>
#include <cstdint>

namespace tidelark {

/// Safe to read on any thread.
class Clock {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    virtual ~Clock() = default;
    /// Seconds since the clock was made. Never goes back.
    virtual double monotonicSeconds() const = 0;
    /// Ticks of 100 ns since 1970-01-01T00:00:00Z.
    virtual std::int64_t utcTicks() const = 0;
};

class RealClock final : public Clock {
public:
    RealClock();
    double monotonicSeconds() const override;
    std::int64_t utcTicks() const override;

private:
    double _start;
};

class ManualClock final : public Clock {
public:
    /// Monday 2025-06-02T12:00:00Z.
    static constexpr std::int64_t DEFAULT_START = 1'748'865'600 * TICKS_PER_SECOND;

    explicit ManualClock(std::int64_t utcTicks = DEFAULT_START) : _utcAtStart(utcTicks) {}
    double monotonicSeconds() const override { return _elapsed; }
    std::int64_t utcTicks() const override;

    void advance(double seconds) { _elapsed += seconds; }
    /// Sets the date as a user would: monotonic time stays where it is.
    void setUtcTicks(std::int64_t ticks) { _utcAtStart += ticks - utcTicks(); }

private:
    std::atomic<double> _elapsed = 0;
    std::atomic<std::int64_t> _utcAtStart;
};

} // namespace tidelark
