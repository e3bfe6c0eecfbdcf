#pragma once

#include "CHash.h"
#include "CRegistry.h"

/// Finds a registry's elements by handle through a hash table.
class CRegistryAccelerateHandleQuery : public CRegistry::Accelerator {
public:
    static constexpr ClassId kClassId = hashString("CRegistryAccelerateHandleQuery");

    /// The arguments are those of CHash::init.
    CRegistryAccelerateHandleQuery(int32_t sizeHint, int32_t nodeCount, bool growable);
    /// The copy has a table of its own over the same registry.
    CRegistryAccelerateHandleQuery(const CRegistryAccelerateHandleQuery& other);

    void add(CSystemElement& element) override;
    bool remove(CSystemElement& element) override;
    void clear() override;
    bool find(ClassId type, Handle handle, CSystemElement*& found) override;

    /// Indexes the elements that the registry already has.
    void setRegistry(CRegistry* registry) override;

private:
    template <typename Operation>
    auto handBack(Operation operation);
    void record(CRegistryElement& element);
    void rebuildTable();

    int32_t m_sizeHint;
    int32_t m_nodeCount;
    bool m_growable;
    CHash<CRegistryElement*, Handle> m_table;
    bool m_complete = true; ///< Cleared when the table had no room for an element: the list is searched then.
};
