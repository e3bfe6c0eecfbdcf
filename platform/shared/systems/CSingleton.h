#pragma once

#include "CClass.h"
#include "CHash.h"

#include <new>

/// An object that the application has one of, found by the class identifier of its interface. Constructing
/// it hands it to the application's singleton registry, which deletes it at shutdown.
class CSingleton : public CClass {
public:
    ~CSingleton() override;
    CSingleton(const CSingleton&) = delete;
    CSingleton& operator=(const CSingleton&) = delete;

    /// Null when nothing is registered under the key. The registry must exist.
    static CSingleton* find(ClassId key);

    /// The object registered under T::kClassId, made on first use. Null when memory is exhausted.
    template <typename T>
    static T* findOrCreate(T* (*create)() = [] { return new (std::nothrow) T; }) {
        CSingleton* registered = find(T::kClassId);
        return registered ? static_cast<T*>(registered) : create();
    }

protected:
    /// The registry must exist and have nothing under the key.
    explicit CSingleton(ClassId key);

private:
    static CHash<CSingleton*>& getRegistry();
};
