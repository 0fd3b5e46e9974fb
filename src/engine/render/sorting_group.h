#pragma once
// Sorts an object and everything under it as one: the group takes its place among other renderers
// by its own layer and order, and its members sort among themselves inside it. A character made of
// many parts stays whole when another character walks in front of it.
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/sorting_layers.h"

namespace engine {

class SortingGroup : public Component {
 public:
  struct Settings {
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
  };
  SortingGroup() = default;
  explicit SortingGroup(const Settings& s) : layer(SortingLayerIndex(s.sortingLayer)), order(s.sortingOrder) {}

  int sortingLayer() const { return layer; }
  void SetSortingLayer(std::string_view name) { layer = SortingLayerIndex(name); }
  int sortingOrder() const { return order; }
  void SetSortingOrder(int o) { order = o; }

 private:
  int layer = kDefaultSortingLayer;
  int order = 0;
};

}  // namespace engine
