#pragma once

#include "CClass.h"
#include "CRect.h"

#include <cstddef>
#include <cstdint>
#include <span>

/// A picture that is built once from a bitmap file and then drawn many times.
class CImage : public CClass {
public:
    /// Builds the image from the BMP file that starts `skip` bytes into `data`. A `palette` that is not empty
    /// (blue, green, red and a fourth byte for each entry) replaces the file's own. Neither buffer is needed
    /// afterwards. Fails when memory runs out; a bad bitmap stops the program.
    [[nodiscard]] virtual bool create(std::span<const uint8_t> data, size_t skip,
                                      std::span<const uint8_t> palette) = 0;

    /// Draws the `width` x `height` area whose top-left corner is (`sourceX`, `sourceY`) at (`x`, `y`).
    /// Nothing is drawn outside `clip` or the screen.
    virtual void draw(const CRect& clip, int x, int y, int width, int height, int sourceX,
                      int sourceY) const = 0;

    void drawWhole(const CRect& clip, int x, int y) const { draw(clip, x, y, m_width, m_height, 0, 0); }

    /// 0 until the image is built.
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }

protected:
    explicit CImage(ClassId classId) : CClass(classId) {}

    void setSize(int width, int height) {
        m_width = width;
        m_height = height;
    }

private:
    int m_width = 0;
    int m_height = 0;
};
