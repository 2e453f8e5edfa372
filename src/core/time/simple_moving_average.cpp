/*
 * Keeps a running total beside a queue of samples, so a new average needs no pass over the whole
 * window.
 */
#include "core/time/simple_moving_average.h"

#include "platform/errors.h"

namespace tidelark {

SimpleMovingAverage::SimpleMovingAverage(int numSamples) : maxSamples(numSamples) {
    if (numSamples < 1) throw InvalidArgument("numSamples can't be negative or 0.");
}

void SimpleMovingAverage::addSample(float value) {
    // With room for 3, adding 4 to 1, 2 and 3 first drops the 1: the total is 9, the average 3.
    if (Count() == maxSamples) {
        total -= samples.front();
        samples.pop_front();
    }
    samples.push_back(value);
    total += value;
    _average = total / float(Count());
}

void SimpleMovingAverage::clearSamples() {
    samples.clear();
    total = _average = 0;
}

} // namespace tidelark
