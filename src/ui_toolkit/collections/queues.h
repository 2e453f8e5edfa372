// First-in, first-out queues that can also be searched, and sorted or read from the back.
#pragma once

#include "platform/errors.h"

#include <algorithm>
#include <functional>
#include <list>
#include <span>
#include <vector>

namespace tidelark {

// Holds what both queues share, for whichever container the derived class picks. The oldest item
// is at the front.
template <class List>
class SearchableQueue {
public:
    using T = List::value_type;

    int Count() const { return int(list.size()); }
    bool Contains(const T& item) const { return std::ranges::find(list, item) != list.end(); }
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

    void Enqueue(T item) { list.push_back(std::move(item)); }
    void Add(T item) { Enqueue(std::move(item)); }
    void Clear() { list.clear(); }

    T Dequeue() {
        requireItems();
        T front = std::move(list.front());
        // `erase` is used because a vector has no `pop_front`. On a vector it shifts all the items
        // left behind, while on a linked list it removes one node.
        list.erase(list.begin());
        return front;
    }

    /// Only the first that is equal.
    bool Remove(const T& item) {
        const auto found = std::ranges::find(list, item);
        if (found == list.end()) return false;
        list.erase(found);
        return true;
    }

    void CopyTo(std::span<T> array, std::size_t index) const {
        // The index is tested first, so the subtraction cannot wrap below zero. Three items at
        // index 3 of an array of 5 are refused, as only 2 places remain.
        if (index > array.size() || list.size() > array.size() - index) throw InvalidArgument("The array is too short");
        std::ranges::copy(list, array.begin() + index);
    }

protected:
    void requireItems() const {
        if (list.empty()) throw InvalidOperation("The queue is empty");
    }

    List list;
};

// Needs a vector, because sorting a part goes through a span, which requires contiguous items.
template <class T>
class SortableQueue : public SearchableQueue<std::vector<T>> {
public:
    /// A default value when the queue is empty.
    T Peek() const { return this->list.empty() ? T() : this->list.front(); }

    /// Equal items may change their order.
    template <class Less = std::less<>>
    void Sort(Less less = {}) {
        Sort(0, this->Count(), less);
    }
    template <class Less = std::less<>>
    void Sort(int index, int count, Less less = {}) {
        // Subtracting avoids the overflow that `index + count` could have. With 5 items and index
        // 3, a count of 2 passes and 3 throws.
        if (index < 0 || count < 0 || count > this->Count() - index) throw InvalidArgument("No such part of the queue");
        std::ranges::sort(std::span(this->list).subspan(index, count), less);
    }
};

// In a linked list, adding or removing other items leaves a reference from `Peek` or `PeekLast`
// valid.
template <class T>
class SpecialQueue : public SearchableQueue<std::list<T>> {
public:
    const T& Peek() const {
        this->requireItems();
        return this->list.front();
    }
    const T& PeekLast() const {
        this->requireItems();
        return this->list.back();
    }
};

} // namespace tidelark
