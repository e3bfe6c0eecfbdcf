#pragma once

#include "Debug.h"

#include <cstdint>
#include <type_traits>

template <typename T>
class CLinkList;

/// A place in a CLinkList<T>. Usually T derives from it and the node is its own data.
template <typename T>
class CLinkListNode {
public:
    CLinkListNode() = default;
    virtual ~CLinkListNode() = default;
    CLinkListNode(const CLinkListNode&) = delete;
    CLinkListNode& operator=(const CLinkListNode&) = delete;

    CLinkList<T>* getOwner() const { return m_owner; }
    CLinkListNode* getNext() const { return m_next; }
    CLinkListNode* getPrevious() const { return m_previous; }
    T* getData() const { return m_data; }

    /// Leaves the list that holds the node, if any.
    void detach() {
        if (m_owner)
            m_owner->unlink(*this);
    }

    /// Forgets the links without telling the list.
    void reset() {
        m_owner = nullptr;
        m_next = m_previous = nullptr;
    }

private:
    friend class CLinkList<T>;

    CLinkList<T>* m_owner = nullptr;
    CLinkListNode* m_next = nullptr;
    CLinkListNode* m_previous = nullptr;
    T* m_data = nullptr;
};

/// An intrusive doubly linked list. It owns nothing, and destroying a list or a node unlinks nothing:
/// owners empty their lists first. Wherever `data` is null, the node itself is the data.
template <typename T>
class CLinkList {
public:
    using Node = CLinkListNode<T>;

    /// Walks the data. It looks one node ahead, so the current node may be removed meanwhile.
    class Iterator {
    public:
        explicit Iterator(Node* node) : m_node(node), m_next(node ? node->getNext() : nullptr) {}
        T& operator*() const { return *m_node->getData(); }
        Iterator& operator++() { return *this = Iterator(m_next); }
        bool operator==(const Iterator& other) const { return m_node == other.m_node; }

    private:
        Node* m_node;
        Node* m_next;
    };

    CLinkList() = default;
    CLinkList(const CLinkList&) = delete;
    CLinkList& operator=(const CLinkList&) = delete;

    Node* getHead() const { return m_head; }
    Node* getTail() const { return m_tail; }
    int32_t getCount() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }

    Iterator begin() const { return Iterator(m_head); }
    Iterator end() const { return Iterator(nullptr); }

    void append(Node* node, T* data = nullptr) { link(m_tail, node, data); }
    void prepend(Node* node, T* data = nullptr) { link(nullptr, node, data); }

    /// A null reference inserts at the head.
    void insertBefore(Node* reference, Node* node, T* data = nullptr) {
        debugAssert(!reference || reference->m_owner == this);
        link(reference ? reference->m_previous : nullptr, node, data);
    }

    /// A null reference inserts at the tail.
    void insertAfter(Node* reference, Node* node, T* data = nullptr) {
        debugAssert(!reference || reference->m_owner == this);
        link(reference ? reference : m_tail, node, data);
    }

    /// Inserts before the first element for which `compare(element, data) <= 0`, else at the tail.
    template <typename Compare>
    void insertSorted(Compare compare, Node* node, T* data = nullptr) {
        if (!node)
            return;
        const T& key = *dataOf(node, data);
        Node* follower = m_head;
        while (follower && compare(*follower->m_data, key) > 0)
            follower = follower->m_next;
        link(follower ? follower->m_previous : m_tail, node, data);
    }

    /// Takes the node out of whichever list holds it.
    static void remove(Node* node) {
        if (node)
            node->detach();
    }

    void removeAll() {
        while (m_head)
            unlink(*m_head);
    }

    /// The first node from `start` (the head when null) for which `matches(node, *data)` holds.
    template <typename Predicate, typename Key>
    Node* find(Node* start, Predicate matches, const Key* data) const {
        if (!data)
            return nullptr;
        Node* node = start ? start : m_head;
        while (node && !matches(*node, *data))
            node = node->m_next;
        return node;
    }

    /// The first node from `start` (the head when null) that carries this very data.
    Node* find(Node* start, const T* data) const {
        const auto carries = [](const Node& node, const T& wanted) { return node.getData() == &wanted; };
        return find(start, carries, data);
    }

    /// Forgets the nodes without telling them.
    void reset() {
        m_head = m_tail = nullptr;
        m_count = 0;
    }

private:
    friend class CLinkListNode<T>;

    static T* dataOf(Node* node, T* data) {
        if constexpr (std::is_base_of_v<Node, T>) {
            if (!data)
                return static_cast<T*>(node);
        }
        debugAssert(data != nullptr);
        return data;
    }

    Node*& linkAfter(Node* node) { return node ? node->m_next : m_head; }
    Node*& linkBefore(Node* node) { return node ? node->m_previous : m_tail; }

    void link(Node* previous, Node* node, T* data) {
        if (!node)
            return;
        debugAssert(!node->m_owner);
        node->m_owner = this;
        node->m_data = dataOf(node, data);
        node->m_previous = previous;
        node->m_next = linkAfter(previous);
        linkBefore(node->m_next) = node;
        linkAfter(previous) = node;
        ++m_count;
    }

    void unlink(Node& node) {
        linkAfter(node.m_previous) = node.m_next;
        linkBefore(node.m_next) = node.m_previous;
        node.reset();
        --m_count;
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    int32_t m_count = 0;
};
