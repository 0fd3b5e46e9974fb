#include "minigames/garage/customization/test_lighting.h"

#include "engine/render/sprite_renderer.h"

namespace garage {

void TestLighting::OnCreated() {
  built = settings.light->color();
}

void TestLighting::Tick() {
  if (!settings.update) return;
  auto* light = settings.light.get();
  if (!light) return;
  color = light->color();
  Scolor = built;
}

}  // namespace garage
