#pragma once
// The base of everything the cameras draw: it has a sorting layer and order, meets masks in its
// own way, tells its world box (so what no camera sees costs nothing) and hands its quads to a
// DrawList each frame.
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_layers.h"

namespace engine {

class Drawable : public Component {
 public:
  int sortingLayer() const { return layer; }
  std::string_view sortingLayerName() const { return SortingLayerName(layer); }
  void SetSortingLayer(std::string_view name) { layer = SortingLayerIndex(name); }
  int sortingOrder() const { return order; }
  void SetSortingOrder(int o) { order = o; }
  MaskInteraction maskInteraction() const { return masking; }
  void SetMaskInteraction(MaskInteraction m) { masking = m; }
  /// The world box it draws within now; false when it draws nothing.
  bool DrawnBounds(Bounds& out) const { return WorldBounds(out); }

 protected:
  Drawable() = default;
  Drawable(std::string_view layerName, int sortingOrder, MaskInteraction mask)
      : layer(SortingLayerIndex(layerName)), order(sortingOrder), masking(mask) {}

 private:
  friend class RenderSystem;

  /// The world box it draws within; false when it draws nothing now.
  virtual bool WorldBounds(Bounds& out) const = 0;
  virtual void Emit(DrawList& list) const = 0;
  /// Where depth sorting measures from.
  virtual glm::vec3 SortPoint() const { return transform().position(); }

  int layer = kDefaultSortingLayer;
  int order = 0;
  MaskInteraction masking = MaskInteraction::None;
};

}  // namespace engine
