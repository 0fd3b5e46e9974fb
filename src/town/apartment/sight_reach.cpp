/*
 * Stretches a trigger box along the line from the camera through a picture and turns it as the
 * camera moves. OnCreated finds or adds the box; LateTick calls Aim again only when the eye has
 * left the position last aimed from.
 */
#include "town/apartment/sight_reach.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"

namespace town {

void SightReach::OnCreated() {
  box_ = Get<engine::BoxCollider3D>();
  if (!box_) box_ = &object().Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{.isTrigger = true});
  if (auto* camera = engine::Camera::main()) Aim(camera->transform().position());
}

void SightReach::LateTick() {
  auto* camera = engine::Camera::main();
  if (!camera) return;
  glm::vec3 eye = camera->transform().position();
  if (!aimed_ || eye != aimedFrom_) Aim(eye);
}

void SightReach::Aim(glm::vec3 eye) {
  aimed_ = true;
  aimedFrom_ = eye;
  const Settings& s = settings;
  glm::vec3 centre{(s.pictureMin.x + s.pictureMax.x) * 0.5f, (s.pictureMin.y + s.pictureMax.y) * 0.5f, s.pictureMin.z};
  float pictureDepth = centre.z - eye.z;
  if (pictureDepth <= 0.0f) return;
  glm::vec3 sight = glm::normalize(centre - eye);
  // With the eye at z -10, the picture at 5 and a reach from -4 to 2, middle is 9 and pictureDepth
  // 15, so the face is 0.6 of the picture's size.
  float middle = (s.nearZ + s.farZ) * 0.5f - eye.z;
  // Seen from the eye, the face covers the picture exactly at the reach's middle depth.
  glm::vec2 face = (s.pictureMax - glm::vec2(s.pictureMin)) * (middle / pictureDepth);
  transform().SetPosition(eye + sight * (middle / sight.z));
  transform().SetRotation(glm::quat(glm::vec3(0.0f, 0.0f, 1.0f), sight));
  glm::vec3 scale = transform().lossyScale();
  if (auto* box = box_.get(); box && scale.x > 0.0f && scale.y > 0.0f && scale.z > 0.0f) {
    // Dividing by sight.z lengthens a slanted box so that its axis still spans nearZ to farZ.
    box->SetSize(glm::vec3(face, (s.farZ - s.nearZ) / sight.z) / scale);
  }
}

}  // namespace town
