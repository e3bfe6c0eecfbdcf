#pragma once

#include "CLinkList.h"

#include <memory>

/// A CLinkList that owns its nodes.
template <typename T>
class OwnedList : private CLinkList<T> {
    using List = CLinkList<T>;

public:
    OwnedList() = default;
    ~OwnedList() { clear(); }

    using List::begin;
    using List::end;
    using List::getCount;
    using List::isEmpty;

    /// Null when the list is empty.
    T* getLast() const { return isEmpty() ? nullptr : List::getTail()->getData(); }

    /// False for a null node, as a failed allocation gives.
    bool append(std::unique_ptr<T> node) {
        if (!node)
            return false;
        List::append(node.release());
        return true;
    }

    void clear() {
        while (const std::unique_ptr<T> node{getLast()})
            node->detach();
    }
};
