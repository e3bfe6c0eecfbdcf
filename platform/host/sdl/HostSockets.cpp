/*
 * Passes host lookups and socket creation straight to the posix functions of the same names, and
 * returns their SystemError as it is.
 */
#include "HostSockets.h"

#include "PosixSockets.h"

namespace host {

SystemError findHostByName(const std::string& name, HostEntry& entry) {
    return posix::findHostByName(name, entry);
}

SystemError findHostByAddress(const std::string& dottedAddress, HostEntry& entry) {
    return posix::findHostByAddress(dottedAddress, entry);
}

SystemError createSocket(std::unique_ptr<Socket>& socket) {
    return posix::createSocket(socket);
}

} // namespace host
