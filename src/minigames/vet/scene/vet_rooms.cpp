#include "minigames/vet/scene/vet_rooms.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/scene/scene_pieces.h"

namespace vet {

using engine::Object;
using foundation::Child;
using foundation::Picture;

namespace {

// A sheet anchor (pixels, y down) as a world offset.
glm::vec2 At(float x, float y) { return {x / 100.0f, -y / 100.0f}; }

Object& Mark(engine::Scene& s, const char* name, glm::vec2 at) {
  Object& o = s.Create(name);
  o.transform().SetPosition({at.x, at.y, 0.0f});
  return o;
}

}  // namespace

void BuildRooms(engine::Scene& s) {
  const std::pair<const char*, float> rooms[] = {
      {"vet/vet_waiting_back", kWaitingX}, {"vet/vet_cabinet_back", kCabinetX}, {"vet/vet_gym_back", kGymX}, {"vet/vet_gym_back", kTestRoomX}};
  for (const auto& [sprite, x] : rooms) {
    Object& back = s.Create(std::string("Room ") + sprite);
    back.transform().SetPosition({x, kFloorY, 1.0f});
    Picture(back, sprite, "Background", 0);
  }
}

WaitingRoom BuildWaitingRoom(engine::Scene& s) {
  glm::vec2 origin{kWaitingX, kFloorY};
  WaitingRoom room;
  glm::vec2 bench = origin + At(-330, -170);
  Picture(Mark(s, "Bench", bench), "vet/vet_bench", "Props", 1);
  room.seat = &Mark(s, "Bench Seat", bench + At(0, -150));
  room.floor = &Mark(s, "In Front Of The Bench", {bench.x + 0.9f, origin.y + 1.5f});
  glm::vec2 door = origin + At(560, -300);
  room.doorIn = &Mark(s, "Door Way", origin + At(560, -205));

  Object& clock = Mark(s, "Bird Clock", origin + At(-330, -760));
  clock.Add<engine::Rig>(engine::Rig::Settings{.rig = "vet_clock", .sortingLayer = "Buildings", .order = 1});
  room.clock = &clock.Add<engine::Animator>(engine::Animator::Settings{.controller = "vet_clock"});

  Object& doorObject = Mark(s, "Cabinet Door", door);
  doorObject.Add<engine::Rig>(engine::Rig::Settings{.rig = "vet_door", .sortingLayer = "Buildings", .order = 2});
  room.door = &doorObject.Add<engine::Animator>(engine::Animator::Settings{.controller = "vet_door"});
  // The door stays shut until the friend is called in.
  room.door->SetEnabled(false);
  return room;
}

Cabinet BuildCabinet(engine::Scene& s) {
  glm::vec2 origin{kCabinetX, kFloorY};
  Cabinet room;
  glm::vec2 couch = origin + At(-300, -150);
  Picture(Mark(s, "Couch", couch), "vet/vet_couch", "Props", 1);
  room.seat = &Mark(s, "Couch Seat", couch + At(0, -250));
  room.camera = &Mark(s, "Cabinet View", {kCabinetX, 0.0f});
  glm::vec2 bagAt = origin + At(380, -40);
  Object& bag = Mark(s, "Doctor's Bag", bagAt);
  Picture(Child(bag, "Handle", {0, 0}), "vet/vet_bag_handle", "Props", 30);
  Picture(Child(bag, "Front", {0, 0}), "vet/vet_bag", "Props", 34);
  room.bag = &bag;
  room.coinsFrom = &Mark(s, "Coins From", couch + At(0, -400));
  room.trash = &Mark(s, "Trash Place", origin + At(820, -120));
  room.trashAway = &Mark(s, "Trash Away", origin + At(1400, -120));
  return room;
}

}  // namespace vet
