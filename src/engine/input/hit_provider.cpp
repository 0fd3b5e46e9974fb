#include "engine/input/hit_provider.h"

namespace engine {

std::array<double, 3> PointerHit::InterfaceRank(int canvasLayer, int canvasOrder, int drawIndex) {
  return {double(canvasLayer), double(canvasOrder), double(drawIndex)};
}

std::array<double, 3> PointerHit::WorldRank(bool perspective, int sortingLayer, int order, float distance) {
  if (perspective) return {-double(distance), double(sortingLayer), double(order)};
  return {double(sortingLayer), double(order), -double(distance)};
}

bool HitAbove(const PointerHit& a, const PointerHit& b) {
  if (a.interface() != b.interface()) return a.interface();
  return a.rank > b.rank;
}

}  // namespace engine
