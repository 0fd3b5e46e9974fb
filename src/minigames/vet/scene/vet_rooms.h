#pragma once
// The clinic's rooms as the sheet composes them: the waiting room at the world's origin, the
// cabinet to its right, the test room further on. Positions come from the pictures' anchors.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {
class Animator;
}

namespace vet {

/// Where each room's middle lies along x; the camera stands there to show it whole.
inline constexpr float kWaitingX = 0.0f;
inline constexpr float kCabinetX = 30.0f;
inline constexpr float kGymX = 60.0f;
inline constexpr float kTestRoomX = 90.0f;
/// The bottom of every room's picture: the view is 10.8 high round y = 0.
inline constexpr float kFloorY = -5.4f;
/// A patient is drawn larger in the cabinet, where it is seen close.
inline constexpr float kPatientIndoorScale = 1.8f;
/// The page stands in the bag on its "page" anchor; its three tools on the page's anchors.
inline constexpr glm::vec2 kPageAt{0.0f, 3.6f};
inline constexpr std::array<glm::vec2, 3> kToolAt = {glm::vec2{-2.0f, 0.0f}, glm::vec2{0.0f, 0.0f}, glm::vec2{2.0f, 0.0f}};

struct WaitingRoom {
  engine::Object* seat = nullptr;
  engine::Object* floor = nullptr;
  engine::Object* doorIn = nullptr;
  engine::Animator* door = nullptr;
  engine::Animator* clock = nullptr;
};

struct Cabinet {
  engine::Object* bag = nullptr;
  engine::Object* seat = nullptr;
  engine::Object* camera = nullptr;
  engine::Object* coinsFrom = nullptr;
  engine::Object* trash = nullptr;
  engine::Object* trashAway = nullptr;
};

/// The three backdrops.
void BuildRooms(engine::Scene& s);
WaitingRoom BuildWaitingRoom(engine::Scene& s);
Cabinet BuildCabinet(engine::Scene& s);

}  // namespace vet

namespace minigames {
class ActivityProgressBar;
}

namespace engine {
class SpriteRenderer;
}

namespace vet {

class DabbitPhone;
class TreadmilGame;

struct Gym {
  engine::Object* camera = nullptr;
  engine::Object* runner = nullptr;
  engine::Object* testCamera = nullptr;
  engine::Object* seat = nullptr;
  engine::SpriteRenderer* before = nullptr;
  engine::SpriteRenderer* after = nullptr;
};

struct Phone {
  DabbitPhone* phone = nullptr;
  TreadmilGame* game = nullptr;
};

/// The treadmill and, in the next room, the test machine.
Gym BuildGym(engine::Scene& s);
/// Dabbit's phone on its own overlay canvas, under the game's interface.
Phone BuildPhone(engine::Scene& s);

}  // namespace vet
