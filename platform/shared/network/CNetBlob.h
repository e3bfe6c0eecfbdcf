#pragma once

#include "Memory.h"

/// A block of bytes out of a response.
using CNetBlob = ByteArray;
