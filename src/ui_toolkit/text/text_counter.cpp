/*
 * Each frame adds its time to t, which stops at 1, and shows that share of the target: at t = 0.25
 * an amount of 200 reads 50.
 */
#include "ui_toolkit/text/text_counter.h"

#include "engine/describe/describe.h"
#include "engine/runtime/frame_time.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"

namespace tidelark {

DESCRIBE(TextCounter, Component) {
    FIELD(field);
    METHODS(setPrefix, setSuffix);
    METHOD_AS("setAmount", [](TextCounter& counter, int amount) { counter.setAmount(amount); });
}

TextCounter& TextCounter::setAmount(int amount, bool instant) {
    targetAmount = amount;
    if (instant) t = 1;
    return *this;
}

TextCounter& TextCounter::setPrefix(std::string text) {
    prefix = std::move(text);
    return *this;
}

TextCounter& TextCounter::setSuffix(std::string text) {
    suffix = std::move(text);
    return *this;
}

void TextCounter::onUpdate() {
    if (targetAmount == -1 || targetAmount == currentAmount) return;
    t = std::min(t + Time::deltaTime(), 1.0f);
    // The double keeps large amounts exact, where a float product could round beyond 2^24.
    const int shown = int(double(t) * targetAmount);
    // currentAmount starts at -1, so a target of zero is written too.
    if (std::exchange(currentAmount, shown) != shown) field->setText(prefix + formatNumber(shown, "N0") + suffix);
}

} // namespace tidelark
