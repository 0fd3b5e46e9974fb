/*
 * Puts its object on a bone or anchor of another rig, turning an offset in the rig's pixels into a
 * world position through the bone's transform.
 */
#include "engine/animation/bone_follower.h"

namespace engine {

void BoneFollower::Snap() {
  Rig* rig = settings.rig.get();
  if (!rig || !rig->ready()) return;
  const RigData& d = *rig->data();
  glm::vec2 px = settings.offset;
  std::string bone = settings.target;
  if (auto it = d.anchors.find(settings.target); it != d.anchors.end()) {
    bone = d.bones[static_cast<size_t>(it->second.bone)].name;
    px += it->second.offset;
  }
  Object* target = rig->Bone(bone);
  if (!target) return;
  float ppu = d.pixelsPerUnit;
  glm::vec3 at = target->transform().TransformPoint({px.x / ppu, -px.y / ppu, 0.0f});
  // The follower keeps its own depth; only x and y come from the bone.
  at.z = transform().position().z;
  transform().SetPosition(at);
  if (settings.followRotation) transform().SetRotation(target->transform().rotation());
}

}  // namespace engine
