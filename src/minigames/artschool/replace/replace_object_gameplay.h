#pragma once
// A way of handing out a page in which the friend carries the object of its next page to the
// table, swaps it for the one lying there and walks back to paint. Bumping into the teacher on the
// way calls the walk off: she looks round and the friend goes back with its object.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace characters {
class MultiViewCharacterBlueprint;
}

namespace engine {
class Button;
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace artschool {

class ReplaceObjectGameplay : public engine::Component {
 public:
  struct Settings {
    /// The picture of the object lying on the table.
    engine::Ref<engine::SpriteRenderer> tableObject{};
    /// [1] the turning point in the aisle, [2] the place at the table; [0] is not used.
    std::vector<engine::Ref<engine::Object>> waypoints{};
    engine::Ref<engine::Button> button{};
    engine::Ref<engine::Object> uiControls{};
    float toAisle = 1.0f;
    float aisleToTable = 2.0f;
    float back = 2.0f;
  };

  ReplaceObjectGameplay() = default;
  explicit ReplaceObjectGameplay(Settings s) : settings(std::move(s)) {}

  /// The objects have been swapped.
  engine::Event<> onReplace;

  void SetCharacter(characters::MultiViewCharacterBlueprint& view);
  characters::MultiViewCharacterBlueprint* character() const { return walker.get(); }
  bool completed() const { return swapped; }
  bool moving() const { return walking; }
  engine::Button* GetControlButton() const { return settings.button.get(); }
  /// Every view's hand shows the sprite.
  void SetObjectOnHand(const std::string& sprite);
  /// Switches the gameplay off (a finished page came back).
  void Disable();
  /// The controls hide when this is raised (the classroom's move to the colouring scene).
  void HideControlsOn(engine::Event<>& leaving);
  void MoveCharacter(characters::MultiViewCharacterBlueprint* view);
  void CancelMove(engine::Collider& other);

 private:
  void OnSceneStart() override;
  void Walk(glm::vec3 to, float seconds, std::function<void()> then);
  void SwapAtTable();
  void SitDown();
  engine::Object* Waypoint(size_t i) const;
  void EnableBumping(bool enabled);

  Settings settings;
  engine::Ref<characters::MultiViewCharacterBlueprint> walker{};
  bool swapped = false;
  bool walking = false;
  glm::vec3 originalPos{0.0f};
  engine::ListenerId bumpListener = 0;
};

}  // namespace artschool
