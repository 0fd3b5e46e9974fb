#pragma once
// The interface's place in the tick. Add it after the render and input systems:
//   engine.AddSystem<UiSystem>();
// It draws the overlay canvases over every camera, hands the input system the canvas graphics a
// press can land on (interface first, by canvas order, then the topmost graphic of a canvas), and
// lists the controls a press can reach for the playtest driver's `targets`.
#include "engine/core/engine.h"

namespace engine {

class UiSystem : public System {
 public:
  UiSystem();

  /// Lays out every canvas now.
  static void RebuildAllLayouts();

 private:
  void Answers() override { Hook(); }
  void Hook();

  bool drawing = false;
  bool pressing = false;
};

}  // namespace engine
