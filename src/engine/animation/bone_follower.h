#pragma once
// Keeps its object on a bone or an anchor of a rig that lives elsewhere in the tree (a balloon in a
// paw, a need bubble over a head), checked after the rig is posed each tick.
#include <string>

#include "engine/animation/rig.h"

namespace engine {

class BoneFollower : public Component {
 public:
  struct Settings {
    Ref<Rig> rig{};
    /// An anchor of the rig (hand_l, head_top, seat) or a bone.
    std::string target{};
    /// In the rig's pixels, in the bone's own frame (y down along a hanging limb).
    glm::vec2 offset{0.0f};
    bool followRotation = false;
  };

  explicit BoneFollower(Settings settings) : settings(std::move(settings)) {}

  /// Moves to the target now.
  void Snap();

 private:
  void OnSceneStart() override { Snap(); }
  void LateTick() override { Snap(); }

  Settings settings;
};

}  // namespace engine
