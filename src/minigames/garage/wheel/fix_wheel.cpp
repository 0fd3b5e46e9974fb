/*
 * Picks random holes for the wheel, tracks the nail and sticker of each, and steps the tyre
 * through its filling animation. Init has to run before ActivateHoles and ChangeState, since it
 * fills the list of holes and works out the frames per step. Progress is reported through events:
 * a nail taken, a filling step shown, the drift finished.
 */
#include "minigames/garage/wheel/fix_wheel.h"

#include <cmath>

#include "engine/animation/armature.h"
#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/station_sounds.h"

namespace garage {

namespace {
// The frame rate the workshop's rigs are keyed at.
constexpr float kRigFramesPerSecond = 30.0f;
}  // namespace

void NailHole::OnCreated() { boxCollider2D = Get<engine::BoxCollider2D>(); }

// Puts the nail and the open hole back whenever the place is activated.
void NailHole::OnActivated() {
  settings.hole->SetActive(true);
  settings.nail->SetActive(true);
}

void NailHole::Activate() { boxCollider2D->SetEnabled(true); }

// The nail is hidden and the collider switched off before the event, so listeners already see
// HasNail and TriggerEnabled as false.
void NailHole::HideNail() {
  settings.nail->SetActive(false);
  boxCollider2D->SetEnabled(false);
  OnTakeNail();
}

void NailHole::AddSticker(const std::string& sprite) {
  settings.stickerObject->SetSprite(sprite);
  settings.stickerObject->SetEnabled(true);
  boxCollider2D->SetEnabled(false);
  settings.hole->SetActive(false);
}

bool NailHole::HasSticker() const {
  const engine::SpriteRenderer& s = *settings.stickerObject;
  // A renderer that is enabled but has no sprite does not count as a sticker.
  return s.enabled() && !s.spriteName().empty();
}

bool NailHole::HasNail() const { return settings.nail->activeSelf(); }

bool NailHole::TriggerEnabled() const { return boxCollider2D->enabled(); }

void FixWheel::Init(int holesCount) {
  object().SetActive(true);
  auto& random = engine::Engine::Current().random();
  // Each pick leaves the available list, so no hole is chosen twice; asking for more holes than
  // remain simply uses them all.
  for (int i = 0; i < holesCount && !settings.availableNails.empty(); ++i) {
    int pick = random.Range(0, static_cast<int>(settings.availableNails.size()));
    engine::Ref<NailHole> hole = settings.availableNails[static_cast<size_t>(pick)];
    settings.availableNails.erase(settings.availableNails.begin() + pick);
    hole->SetActive(true);
    activeHoles.push_back(hole);
  }
  // Rounding keeps a product just under a whole number from losing a frame in the cast. A clip of
  // 2 seconds gives 60 frames, so 10 per step, and step 6 holds frame 60.
  float frames = std::round(settings.armature->Duration(settings.fillingAnimationName) * kRigFramesPerSecond);
  frameStep = static_cast<unsigned>(frames) / kFillingSteps;
}

void FixWheel::ActivateHoles() {
  for (auto& hole : activeHoles) hole->Activate();
}

void FixWheel::ChangeState(int index) {
  settings.armature->HoldAtFrame(settings.fillingAnimationName, index * static_cast<int>(frameStep));
  OnChangeState();
}

void FixWheel::MoveOut() {
  CallLater(
      *this, kDriftDelay,
      [this] {
        Garage::PlaySound("WheelDrift");
        settings.armature->Play(settings.driftAnimationName, 1);
        float duration = settings.armature->Duration(settings.driftAnimationName);
        engine::Transform& tyre = settings.tyre->transform();
        engine::tween::MoveX(tyre, tyre.position().x + kDriftDistance, duration).Ease(engine::Ease::InQuad).Owner(object());
        engine::tween::RotateBy(tyre, kDriftTurn, duration).Owner(object());
        // The delay counts from the start of the drift: for a 1 second drift OnComplete fires 1.5
        // seconds after it begins, 2 seconds after MoveOut.
        CallLater(*this, duration + kDriftDelay, [this] { OnComplete(); }, true);
      },
      true);
}

engine::Armature* FixWheel::armature() const { return settings.armature.get(); }

}  // namespace garage
