#pragma once
// The engine's animation turn: after routines and tweens, every active and enabled armature and
// animator moves on by the tick's game time (times its own speed) and poses its rig, in the order
// they were made, so the same run always looks the same.
#include <vector>

#include "engine/animation/rig.h"
#include "engine/animation/rig_library.h"
#include "engine/core/engine.h"

namespace engine {

/// What plays clips on a rig: the armature and the animator.
class RigPlayer : public Component {
 public:
  RigPlayer() = default;
  RigPlayer(const RigPlayer& other) : Component(other) {}
  /// Moves on by `dt` seconds of game time and poses the rig.
  virtual void Advance(float dt) = 0;

 private:
  void OnCreated() override;
};

class AnimationSystem : public System {
 public:
  /// `rigsFolder` holds the rigs (assets/rigs).
  explicit AnimationSystem(std::string rigsFolder = {});

  RigLibrary& library() { return rigs; }
  /// How slots are drawn unless a rig says otherwise: as sprites, or not at all when empty.
  void SetPainter(SlotPainter p) { defaultPainter = std::move(p); }
  const SlotPainter& painter() const { return defaultPainter; }

  void Register(RigPlayer& player);

  /// The current engine's system, or null.
  static AnimationSystem* Current();

 private:
  void Animation() override;

  RigLibrary rigs;
  SlotPainter defaultPainter;
  std::vector<Ref<RigPlayer>> players;
};

}  // namespace engine
