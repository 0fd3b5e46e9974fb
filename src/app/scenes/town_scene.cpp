/*
 * Assembles a still view of the town from the shared street steps. The camera is made first
 * because the sky is attached to it, and the street object must exist before the ground and the
 * buildings go under it.
 */
#include "app/scenes/town_scene.h"

#include <array>
#include <string>
#include <utility>

#include "app/scenes/scene_pieces.h"
#include "app/scenes/street_backdrop.h"

namespace app {
namespace {

// The camera stands by the fire station, in the middle of the town.
constexpr float kCameraX = 0.0f;

void AddClouds(engine::Scene& s) {
  const std::array<std::pair<const char*, glm::vec2>, 5> cloudsAt = {{
      {"town/cloud_2", {-9.5f, 4.2f}}, {"town/cloud_1", {-3.6f, 3.5f}}, {"town/cloud_3", {2.4f, 4.4f}},
      {"town/cloud_2", {7.8f, 3.7f}}, {"town/cloud_1", {11.6f, 4.5f}},
  }};
  engine::Object& clouds = s.Create("Clouds");
  int n = 0;
  for (auto& [sprite, at] : cloudsAt) {
    AddSprite(s, &clouds, "Cloud " + std::to_string(n), sprite, "Far", n, at);
    ++n;
  }
}

}  // namespace

void BuildTown(engine::Scene& s) {
  engine::Camera& camera = AddCamera(s, kCameraX);
  AddStreetSky(s, camera.object());
  AddClouds(s);
  Hills hills = AddStreetHills(s);
  // The hills are placed once, at a share of the camera's x: a camera at 10 would put them at 6
  // and 3.5. The -2.6 repeats the height from AddStreetHills, because this call sets both
  // coordinates.
  hills.far.transform().SetLocalPosition(kCameraX * 0.6f, -2.6f);
  hills.near.transform().SetLocalPosition(kCameraX * 0.35f, -2.6f);
  engine::Object& street = s.Create("Street");
  AddStreetGround(s, street);
  AddStreetPlan(s, street);
}

}  // namespace app
