#pragma once

#include <string>

namespace pack {

/// The text must be well-formed, as all texts from a TOML file are.
std::u32string decodeUtf8(const std::string& text);

} // namespace pack
