#pragma once

#include "Descriptor.h"

#include <functional>
#include <string_view>
#include <thread>

namespace host::sdl {

/// Lets one process of each user hold a name. The name is that of an abstract socket, which the kernel frees
/// however its process ends, and a later process knocks by connecting to it.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock() { stopListening(); }

    /// False, after knocking, when another process of this user holds the name. Any other obstacle lets the
    /// caller go on without the name.
    bool claim(std::string_view name);

    /// Calls `onKnock`, on another thread, for each knock since the claim.
    void listen(std::function<void()> onKnock);
    /// Also gives the name up.
    void stopListening();

private:
    posix::Descriptor m_socket;
    std::thread m_listener;
};

} // namespace host::sdl
