// A half-open range over any three-way comparable value, with each end optional: [Start, End).
#pragma once

#include "platform/errors.h"

#include <fmt/format.h>

#include <compare>
#include <string>

namespace tidelark::Tarsel {

template <class T>
    requires std::three_way_comparable<T>
struct Interval {
    T Start{};
    T End{};
    bool HasStart = false;
    bool HasEnd = false;

    static Interval Create(T start, T end) { return CreateInternal(std::move(start), true, std::move(end), true); }
    static Interval CreateLowerBound(T start) { return CreateInternal(std::move(start), true, T{}, false); }
    static Interval CreateUpperBound(T end) { return CreateInternal(T{}, false, std::move(end), true); }
    static Interval CreateNoBounds() { return CreateInternal(T{}, false, T{}, false); }

    /// Start is in the range, End is not. Nothing checks that Start lies below End.
    bool IsInRange(const T& item) const {
        return (!HasStart || !(compare(item, Start) < 0)) && (!HasEnd || compare(item, End) < 0);
    }

    /// By the endpoints, so touching ranges such as [1, 3) and [3, 5) overlap. Two ranges that are both unbounded
    /// below always share values, though neither has a start to test.
    bool Overlaps(const Interval& other) const {
        if (HasStart && other.IsInRange(Start)) return true;
        if (HasEnd && other.IsInRange(End)) return true;
        if (other.HasStart && IsInRange(other.Start)) return true;
        if (other.HasEnd && IsInRange(other.End)) return true;
        return !HasStart && !other.HasStart;
    }

    /// Throws InvalidArgument for ranges that do not overlap.
    static Interval Merge(const Interval& int1, const Interval& int2) {
        if (!int1.Overlaps(int2)) throw InvalidArgument("Interval ranges do not overlap.");
        const bool hasStart = int1.HasStart && int2.HasStart;
        const bool hasEnd = int1.HasEnd && int2.HasEnd;
        T start = !hasStart ? T{} : compare(int1.Start, int2.Start) < 0 ? int1.Start : int2.Start;
        T end = !hasEnd ? T{} : compare(int1.End, int2.End) <= 0 ? int2.End : int1.End;
        return CreateInternal(std::move(start), hasStart, std::move(end), hasEnd);
    }

    /// May give End itself, which lies outside.
    T Clamp(T value) const {
        if (HasStart && compare(value, Start) < 0) value = Start;
        if (HasEnd && compare(value, End) > 0) value = End;
        return value;
    }

    /// "[1, 5]", "[2, +Inf]", "[-Inf, +Inf]".
    std::string ToString() const {
        return (HasStart ? "[" + textOf(Start) + ", " : std::string("[-Inf, ")) +
               (HasEnd ? textOf(End) + "]" : std::string("+Inf]"));
    }

private:
    static Interval CreateInternal(T start, bool hasStart, T end, bool hasEnd) {
        return {std::move(start), std::move(end), hasStart, hasEnd};
    }

    static auto compare(const T& value, const T& bound) { return value <=> bound; }

    /// An empty pointer or optional prints as nothing.
    static std::string textOf(const T& value) {
        if constexpr (std::is_pointer_v<T> || requires { value.has_value(); })
            return value ? fmt::to_string(*value) : "";
        else return fmt::to_string(value);
    }
};

} // namespace tidelark::Tarsel
