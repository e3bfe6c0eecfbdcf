#pragma once

#include "Bitmap.h"

// What the packer does to the colours of a rendered picture.
namespace pack {

/// The colour as an RGB565 screen shows it.
Color onScreen(Color color);

/// Channel by channel, as though `color` were seen through glass of the colour `tint`.
Color tinted(Color color, Color tint);

/// Hides the bands that a 16-bit screen puts in gradients, with an ordered pattern that repeats every 4
/// pixels.
void dither(Bitmap& picture);

/// Adds colours of the picture to the palette, those most missed first, until it has `size` entries or all of
/// them.
Palette extendPalette(Palette palette, const Bitmap& picture, size_t size);

/// Gives each pixel the first nearest entry. Transparent pixels take only kTransparent, and opaque ones never
/// do.
Bitmap palettize(const Bitmap& picture, Palette palette);

} // namespace pack
