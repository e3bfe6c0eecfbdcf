#pragma once

#include <cstdint>

/// A rectangle of pixels, kept in 16 bits.
struct CRect {
    int16_t x = 0;
    int16_t y = 0;
    int16_t width = 0;
    int16_t height = 0;

    constexpr CRect() = default;
    constexpr CRect(int left, int top, int w, int h)
        : x(static_cast<int16_t>(left)), y(static_cast<int16_t>(top)), width(static_cast<int16_t>(w)),
          height(static_cast<int16_t>(h)) {}

    bool operator==(const CRect&) const = default;

    /// The first column and row past the rectangle.
    constexpr int getRight() const { return x + width; }
    constexpr int getBottom() const { return y + height; }
    constexpr bool isEmpty() const { return width == 0 || height == 0; }

    /// Touching edges count.
    bool overlaps(const CRect& other) const;
    bool contains(const CRect& other) const;

    /// Clips to `other`. On an axis with nothing in common the size becomes 0 and the position stays.
    void intersect(const CRect& other);
    /// Grows to the bounding box of both; an empty rectangle adds nothing.
    void unite(const CRect& other);
    /// Moves to lie `margin` inside `other`. The left and top edges win when it does not fit.
    void moveInside(const CRect& other, int margin);
    /// Takes `other` off one side, horizontally unless both start in the same column.
    void cutBy(const CRect& other);
};
