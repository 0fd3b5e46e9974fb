#pragma once
// The big wheel of the close-up: the nails stuck in its tyre, the holes they leave, and the
// tyre filling up as it is pumped.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Armature;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace garage {

/// A place in the tyre that may hold a nail, and later a sticker over the hole.
class NailHole : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::SpriteRenderer> stickerObject{};
    engine::Ref<engine::Object> hole{};
    engine::Ref<engine::Object> nail{};
  };

  NailHole() = default;
  explicit NailHole(Settings s) : settings(std::move(s)) {}

  void SetActive(bool active) { object().SetActive(active); }
  void Activate();
  void HideNail();
  void AddSticker(const std::string& sprite);
  bool HasSticker() const;
  bool HasNail() const;
  bool TriggerEnabled() const;

  engine::Event<> OnTakeNail;

 private:
  void OnCreated() override;
  void OnActivated() override;

  Settings settings;
  engine::Ref<engine::BoxCollider2D> boxCollider2D;
};

class FixWheel : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Armature> armature{};
    std::vector<engine::Ref<NailHole>> availableNails{};
    std::string fillingAnimationName = "filling";
    std::string driftAnimationName = "drift";
    /// The drawn tyre, which rolls off to the right as it drifts away.
    engine::Ref<engine::Object> tyre{};
  };

  static constexpr int kFillingSteps = 6;
  static constexpr float kDriftDelay = 0.5f;
  static constexpr float kDriftDistance = 14.0f;
  static constexpr float kDriftTurn = -540.0f;

  FixWheel() = default;
  explicit FixWheel(Settings s) : settings(std::move(s)) {}

  void Init(int holesCount);
  void ActivateHoles();
  void ChangeState(int index);
  void MoveOut();
  /// Puts the close-up away once the repaired wheel is back on the car.
  void Hide() { object().SetActive(false); }

  const std::vector<engine::Ref<NailHole>>& ActiveHoles() const { return activeHoles; }
  unsigned step() const { return frameStep; }
  engine::Armature* armature() const;
  const std::string& fillingAnimationName() const { return settings.fillingAnimationName; }

  engine::Event<> OnChangeState;
  engine::Event<> OnComplete;

 private:
  Settings settings;
  std::vector<engine::Ref<NailHole>> activeHoles;
  unsigned frameStep = 0;
};

}  // namespace garage
