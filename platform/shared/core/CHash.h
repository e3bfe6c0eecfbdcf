#pragma once

#include "CClass.h"
#include "CPool.h"
#include "Debug.h"
#include "Memory.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

template <typename Value, typename Key = uint32_t>
struct CHashNode {
    Key key;
    Value value;
    CHashNode* next;
};

/// A chained hash table with a fixed number of buckets, whose nodes come from a pool.
/// A key may be inserted several times; the latest entry hides the earlier ones.
template <typename Value, typename Key = uint32_t>
class CHash : public CClass {
public:
    using Node = CHashNode<Value, Key>;

    static constexpr ClassId kClassId = hashString("CHash");

    CHash() : CClass(kClassId) {}
    ~CHash() override { destroy(); }
    CHash(const CHash&) = delete;
    CHash& operator=(const CHash&) = delete;

    /// The first odd number from `n` on that has no odd divisor.
    static constexpr int32_t nextPrime(int32_t n) {
        int32_t candidate = n | 1;
        while (hasOddDivisor(candidate))
            candidate += 2;
        return candidate;
    }

    /// On failure the table stays without buckets: it finds nothing and takes nothing.
    bool init(int32_t sizeHint, int32_t nodeCount, bool growable) {
        destroy();
        m_pool = tryMakeUnique<CPool>();
        return m_pool && m_pool->init(nodeCount, sizeof(Node), growable) &&
               m_buckets.allocate(nextPrime(sizeHint));
    }

    /// False, with the table unchanged, when no node can be had.
    bool insert(Key key, Value value) {
        void* storage = m_buckets.empty() ? nullptr : m_pool->alloc(sizeof(Node));
        if (!storage)
            return false;
        Node*& head = m_buckets[getBucketIndex(key)];
        head = new (storage) Node{key, std::move(value), head};
        return true;
    }

    /// Inserts under the hash of the name, which is written to `key`.
    bool insertByName(std::string_view name, Value value, Key& key) {
        key = hashString(name);
        return insert(key, std::move(value));
    }

    /// The value under the key, or null. It stays where it is until its entry is removed.
    Value* find(Key key) { return const_cast<Value*>(std::as_const(*this).find(key)); }
    const Value* find(Key key) const {
        const Node* node = m_buckets.empty() ? nullptr : m_buckets[getBucketIndex(key)];
        while (node && node->key != key)
            node = node->next;
        return node ? &node->value : nullptr;
    }

    /// Removes the latest entry with the key.
    void remove(Key key) {
        if (m_buckets.empty())
            return;
        Node** link = &m_buckets[getBucketIndex(key)];
        while (*link && (*link)->key != key)
            link = &(*link)->next;
        if (*link)
            release(*link);
    }

    void clear() {
        for (Node*& head : m_buckets) {
            while (head)
                release(head);
        }
    }

    /// Also frees the buckets and the pool.
    void destroy() {
        clear();
        m_buckets.clear();
        m_pool.reset();
    }

    /// Calls `visit(key, value)` for every entry. It may remove the entry it is given, and no other.
    template <typename Visitor>
    void forEach(Visitor visit) const {
        for (Node* node : m_buckets) {
            while (node) {
                Node* next = node->next;
                visit(Key{node->key}, node->value);
                node = next;
            }
        }
    }

    int32_t getBucketCount() const { return static_cast<int32_t>(m_buckets.size()); }
    int32_t getBucketIndex(Key key) const { return static_cast<int32_t>(key % m_buckets.size()); }
    const Node* getBucket(int32_t index) const { return m_buckets[index]; }

private:
    static constexpr bool hasOddDivisor(int32_t n) {
        for (int32_t divisor = 3; divisor <= n / divisor; divisor += 2) {
            if (n % divisor == 0)
                return true;
        }
        return false;
    }

    /// Unlinks first, so that a value's destructor finds the table whole.
    void release(Node*& link) {
        Node* node = std::exchange(link, link->next);
        node->~Node();
        m_pool->free(node);
    }

    std::unique_ptr<CPool> m_pool;
    HeapArray<Node*> m_buckets;
};
