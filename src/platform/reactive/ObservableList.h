#pragma once

#include "platform/reactive/Signal.h"

namespace Platform {

/// A list that announces its changes, each after it has been made. Subscribing delivers nothing by itself.
template <class T>
class ObservableList {
public:
    Signal<T> Added;
    Signal<T> Removed;
    /// The list was emptied or replaced as a whole.
    Signal<> Reset;
    /// Follows each of the other three.
    Signal<> Changed;

    const std::vector<T>& Items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    const T& operator[](int index) const { return _items.at(index); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    void Add(T item) {
        _items.push_back(item);
        Added.Emit(item);
        Changed.Emit();
    }

    void RemoveAt(int index) {
        const T item = std::move(_items.at(index));
        _items.erase(_items.begin() + index);
        Removed.Emit(item);
        Changed.Emit();
    }

    void Assign(std::vector<T> items) {
        _items = std::move(items);
        Reset.Emit();
        Changed.Emit();
    }

    void Clear() { Assign({}); }

private:
    std::vector<T> _items;
};

} // namespace Platform
