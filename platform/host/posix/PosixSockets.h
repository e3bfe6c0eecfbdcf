#pragma once

#include "HostSockets.h"

/// The operations of HostSockets.h on the real network.
namespace host::posix {

SystemError findHostByName(const std::string& name, HostEntry& entry);
SystemError findHostByAddress(const std::string& dottedAddress, HostEntry& entry);
SystemError createSocket(std::unique_ptr<Socket>& socket);

} // namespace host::posix
