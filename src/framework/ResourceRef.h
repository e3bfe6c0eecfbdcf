#pragma once

#include "Debug.h"
#include "ResourceIds.h"

#include <utility>

class CBinRes;
class CResMgr;
class CSoftwareImage;

/// One reference to a cached resource, given back when this is destroyed. It must not outlive the manager.
class ResourceHold {
public:
    ResourceHold() = default;
    /// Takes over a reference that has been counted already.
    ResourceHold(CResMgr& resources, ResourceId id) : m_resources(&resources), m_id(id) {}
    ~ResourceHold();

    ResourceHold(ResourceHold&& other) noexcept { swap(other); }
    ResourceHold& operator=(ResourceHold&& other) noexcept {
        ResourceHold(std::move(other)).swap(*this);
        return *this;
    }

    /// 0 when nothing is held.
    ResourceId getId() const { return m_id; }

private:
    void swap(ResourceHold& other) noexcept {
        std::swap(m_resources, other.m_resources);
        std::swap(m_id, other.m_id);
    }

    CResMgr* m_resources = nullptr;
    ResourceId m_id = 0;
};

/// A pointer to a resource that keeps it loaded. It is empty when the resource is missing.
template <typename T>
class ResourceRef {
public:
    ResourceRef() = default;
    ResourceRef(ResourceHold hold, T* object) : m_hold(std::move(hold)), m_object(object) {}

    explicit operator bool() const { return m_hold.getId() != 0; }
    ResourceId getId() const { return m_hold.getId(); }
    void reset() { m_hold = {}; }

    /// Null when empty. A temporary gives no pointer, because the resource might go with it.
    T* get() const& { return *this ? m_object : nullptr; }
    T* get() const&& = delete;

    T* operator->() const {
        debugAssert(static_cast<bool>(*this));
        return m_object;
    }
    T& operator*() const& { return *operator->(); }
    T& operator*() const&& = delete;

private:
    ResourceHold m_hold;
    T* m_object = nullptr;
};

using ImageRef = ResourceRef<CSoftwareImage>;
using DataRef = ResourceRef<const CBinRes>;
/// Points at a terminated text.
using StringRef = ResourceRef<const char16_t>;
