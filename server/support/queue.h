// A first-in, first-out queue that holds no memory while it is empty, where a deque keeps a block of its own from the
// start: each session has queues that are empty most of the time. A push may move what it holds, so no reference or
// iterator into it is kept across one.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace tidelark::server {

template <typename T>
class Queue {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    bool empty() const { return _head == _items.size(); }
    std::size_t size() const { return _items.size() - _head; }
    T& front() { return _items[_head]; }
    const T& front() const { return _items[_head]; }
    T& back() { return _items.back(); }
    const T& back() const { return _items.back(); }
    const_iterator begin() const { return _items.begin() + std::ptrdiff_t(_head); }
    const_iterator end() const { return _items.end(); }

    void push_back(T item) {
        // Once half of it lies before the head, moving the rest down costs no more than growing would, and a queue
        // that never empties does not grow past a few times its longest.
        if (_head > 0 && _items.size() == _items.capacity() && _head * 2 >= _items.size()) {
            _items.erase(_items.begin(), _items.begin() + std::ptrdiff_t(_head));
            _head = 0;
        }
        _items.push_back(std::move(item));
    }

    void pop_front() {
        if (size() == 1) {
            std::vector<T>().swap(_items);
            _head = 0;
            return;
        }
        // What the item holds goes now, not once those behind it have gone too.
        [[maybe_unused]] const T gone = std::move(_items[_head++]);
    }

private:
    std::vector<T> _items;
    std::size_t _head = 0;
};

} // namespace tidelark::server
