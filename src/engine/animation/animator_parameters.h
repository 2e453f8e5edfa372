// The named values that steer an animator, and the conditions on them.
#pragma once

#include "engine/animation/animation_id.h"

#include <vector>

namespace tidelark {

enum class ParameterType { Bool, Int, Float, Trigger };

/// One test, such as "hook", "!isReeling" or "variant == 2".
struct ParameterCondition {
    enum class Comparison { Equal, NotEqual, Less, Greater };

    AnimationId parameter;
    Comparison comparison = Comparison::NotEqual;
    double operand = 0;

    /// Tests joined by "&&". Throws InvalidArgument on anything else.
    static std::vector<ParameterCondition> parseAll(std::string_view text);
};

/// An unknown parameter reads as zero, and writing it does nothing.
class AnimatorParameters {
public:
    void declare(AnimationId id, ParameterType type, double value);
    bool has(AnimationId id) const { return indexOf(id) < _entries.size(); }
    double get(AnimationId id) const { return has(id) ? _entries[indexOf(id)].value : 0; }
    void set(AnimationId id, double value);
    /// Takes over the values that both have, except triggers.
    void inherit(const AnimatorParameters& other);

    /// When all hold, clears the triggers among them.
    bool tryConsume(const std::vector<ParameterCondition>& conditions);

private:
    struct Entry {
        AnimationId id;
        ParameterType type;
        double value;
    };

    std::size_t indexOf(AnimationId id) const;
    bool holds(const ParameterCondition& condition) const;

    std::vector<Entry> _entries;
};

} // namespace tidelark
