#include "app/scenes/street_backdrop.h"

#include "app/scenes/scene_pieces.h"

namespace app {

void AddStreetSky(engine::Scene& s, engine::Object& camera) {
  AddSprite(s, &camera, "Sky", "town/sky", "Background", 0, {0, 0}).transform().SetLocalPosition({0, 0, 10});
  AddSprite(s, &camera, "Sun", "town/sky_sun", "Background", 1, {-6.8f, 3.5f}).transform().SetLocalPosition({-6.8f, 3.5f, 10});
}

}  // namespace app
