/*
 * Packs each hit's place in the order into four numbers, compared from first to last with larger
 * on top.
 */
#include "engine/input/hit_provider.h"

namespace engine {

std::array<double, 4> PointerHit::InterfaceRank(int canvasLayer, int canvasOrder, int drawIndex) {
  return {double(canvasLayer), double(canvasOrder), double(drawIndex), 0.0};
}

std::array<double, 4> PointerHit::WorldRank(bool perspective, int sortingLayer, int order, float distance,
                                            int innerOrder) {
  // Distance is negated so that nearer ranks higher: -5 beats -8.
  if (perspective) return {-double(distance), double(sortingLayer), double(order), double(innerOrder)};
  return {double(sortingLayer), double(order), double(innerOrder), -double(distance)};
}

bool HitAbove(const PointerHit& a, const PointerHit& b) {
  // Ranks of the two kinds hold different things, so they are never compared.
  if (a.interface() != b.interface()) return a.interface();
  return a.rank > b.rank;
}

}  // namespace engine
