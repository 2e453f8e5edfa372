// A min-heap over an array, ordered by a comparer. Direct edits of the array only mark it unordered; the next push,
// pop or peek puts it back in order.
#pragma once

#include "platform/errors.h"

#include <fmt/format.h>

#include <compare>
#include <functional>
#include <vector>

namespace tidelark::Tarsel {

/// A comparer answers below, at or above zero, as `<=>` does.
template <class T, class Comparer = std::compare_three_way>
class BinaryHeap {
public:
    /// Throws InvalidArgument for a capacity below 1.
    explicit BinaryHeap(int capacity = 1, Comparer comparer = {}) : comparer(std::move(comparer)) {
        if (capacity < 1) throw InvalidArgument("A heap holds at least one element");
        array.resize(size_t(capacity));
    }

    int Count() const { return count; }
    int Capacity() const { return int(array.size()); }

    /// Positions are checked against the capacity only, as for the writes below.
    const T& operator[](int index) const { return array[checked(index)]; }
    /// Marks the heap unordered.
    void Set(int index, T value) {
        array[checked(index)] = std::move(value);
        forceHeapify = true;
    }

    void Push(T element) {
        Heapify();
        growIfFull();
        array[size_t(count)] = std::move(element);
        ++count;
        CascadeUp();
    }

    /// A least element. Throws InvalidOperation when empty.
    T Pop() {
        Heapify();
        requireElement();
        T taken = std::move(array[0]);
        --count;
        if (count > 0) array[0] = std::move(array[size_t(count)]);
        CascadeDown();
        return taken;
    }

    /// Throws InvalidOperation when empty.
    const T& Peek() {
        Heapify();
        requireElement();
        return array[0];
    }

    /// Shifts the elements from `index` on one place up. Marks the heap unordered. Throws InvalidArgument for a
    /// position past the last element, where the element would lie outside the heap and a stale slot inside it.
    void Insert(T element, int index) {
        if (index < 0 || index > count)
            throw InvalidArgument(fmt::format("Position {} lies outside a heap of {} elements", index, count));
        growIfFull();
        const auto at = size_t(index);
        for (size_t position = size_t(count); position > at; --position)
            array[position] = std::move(array[position - 1]);
        array[at] = std::move(element);
        forceHeapify = true;
        ++count;
    }

    /// Moves the last element to `index`. Marks the heap unordered. Throws InvalidOperation when empty.
    void RemoveAt(int index) {
        const size_t at = checked(index);
        requireElement();
        --count;
        if (at != size_t(count)) array[at] = array[size_t(count)];
        forceHeapify = true;
    }

    /// Rebuilds the order when an edit has marked it.
    void Heapify() {
        if (count == 0 || !forceHeapify) return;
        const int elements = count;
        for (count = 1; count <= elements; ++count) CascadeUp();
        count = elements;
        forceHeapify = false;
    }

private:
    bool less(const T& a, const T& b) const { return comparer(a, b) < 0; }

    size_t checked(int index) const {
        if (index < 0 || size_t(index) >= array.size())
            throw InvalidArgument(fmt::format("Position {} lies outside a heap of capacity {}", index, array.size()));
        return size_t(index);
    }

    void requireElement() const {
        if (count == 0) throw InvalidOperation("The heap is empty");
    }

    void growIfFull() {
        if (size_t(count) == array.size()) array.resize(array.size() * 2);
    }

    /// The element at count - 1 rises past every parent above it; an equal parent stays.
    void CascadeUp() {
        if (count < 2) return;
        for (size_t position = size_t(count - 1); position > 0;) {
            const size_t parent = (position - 1) / 2;
            if (!less(array[position], array[parent])) return;
            std::swap(array[position], array[parent]);
            position = parent;
        }
    }

    /// The element at 0 sinks below every smaller child; of two equal children the left is taken.
    void CascadeDown() {
        for (size_t position = 0;;) {
            size_t smallest = position;
            const size_t left = 2 * position + 1, right = left + 1;
            if (left < size_t(count) && less(array[left], array[smallest])) smallest = left;
            if (right < size_t(count) && less(array[right], array[smallest])) smallest = right;
            if (smallest == position) return;
            std::swap(array[position], array[smallest]);
            position = smallest;
        }
    }

    std::vector<T> array;
    int count = 0;
    Comparer comparer;
    bool forceHeapify = false;
};

} // namespace tidelark::Tarsel
