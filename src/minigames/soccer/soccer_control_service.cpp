/*
 * Turns a press and swipe into a kick velocity. Each tick while the game is ready to shoot, a
 * press whose ray hits something in the physics world arms the swipe, and the release times it,
 * has SwipeKick judge it and raises onSwipeEnded with the velocity and duration. Construct has to
 * run first, since a tick without a game controller does nothing.
 */
#include "minigames/soccer/soccer_control_service.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/audio/audio_service.h"
#include "minigames/soccer/soccer_game_controller.h"
#include "minigames/soccer/soccer_sounds.h"

namespace soccer {

namespace {
constexpr float kStill = 0.00001f;
}

void SoccerControlService::Construct(SoccerGameController& controller, foundation::AudioService& audio) {
  gameController = controller;
  audioService = audio;
}

// Pixels moved divided by seconds, with z left at zero: (100, 100) to (100, 400) in 0.5 s gives
// (0, 600, 0).
std::optional<glm::vec3> SoccerControlService::SwipeKick(glm::vec2 from, glm::vec2 to, float seconds) {
  // A press and release in one tick has no duration to time a swipe by.
  if (!(seconds > 0.0f)) return std::nullopt;
  glm::vec2 velocity = (to - from) / seconds;
  if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) return std::nullopt;
  float length = glm::length(velocity);
  // A swipe that barely moved gets a zero direction instead of a division by a near-zero length,
  // and the next test then rejects it.
  glm::vec2 direction = length > kStill ? velocity / length : glm::vec2{0.0f};
  // Judges the angle, not the speed: a move of (200, 5) rises about 0.025 and is dropped, (200,
  // 20) rises about 0.1 and kicks.
  if (direction.y < kFlattest) return std::nullopt;
  return glm::vec3{velocity, 0.0f};
}

void SoccerControlService::Tick() {
  if (!gameController || gameController->GameState() != SoccerGameState::ReadyToShoot) return;
  if (engine::Input::MouseButtonDown()) {
    glm::vec2 pointer = engine::Input::PointerPosition();
    startPos = {pointer, 0.0f};
    startInterval = engine::Time::time();
    engine::Camera* camera = engine::Camera::main();
    engine::PhysicsWorld* world = engine::PhysicsWorld::For(object());
    if (!camera || !world) return;
    engine::Ray ray = camera->ScreenPointToRay(pointer);
    if (!world->Raycast3D(ray.origin, ray.direction, settings.layerMask)) return;
    isHitObject = true;
  }
  if (engine::Input::MouseButtonUp() && isHitObject) {
    isHitObject = false;
    finishInterval = engine::Time::time();
    glm::vec2 pointer = engine::Input::PointerPosition();
    endPos = {pointer, 0.0f};
    float duration = static_cast<float>(finishInterval - startInterval);
    engine::log::Info("Swipe of {} s", duration);
    std::optional<glm::vec3> kick = SwipeKick(glm::vec2(startPos), glm::vec2(endPos), duration);
    if (!kick) return;
    // Sound is optional: without it the kick is still raised below.
    if (SoccerSounds* sounds = gameController->parts().soccerSounds.get(); audioService && sounds && !sounds->sounds.kickSounds.empty())
      audioService->PlayRandomSound(sounds->sounds.kickSounds);
    onSwipeEnded(*kick, duration);
  }
}

}  // namespace soccer
