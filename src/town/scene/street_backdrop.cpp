/*
 * Hangs the sky and sun on the camera as children, so they need no per-frame movement.
 */
#include "town/scene/street_backdrop.h"

#include "foundation/scene/scene_pieces.h"

namespace town {

using foundation::AddSprite;

void AddStreetSky(engine::Scene& s, engine::Object& camera) {
  // AddSprite is given only x and y, so the depth of 10 is set afterwards.
  AddSprite(s, &camera, "Sky", "town/sky", "Background", 0, {0, 0}).transform().SetLocalPosition({0, 0, 10});
  AddSprite(s, &camera, "Sun", "town/sky_sun", "Background", 1, {-6.8f, 3.5f}).transform().SetLocalPosition({-6.8f, 3.5f, 10});
}

}  // namespace town
