#pragma once

#include <cstdint>

/// What an operation that can fail in several ways answers. A library with codes of its own adds
/// constants of this type.
using Result = int32_t;

inline constexpr Result RESULT_OK = 0;
inline constexpr Result RESULT_BAD_ARGUMENT = 1;
inline constexpr Result RESULT_OUT_OF_MEMORY = 2;
inline constexpr Result RESULT_NOTHING_TO_DO = 3;
inline constexpr Result RESULT_CORRUPT_DATA = 5;
inline constexpr Result RESULT_NOT_FOUND = 6;
inline constexpr Result RESULT_ALREADY_REGISTERED = 7;
