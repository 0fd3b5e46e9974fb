/*
 * Subscribes to the dents in the given list, erases those painted and raises CompletePainting once
 * the list is empty. The can's own moves run beside this and do not decide when the step ends.
 */
#pragma once
// Jelvy's last step: the spray can comes in and the child paints over the patches until they
// are gone.
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace minigames {
class Helper;
}

namespace garage {

class Dent;
class Spray;

class CarPainting : public engine::Component {
 public:
  struct Settings {
    std::function<Spray&(engine::Object& parent)> sprayTemplate{};
    engine::Ref<engine::Object> startSprayPosition{};
    engine::Ref<engine::Object> endSprayPosition{};
    engine::Ref<minigames::Helper> pointerHelper{};
  };

  static constexpr float kWaitSeconds = 1.0f;
  static constexpr float kMoveSeconds = 1.0f;

  CarPainting() = default;
  explicit CarPainting(Settings s) : settings(std::move(s)) {}

  void StartPaiting(std::vector<engine::Ref<Dent>>& dents);
  void MoveSpray(Spray& spray, glm::vec3 position, std::function<void()> callback);
  void HideHint();
  Spray* spray() const { return currentSpray.get(); }

  engine::Event<> CompletePainting;

 private:
  engine::Routine CallbackSprayStart();
  void HandleDentPainted(Dent& dent);

  Settings settings;
  engine::Ref<Spray> currentSpray;
  // Points at the caller's own list, which must outlive its use here. Painted dents are erased
  // from that list, so the caller sees it shrink too.
  std::vector<engine::Ref<Dent>>* currentDents = nullptr;
  bool started = false;
  bool complete = false;
};

}  // namespace garage
