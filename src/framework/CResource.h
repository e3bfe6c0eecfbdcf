#pragma once

#include "CAggregateResource.h"
#include "CBinRes.h"
#include "CKeysetResource.h"
#include "CSoftwareImage.h"
#include "Memory.h"
#include "ResourceKinds.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

/// A loaded resource: owns the object that its kind calls for, or nothing if it did not load.
class CResource {
public:
    CResource() = default;

    /// The text includes its terminator.
    explicit CResource(HeapArray<char16_t> text) : m_kind(RES_TYPE_STRING), m_object(std::move(text)) {}

    template <typename T>
    CResource(ResourceKind kind, std::unique_ptr<T> object) : m_kind(kind) {
        if (object)
            m_object = std::move(object);
    }

    explicit operator bool() const { return !std::holds_alternative<std::monostate>(m_object); }

    /// Never RES_TYPE_ALIAS: an alias takes the kind of what it points to.
    ResourceKind getKind() const { return m_kind; }

    /// Null when the object is of another type. A text is asked for as `char16_t`.
    template <typename T>
    T* as() {
        if constexpr (std::is_same_v<std::remove_const_t<T>, char16_t>) {
            auto* text = std::get_if<HeapArray<char16_t>>(&m_object);
            return text ? text->data() : nullptr;
        } else {
            auto* owner = std::get_if<std::unique_ptr<std::remove_const_t<T>>>(&m_object);
            return owner ? owner->get() : nullptr;
        }
    }

private:
    ResourceKind m_kind{};
    std::variant<std::monostate, HeapArray<char16_t>, std::unique_ptr<CSoftwareImage>,
                 std::unique_ptr<CBinRes>, std::unique_ptr<CKeysetResource>,
                 std::unique_ptr<CAggregateResource>>
        m_object;
};
