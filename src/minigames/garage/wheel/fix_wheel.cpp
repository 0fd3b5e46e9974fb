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

void NailHole::OnActivated() {
  if (auto* h = settings.hole.get()) h->SetActive(true);
  if (auto* n = settings.nail.get()) n->SetActive(true);
}

void NailHole::Activate() {
  if (auto* c = boxCollider2D.get()) c->SetEnabled(true);
}

void NailHole::HideNail() {
  if (auto* n = settings.nail.get()) n->SetActive(false);
  if (auto* c = boxCollider2D.get()) c->SetEnabled(false);
  OnTakeNail();
}

void NailHole::AddSticker(const std::string& sprite) {
  if (auto* s = settings.stickerObject.get()) {
    s->SetSprite(sprite);
    s->SetEnabled(true);
  }
  if (auto* c = boxCollider2D.get()) c->SetEnabled(false);
  if (auto* h = settings.hole.get()) h->SetActive(false);
}

bool NailHole::HasSticker() const {
  auto* s = settings.stickerObject.get();
  return s && s->enabled() && !s->spriteName().empty();
}

bool NailHole::HasNail() const {
  auto* n = settings.nail.get();
  return n && n->activeSelf();
}

bool NailHole::TriggerEnabled() const {
  auto* c = boxCollider2D.get();
  return c && c->enabled();
}

void FixWheel::Init(int holesCount) {
  object().SetActive(true);
  auto& random = engine::Engine::Current().random();
  for (int i = 0; i < holesCount && !settings.availableNails.empty(); ++i) {
    int pick = random.Range(0, static_cast<int>(settings.availableNails.size()));
    engine::Ref<NailHole> hole = settings.availableNails[static_cast<size_t>(pick)];
    settings.availableNails.erase(settings.availableNails.begin() + pick);
    if (auto* h = hole.get()) h->SetActive(true);
    activeHoles.push_back(hole);
  }
  float frames = 0.0f;
  if (auto* armature = settings.armature.get()) {
    frames = std::round(armature->Duration(settings.fillingAnimationName) * kRigFramesPerSecond);
  }
  frameStep = static_cast<unsigned>(frames) / kFillingSteps;
}

void FixWheel::ActivateHoles() {
  for (auto& hole : activeHoles)
    if (auto* h = hole.get()) h->Activate();
}

void FixWheel::ChangeState(int index) {
  if (auto* armature = settings.armature.get()) {
    armature->HoldAtFrame(settings.fillingAnimationName, index * static_cast<int>(frameStep));
  }
  OnChangeState();
}

void FixWheel::MoveOut() {
  CallLater(
      *this, kDriftDelay,
      [this] {
        Garage::PlaySound("WheelDrift");
        float duration = 0.0f;
        if (auto* armature = settings.armature.get()) {
          armature->Play(settings.driftAnimationName, 1);
          duration = armature->Duration(settings.driftAnimationName);
        }
        if (auto* tyre = settings.tyre.get()) {
          engine::tween::MoveX(tyre->transform(), tyre->transform().position().x + kDriftDistance, duration)
              .Ease(engine::Ease::InQuad)
              .Owner(object());
          engine::tween::RotateBy(tyre->transform(), kDriftTurn, duration).Owner(object());
        }
        CallLater(*this, duration + kDriftDelay, [this] { OnComplete(); }, true);
      },
      true);
}

engine::Armature* FixWheel::armature() const { return settings.armature.get(); }

}  // namespace garage
