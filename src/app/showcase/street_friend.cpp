/*
 * Moves a friend between three states: strolling and resting by a timer, carried by the finger,
 * and falling to a ground line. The lifted and falling flags decide which code may move the
 * friend: while either is set, Tick stands still and taps are ignored. A release starts a tween,
 * and its completion hands control back to Tick.
 */
#include "app/showcase/street_friend.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"

namespace app {
namespace {

void PlaySound(const char* name, glm::vec3 at) {
  if (auto* audio = engine::AudioSystem::Find()) audio->PlayClipAtPoint(audio->Clip(name), at, 1.0f);
}

}  // namespace

void StreetFriend::OnCreated() {
  rig = Get<engine::Rig>();
  animator = Get<engine::Animator>();
  // Starts halfway through a rest, so with the default 2.5 seconds the first stroll begins after
  // 1.25.
  phaseLeft = settings.restSeconds * 0.5f;
}

void StreetFriend::Tick() {
  if (lifted || falling) return;
  float dt = engine::Time::delta();
  phaseLeft -= dt;
  if (phaseLeft <= 0.0f) {
    walking = !walking;
    phaseLeft = walking ? settings.strollSeconds : settings.restSeconds;
    animator->SetBool("walking", walking);
  }
  if (!walking) return;
  glm::vec3 p = transform().localPosition();
  p.x += direction * settings.speed * dt;
  if (p.x > settings.maxX || p.x < settings.minX) {
    // Putting x back on the limit keeps the next step, now inward, from turning the friend round
    // again.
    p.x = std::clamp(p.x, settings.minX, settings.maxX);
    direction = -direction;
    rig->SetFacingLeft(direction < 0);
  }
  transform().SetLocalPosition(p);
}

void StreetFriend::OnPointerClick(engine::PointerEventData&) {
  if (lifted || falling) return;
  animator->SetTrigger("touched");
  PlaySound("tap", transform().position());
}

glm::vec3 StreetFriend::FingerInWorld(const engine::PointerEventData& e) const {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return transform().position();
  glm::vec3 w = camera->ScreenToWorldPoint({e.position.x, e.position.y, 10.0f});
  // Keeping the friend's own z makes the grab offset's z zero, so dragging never changes its
  // depth.
  return {w.x, w.y, transform().position().z};
}

void StreetFriend::OnBeginDrag(engine::PointerEventData& e) {
  // A landing still under way would go on pulling y down against the finger. Its completion is not
  // relied on to clear the falling flag, so that is done here.
  engine::tween::CancelAll(object());
  lifted = true;
  falling = false;
  animator->SetBool("carried", true);
  grabOffset = transform().position() - FingerInWorld(e);
  // Lifted a little, so the friend hangs from the finger rather than hiding under it.
  grabOffset.y -= 0.4f;
  PlaySound("pop", transform().position());
}

void StreetFriend::OnDrag(engine::PointerEventData& e) { transform().SetPosition(FingerInWorld(e) + grabOffset); }

void StreetFriend::OnEndDrag(engine::PointerEventData&) {
  lifted = false;
  falling = true;
  animator->SetBool("carried", false);
  glm::vec3 p = transform().localPosition();
  p.x = std::clamp(p.x, settings.minX, settings.maxX);
  transform().SetLocalPosition(p);
  float ground = GroundBelow(p.y);
  float drop = std::max(0.0f, p.y - ground);
  // A release at y 0 drops 3.07 to the first line in about 0.5 seconds. Below the lowest line the
  // drop counts as 0, and the friend rises to it in 0.25.
  engine::tween::LocalMoveY(transform(), ground, 0.25f + 0.08f * drop)
      .Ease(engine::Ease::OutBounce)
      .OnComplete([this] {
        falling = false;
        animator->SetTrigger("cheer");
        PlaySound("whoosh", transform().position());
      });
}

float StreetFriend::GroundBelow(float y) const {
  for (float line : settings.groundLines) {
    // The 0.05 lets a friend released just under a line keep it: -3.10 still lands on -3.07, while
    // -4 goes down to -4.52.
    if (line <= y + 0.05f) return line;
  }
  return settings.groundLines.empty() ? y : settings.groundLines.back();
}

}  // namespace app
