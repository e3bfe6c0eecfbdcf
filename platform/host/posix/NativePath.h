#pragma once

#include <string>
#include <string_view>

/// Between the program's UTF-16 paths and the system's bytes, which are UTF-8 by custom only. A byte that is
/// not part of valid UTF-8 travels as a lone low surrogate, so every directory name survives the round trip.
namespace host::posix {

std::string toNativePath(std::u16string_view path);
std::u16string fromNativePath(std::string_view path);

} // namespace host::posix
