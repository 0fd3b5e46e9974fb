// Skyline packing of sprite rectangles into atlas pages.
#pragma once

#include <vector>

namespace bake {

struct Size {
  int width = 0;
  int height = 0;
};

struct Placement {
  int page = 0;
  int x = 0;  // top-left of the rectangle itself, inside its padding
  int y = 0;
};

struct Packing {
  std::vector<Placement> places;  // one for each size, in the same order
  std::vector<Size> pages;        // each page trimmed to what it holds
};

/// Packs rectangles with `padding` free pixels on every side of each into as few pages of at
/// most maxPage x maxPage as it can; throws BakeError for a rectangle that cannot fit a page.
Packing Pack(const std::vector<Size>& sizes, int padding, int maxPage);

}  // namespace bake
