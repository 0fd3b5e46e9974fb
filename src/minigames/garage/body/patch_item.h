#pragma once
// A patch for a dent: the card in the parts strip, and the patch itself that the finger carries
// onto a dent of the same shape; later the spray paints it away.
#include <functional>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "minigames/garage/body/dent.h"
#include "minigames/garage/panel.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace garage {

class CompleteParticle;

class PatchItem : public SpriteItem {
 public:
  struct Settings {
    /// The sparkle left behind when the patch has been painted away.
    std::function<CompleteParticle&(engine::Object& parent)> completeParticle{};
  };

  /// How much of the patch one puff of paint takes away, and how often.
  static constexpr float kFadeStep = 0.1f;
  static constexpr float kFadeSeconds = 0.1f;
  static constexpr int kPlacedOrder = 4;
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kScaleSeconds = 0.8f;
  static constexpr float kTurnSeconds = 0.2f;

  PatchItem() = default;
  explicit PatchItem(Settings s) : settings(std::move(s)) {}

  void DropPatchToDent(Dent& dent);
  void Freeze() { move = false; }
  garage::PatchType PatchType() const { return patchType; }
  void SetPatchType(garage::PatchType type) { patchType = type; }
  bool following() const { return move; }
  bool isClean() const { return clean; }

  engine::Event<> FixedDent;
  engine::Event<> CompletePaintingPatch;

 private:
  void OnCreated() override;
  void Tick() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  engine::Routine Fade();

  Settings settings;
  garage::PatchType patchType = garage::PatchType::Romb;
  bool move = true;
  bool clean = false;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::BoxCollider2D> boxCollider2D;
  engine::RoutineHandle routine{};
};

/// The patch card of the parts strip.
class PatchUIItem : public DraggableUIItem {
 public:
  PatchUIItem(Settings s, Parts parts, garage::PatchType type) : DraggableUIItem(std::move(s), std::move(parts)), patchType(type) {}

  void HandleFixedDent() { Destroy(); }
  garage::PatchType PatchType() const { return patchType; }

  engine::Event<> FixedPatch;

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  garage::PatchType patchType;
};

}  // namespace garage
