#pragma once
// The truck's fire hose. It rises out of the truck at a building, sprays while the child drags
// it, and slides back to where the drag began when let go, until the building's last fire is out.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "minigames/framework/interaction/interactable_element.h"

namespace engine {
class Armature;
}
namespace minigames {
class Helper;
}

namespace firestation {

/// Plays a clip `playTimes` times (-1: as the clip says) and calls back with its name when the
/// passes are over, at once for an endless play; a play that fails never calls back.
void PlayThen(engine::Armature& armature, const std::string& name, int playTimes, std::function<void(std::string)> callback);

class Hose : public minigames::InteractableElement {
 public:
  struct Parts {
    /// The local height it rises from.
    float hoseHidePos = -1.0f;
    engine::Ref<engine::Armature> hoseArmature{};
    /// The jet, tagged "Water" for the fires.
    engine::Ref<engine::Object> water{};
    /// A locked hose stays in until its truck's pump is connected.
    bool lockHose = false;
  };
  static constexpr float kRiseSeconds = 0.5f;

  Hose(Settings s, Parts parts) : InteractableElement(std::move(s)), parts(std::move(parts)) {}

  void Show(engine::Transform* firePos);
  void Hide();
  void HideWater();
  void UnlockHose() { parts.lockHose = false; }
  void SetActive(bool active);
  void CompleteFire();
  void SetPointerHelper(minigames::Helper* helper);
  void PlayAnimation(engine::Armature& armature, const std::string& name, int playTimes, std::function<void(std::string)> callback);

  bool locked() const { return parts.lockHose; }
  bool complete() const { return isComplete; }
  bool spraying() const;

  engine::Event<bool> HoseActive;

 private:
  void OnEndDrag(engine::PointerEventData& e) override;
  void DroppedToTarget(engine::Transform& /*target*/) override {}
  void HandleBeginDrag() override;

  Parts parts;
  engine::Ref<minigames::Helper> pointerHelper{};
  bool isComplete = false;
  /// Where the last drag began, in the hose's parent: the truck it rides on.
  glm::vec3 restingPlace{0.0f};
  bool dragged = false;
};

}  // namespace firestation
