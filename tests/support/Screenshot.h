#pragma once

#include "ScriptedDisplay.h"

#include <filesystem>

/// Writes the frame as a PNG file, each pixel `scale` times as wide and high.
bool writePng(const host::scripted::Frame& frame, const std::filesystem::path& path, int scale = 1);
