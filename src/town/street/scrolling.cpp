/*
 * Keeps a ring of child pictures and moves one end to the other as the camera nears an edge. Tick
 * compares positions and calls one of the two scroll methods, which share the left and right
 * indices. At most one picture moves per tick.
 */
#include "town/street/scrolling.h"

#include "engine/render/camera.h"

namespace town {

void Scrolling::OnSceneStart() {
  if (engine::Camera* cam = engine::Camera::main()) cameraTransform = cam->object();
  layers.clear();
  for (size_t i = 0; i < object().childCount(); ++i) layers.emplace_back(object().child(i));
}

void Scrolling::Tick() {
  if (!cameraTransform || layers.empty()) return;
  // Measured along the strip, so the strip itself may drift at its own pace.
  float x = cameraTransform->transform().position().x - transform().position().x;
  if (x < layers[settings.leftIndex]->transform().localPosition().x + settings.viewZone) {
    ScrollLeaft();
  } else if (x > layers[settings.rightIndex]->transform().localPosition().x - settings.viewZone) {
    ScrollRight();
  }
}

void Scrolling::ScrollLeaft() {
  if (layers.empty()) return;
  // With three pictures at -20, 0 and 20 and a size of 20, picture 2 goes to -40; left becomes 2
  // and right becomes 1. The index step wraps below zero to the last picture.
  float x = layers[settings.leftIndex]->transform().localPosition().x - settings.backgroundSize;
  layers[settings.rightIndex]->transform().SetLocalPosition({x, 0, 0});
  settings.leftIndex = settings.rightIndex;
  if (--settings.rightIndex < 0) settings.rightIndex = static_cast<int>(layers.size()) - 1;
}

void Scrolling::ScrollRight() {
  if (layers.empty()) return;
  float x = layers[settings.rightIndex]->transform().localPosition().x + settings.backgroundSize;
  layers[settings.leftIndex]->transform().SetLocalPosition({x, 0, 0});
  settings.rightIndex = settings.leftIndex;
  if (++settings.leftIndex >= static_cast<int>(layers.size())) settings.leftIndex = 0;
}

}  // namespace town
