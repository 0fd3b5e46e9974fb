/*
 * Turns a list of sizes into page numbers and positions. Pack grows each size by its padding,
 * sorts the cells once, then runs the same greedy placement at a range of page widths and keeps
 * the best result. Within one run a cell goes to the first page whose skyline has room, and a new
 * page opens when none has. Positions belong to the padded cells until the end, when Pack shifts
 * them onto the rectangles themselves.
 */
#include "pack.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <optional>

#include "sheet.h"

namespace bake {

namespace {

// The top edge of what is packed so far, as runs of equal height from left to right.
class Skyline {
 public:
  Skyline(int width, int height) : width(width), height(height), runs{{0, 0, width}} {}

  // Lowest spot for a cell (then leftmost), or nothing when the page is full for it.
  std::optional<Placement> Find(Size cell) const {
    // The only corners tried are the left ends of runs. A cell rests on the deepest run it spans:
    // over runs that end at 10 and 30 it starts at y = 30, and the space under the first run is
    // given up.
    std::optional<Placement> best;
    for (size_t i = 0; i < runs.size(); ++i) {
      int x = runs[i].x;
      // Runs go from left to right, so once a cell sticks out of the page every later start would
      // too.
      if (x + cell.width > width) break;
      int y = 0;
      for (size_t j = i; j < runs.size() && runs[j].x < x + cell.width; ++j) y = std::max(y, runs[j].y);
      if (y + cell.height > height) continue;
      if (!best || y < best->y || (y == best->y && x < best->x)) best = Placement{0, x, y};
    }
    return best;
  }

  // Expects a spot that Find gave for the same cell, so at.x is the start of a run. Covered runs
  // are cut away and one run at the cell's bottom takes their place: on a fresh page 100 wide, a
  // 30x20 cell leaves {0, 20, 30} and {30, 0, 70}.
  void Add(Placement at, Size cell) {
    int right = at.x + cell.width;
    std::vector<Run> next;
    for (const Run& r : runs) {
      int end = r.x + r.width;
      if (end <= at.x || r.x >= right) {
        next.push_back(r);
        continue;
      }
      if (r.x < at.x) next.push_back({r.x, r.y, at.x - r.x});
      if (r.x <= at.x) next.push_back({at.x, at.y + cell.height, cell.width});
      if (end > right) next.push_back({right, r.y, end - right});
    }
    // Neighbours of equal height are joined, which keeps the list short and the runs as wide as
    // they can be.
    runs.clear();
    for (const Run& r : next) {
      if (!runs.empty() && runs.back().y == r.y) {
        runs.back().width += r.width;
      } else {
        runs.push_back(r);
      }
    }
    usedWidth = std::max(usedWidth, right);
    usedHeight = std::max(usedHeight, at.y + cell.height);
  }

  Size Used() const { return {usedWidth, usedHeight}; }

 private:
  struct Run {
    int x;
    int y;
    int width;
  };

  int width;
  int height;
  std::vector<Run> runs;
  int usedWidth = 0;
  int usedHeight = 0;
};

Packing PackAtWidth(const std::vector<Size>& cells, const std::vector<size_t>& order, int width, int maxPage) {
  Packing packing;
  packing.places.resize(cells.size());
  std::vector<Skyline> pages;
  for (size_t index : order) {
    Size cell = cells[index];
    std::optional<Placement> spot;
    size_t page = 0;
    for (; page < pages.size() && !spot; ++page) spot = pages[page].Find(cell);
    if (spot) {
      // The loop steps once more after a hit, so the index is taken back. Without a hit it already
      // equals the index of the page about to be added.
      --page;
    } else {
      pages.emplace_back(width, maxPage);
      // An empty page has room for the cell: no width tried is below the widest cell, and Pack has
      // refused cells larger than maxPage.
      spot = pages.back().Find(cell);
    }
    spot->page = static_cast<int>(page);
    pages[page].Add(*spot, cell);
    packing.places[index] = *spot;
  }
  for (const Skyline& s : pages) packing.pages.push_back(s.Used());
  return packing;
}

}  // namespace

Packing Pack(const std::vector<Size>& sizes, int padding, int maxPage) {
  std::vector<Size> cells;
  int widest = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    Size cell{sizes[i].width + 2 * padding, sizes[i].height + 2 * padding};
    if (cell.width > maxPage || cell.height > maxPage) {
      throw BakeError(fmt::format("a sprite of {}x{} px does not fit a {} px page", sizes[i].width,
                                  sizes[i].height, maxPage));
    }
    widest = std::max(widest, cell.width);
    cells.push_back(cell);
  }
  // Tallest first packs a skyline tightly; the index breaks ties so the result never varies.
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (cells[a].height != cells[b].height) return cells[a].height > cells[b].height;
    if (cells[a].width != cells[b].width) return cells[a].width > cells[b].width;
    return a < b;
  });

  // Page widths are tried every 32 pixels: the fewest pages win, then the least area to upload,
  // since the pixels of a page are the memory it takes.
  std::optional<Packing> best;
  auto area = [](const Packing& p) {
    long long a = 0;
    for (Size s : p.pages) a += static_cast<long long>(s.width) * s.height;
    return a;
  };
  std::vector<int> widths;
  for (int width = std::max(widest, 64); width < maxPage; width += 32) widths.push_back(width);
  widths.push_back(maxPage);
  for (int width : widths) {
    Packing candidate = PackAtWidth(cells, order, width, maxPage);
    if (!best || candidate.pages.size() < best->pages.size() ||
        (candidate.pages.size() == best->pages.size() && area(candidate) < area(*best))) {
      best = std::move(candidate);
    }
  }
  // With a padding of 4, a 10x20 sprite was packed as an 18x28 cell; a cell at 0,0 puts the sprite
  // at 4,4.
  for (Placement& p : best->places) {
    p.x += padding;
    p.y += padding;
  }
  return *best;
}

}  // namespace bake

