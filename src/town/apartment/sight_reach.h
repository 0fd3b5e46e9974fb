#pragma once
// The room is seen in depth and a carried friend is held well in front of the furniture, so a
// thing cannot meet the friend where its picture stands. Its reach is a long box along the line
// from the eye through the picture, over the depths a carried friend can be at: a friend held in
// front of the picture, as the child sees it, is inside. It turns with the eye as the room scrolls.
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/physics/physics3d.h"

namespace town {

class SightReach : public engine::Component {
 public:
  struct Settings {
    /// The picture's corners in the world, at its own depth (z).
    glm::vec3 pictureMin{0.0f};
    glm::vec2 pictureMax{0.0f};
    /// The world depths (z) between which the reach lies.
    float nearZ = 0.0f;
    float farZ = 0.0f;
  };

  SightReach() = default;
  explicit SightReach(Settings settings) : settings(settings) {}

  Settings settings;

 private:
  void OnCreated() override;
  void LateTick() override;
  void Aim(glm::vec3 eye);

  engine::Ref<engine::BoxCollider3D> box_;
  glm::vec3 aimedFrom_{0.0f};
  bool aimed_ = false;
};

}  // namespace town
