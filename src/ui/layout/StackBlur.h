#pragma once

#include <cstdint>

enum class BlurPass { Rows = 1, Columns = 2 };

/// Blurs RGBA pixels in place with Stack Blur. It does nothing unless the radius is 2 to 254 and there is one worker.
void stackblur(std::uint8_t* pixels, int width, int height, int radius, int workers = 1);

/// One pass over one worker's share of the rows or columns. `stack` has room for 2 * radius + 1 pixels.
void stackblurJob(std::uint8_t* pixels, int width, int height, int radius, int workers, int worker, BlurPass pass,
                  std::uint8_t* stack);
