#pragma once
// An armature that remembers which way it should face. The stored flip is laid on the rig when the
// armature's object is next switched on, not while it plays; until one is stored the rig keeps its own.
#include <optional>

#include "engine/animation/armature.h"

namespace foundation {

class CustomArmatureComponent : public engine::Armature {
 public:
  using engine::Armature::Armature;

  void FlipX(bool state) { flipped = state; }
  void FlipX() { flipped = !flipX(); }
  bool flipX() const { return flipped.value_or(false); }

 private:
  void OnActivated() override;

  std::optional<bool> flipped;
};

}  // namespace foundation
