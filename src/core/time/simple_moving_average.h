// The average of the latest few samples.
#pragma once

#include <deque>

namespace tidelark {

class SimpleMovingAverage {
public:
    explicit SimpleMovingAverage(int numSamples);

    void addSample(float value);
    void clearSamples();
    /// Zero while there is no sample.
    float average() const { return _average; }
    int Count() const { return int(samples.size()); }

private:
    int maxSamples;
    std::deque<float> samples;
    float total = 0;
    float _average = 0;
};

} // namespace tidelark
