#pragma once
// The doctor's bag: one page of tools per care step, and the patient's sore spots. A care game
// opens its page, which makes its tools usable and opens exactly the spots of its kind. `Bruises`
// stands in the clinic's queue for the whole series of care steps: it owns a second handler whose
// queue holds them, and ends when that queue is done.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "minigames/vet/mission.h"
#include "minigames/vet/wounds.h"

namespace engine {
class RectTransform;
}

namespace minigames {
class ActionItemBase;
}

namespace vet {

class BruisesBagMenu : public engine::Component {
 public:
  enum class BruiseStep : int {
    RemovingSplinters = 0,
    Towels = 1,
    SewingUp = 2,
    Plaster = 3,
    Thermometer = 4,
    Ice = 5,
    SunCream = 6,
    Drinks = 7,
    Food = 8,
    Scarf = 9
  };

  /// One page of the bag.
  struct BruisesState {
    BruiseStep step = BruiseStep::RemovingSplinters;
    engine::Ref<engine::Object> canvas{};
    std::vector<engine::Ref<minigames::ActionItemBase>> bagItems{};
  };

  struct Settings {
    engine::Ref<WoundSetter> woundsSetter{};
    std::vector<BruisesState> bruisesStates{};
  };

  BruisesBagMenu() = default;
  explicit BruisesBagMenu(Settings s) : settings(std::move(s)) {}

  void Initialize(characters::CharacterBlueprint& character);
  /// Shows only the page of `step` (none when `state` is false); every spot starts over, and only
  /// the spots of `woundType` may be treated.
  void Show(BruiseStep step, WoundBase::WoundType woundType, bool state);

  const std::vector<engine::Ref<WoundBase>>& Wounds() const { return wounds; }
  const std::vector<BruisesState>& BruisesStates() const { return settings.bruisesStates; }
  /// The spots of one kind, in the bag's order.
  std::vector<WoundBase*> WoundsOf(WoundBase::WoundType type) const;
  const BruisesState* StateOf(BruiseStep step) const;

 private:
  Settings settings;
  std::vector<engine::Ref<WoundBase>> wounds;
};

class Bruises : public MissionBase {
 public:
  /// The cabinet the care steps play in. The reception has already seated the friend and moved
  /// the camera there, so these only describe the room.
  struct Positions {
    engine::Ref<engine::Object> spawnPoint{};
    engine::Ref<engine::Object> camPoint{};
    glm::vec3 indoorScale{1.0f};
  };
  struct References {
    /// The screen cover the reception fades with.
    engine::Ref<engine::RectTransform> fadeImage{};
    engine::Ref<BruisesBagMenu> bruisesBagMenu{};
    /// The care steps' own handler, an object under this mission.
    engine::Ref<MissionHandler> bruiseMissionHandler{};
  };

  Bruises(MissionBase::Settings s, References references, Positions positions)
      : MissionBase(s), positions(std::move(positions)), references(std::move(references)) {}

  void StartMission(characters::CharacterBlueprint* view, std::string missionName) override;

 private:
  void OnActivated() override;
  void OnDeactivated() override;

  Positions positions;
  References references;
  engine::ListenerId endListener = 0;
};

}  // namespace vet
