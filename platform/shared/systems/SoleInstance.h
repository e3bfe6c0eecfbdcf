#pragma once

#include "Debug.h"

/// A base for a class of which one object at most exists, and is found from anywhere while it does.
template <typename T>
class SoleInstance {
public:
    SoleInstance(const SoleInstance&) = delete;
    SoleInstance& operator=(const SoleInstance&) = delete;

    /// Null while there is none.
    static T* getInstance() { return static_cast<T*>(s_instance); }

protected:
    SoleInstance() {
        debugAssert(s_instance == nullptr);
        s_instance = this;
    }
    ~SoleInstance() { s_instance = nullptr; }

private:
    static inline SoleInstance* s_instance = nullptr;
};
