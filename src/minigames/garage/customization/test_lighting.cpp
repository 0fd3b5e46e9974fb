/*
 * Samples the light once in OnCreated, so later tints reach `color` while `Scolor` keeps that
 * first value.
 */
#include "minigames/garage/customization/test_lighting.h"

#include "engine/render/sprite_renderer.h"

namespace garage {

void TestLighting::OnCreated() {
  built = settings.light->color();
}

void TestLighting::Tick() {
  if (!settings.update) return;
  color = settings.light->color();
  Scolor = built;
}

}  // namespace garage
