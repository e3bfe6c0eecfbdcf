#pragma once

#include "Bitmap.h"
#include "CSoftwareBlitter.h"
#include "TestPlatform.h"

#include <string>
#include <vector>

/// A picture as rows of text. A character stands for the colour that has its code for blue; a dot for
/// transparent in a bitmap, and for black on a screen.
using Sketch = std::vector<std::string>;

/// A palettized bitmap of the sketch.
pack::Bitmap sketch(const Sketch& rows);

/// A running platform with a black 32-bit screen, and a blitter aimed at its back buffer.
class Canvas {
public:
    Canvas(int width, int height);

    TestPlatform& getPlatform() { return m_platform; }
    CSoftwareBlitter& getBlitter() { return m_blitter; }

    void clear();
    /// The word as it is stored, top byte included.
    uint32_t getPixel(int x, int y) const;
    Sketch getSketch() const;

private:
    TestPlatform m_platform;
    LockedPixels m_pixels;
    CSoftwareBlitter m_blitter;
};
