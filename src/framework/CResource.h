#pragma once

#include "CAggregateResource.h"
#include "CBinRes.h"
#include "CKeysetResource.h"
#include "CSoftwareImage.h"
#include "Memory.h"
#include "ResourceKinds.h"

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

/// A loaded resource: owns the one object that its kind calls for, or nothing if it did not load.
class CResource {
public:
    CResource() = default;

    /// The text includes its terminator.
    explicit CResource(HeapArray<char16_t> text) : m_kind(RES_TYPE_STRING), m_text(std::move(text)) {}

    template <typename T>
    CResource(ResourceKind kind, std::unique_ptr<T> object) : m_kind(object ? kind : kNothing) {
        std::get<std::unique_ptr<T>>(m_objects) = std::move(object);
    }

    explicit operator bool() const { return m_kind != kNothing; }

    /// Never RES_TYPE_ALIAS: an alias takes the kind of what it points to.
    ResourceKind getKind() const { return m_kind; }

    /// Null when the object is of another type. A text is asked for as `char16_t`.
    template <typename T>
    T* as() {
        using Object = std::remove_const_t<T>;
        if constexpr (std::is_same_v<Object, char16_t>)
            return m_text.data();
        else
            return std::get<std::unique_ptr<Object>>(m_objects).get();
    }

private:
    template <typename... Objects>
    using Owners = std::tuple<std::unique_ptr<Objects>...>;

    static constexpr ResourceKind kNothing{};

    ResourceKind m_kind = kNothing;
    HeapArray<char16_t> m_text;
    Owners<CSoftwareImage, CBinRes, CKeysetResource, CAggregateResource> m_objects;
};
