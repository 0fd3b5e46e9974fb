#include "engine/core/container.h"

#include "engine/core/scene.h"

namespace engine {

Container::~Container() {
  bindings.clear();
  // Made services go in reverse order of making, so a later one may still use an earlier one.
  while (!owned.empty()) owned.pop_back();
}

Component* Container::FindInScene(const std::function<Component*(Component&)>& match) {
  if (!scene) return nullptr;
  for (auto* c : scene->FindObjectsOfType<Component>(true)) {
    if (Component* m = match(*c)) return m;
  }
  return nullptr;
}

}  // namespace engine
