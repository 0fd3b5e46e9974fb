/*
 * Turns the events of the rope's clip into a picture, a drawing order and a sensor position. A
 * frame event goes to ShowFrame, while the end of a turn is passed through RopeTrigger to its
 * listeners. The sensor itself reports contact with the player.
 */
#include "minigames/playground/rope.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace playground {

void RopeTrigger::EnableTriggerCollision() { OnEnableTriggerCollision(); }

void RopeTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.object().CompareTag(kPlayerTag)) OnTriggeredByPlayer();
}

std::string RopePicture::FrameSprite(int frame) { return "playground/pg_rope_" + std::to_string(frame); }

void RopePicture::OnCreated() {
  settings.animator.IfAlive([this](engine::Animator& a) {
    a.OnEvent.Add(*this, [this](const engine::ClipEvent& e) { Heard(e); });
    // Resting, the rope waits over the jumper's head, clear of its feet.
    a.OnStateEntered.Add(*this, [this](const std::string& state) {
      if (state == "rest") ShowFrame(kRestFrame);
    });
  });
  ShowFrame(kRestFrame);
}

void RopePicture::Heard(const engine::ClipEvent& e) {
  if (e.name == kFrameEvent) {
    ShowFrame(e.intValue);
  } else if (e.name == RopeTrigger::kTurnDoneEvent) {
    settings.trigger.IfAlive([](RopeTrigger& t) { t.EnableTriggerCollision(); });
  }
}

void RopePicture::ShowFrame(int frame) {
  // Accepts 0 to 7 and ignores a repeat. As shown starts at -1, the first rest frame still gets
  // drawn.
  if (frame < 0 || frame >= kFrames || frame == shown) return;
  shown = frame;
  auto* picture = settings.picture.get();
  if (!picture) return;
  picture->SetSprite(FrameSprite(frame));
  // With a jumper order of 5, frame 2 draws at -5 and frame 5 at 15.
  picture->SetSortingOrder(settings.jumperOrder + (BehindJumper(frame) ? -10 : 10));
  auto* trigger = settings.trigger.get();
  if (!trigger) return;
  // A picture without a "mid" anchor leaves the sensor where it was.
  if (auto mid = picture->AnchorPosition("mid")) trigger->transform().SetPosition(*mid);
}

}  // namespace playground
