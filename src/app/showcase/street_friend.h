#pragma once
// A friend from the cast who strolls along the back sidewalk, breathing and blinking, answers a
// tap with a squash, and can be lifted by a finger and put down anywhere along the street.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace engine {
class Animator;
class Rig;
}  // namespace engine

namespace app {

class StreetFriend : public engine::Component,
                     public engine::PointerClickHandler,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
 public:
  struct Settings {
    /// The heights a friend can stand at (sidewalks, road), highest first; a dropped friend lands on
    /// the first one below it.
    std::vector<float> groundLines;
    float minX = -10.0f;
    float maxX = 10.0f;
    float speed = 0.7f;      // world units a second
    float strollSeconds = 4.0f;
    float restSeconds = 2.5f;
  };
  explicit StreetFriend(Settings settings) : settings(settings) {}

  bool carried() const { return lifted; }

 private:
  void OnCreated() override;
  void Tick() override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  glm::vec3 FingerInWorld(const engine::PointerEventData& e) const;
  float GroundBelow(float y) const;

  Settings settings;
  engine::Ref<engine::Rig> rig;
  engine::Ref<engine::Animator> animator;
  bool lifted = false;
  bool falling = false;
  float direction = 1.0f;
  float phaseLeft = 0.0f;
  bool walking = false;
  glm::vec3 grabOffset{0.0f};
};

}  // namespace app
