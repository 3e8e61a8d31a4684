#pragma once

// What happens to a bitmap on its way to the graphics card.

#include "base/Bitmap.h"

namespace hexfront {

Bitmap Premultiplied(Bitmap bitmap);

// Each new pixel is the mean of the area that it covers. The pixels must be premultiplied.
Bitmap Shrunk(const Bitmap& bitmap, int width, int height);

}  // namespace hexfront
