#pragma once
// The base of the simple care steps: it opens its page of the bag and its kind of sore spot, hands
// its tools to the child, points at the first spot still to treat, and hears each tool that
// reaches a spot.
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "minigames/vet/bag.h"
#include "minigames/vet/premium.h"

namespace minigames {
class ActionItemBase;
class ActionPointBase;
class Helper;
}  // namespace minigames

namespace vet {

class BaseVetMission : public PremiumMissionBase {
 public:
  struct Care {
    BruisesBagMenu::BruiseStep step = BruisesBagMenu::BruiseStep::RemovingSplinters;
    WoundBase::WoundType typeToActivate = WoundBase::WoundType::Bruise;
    engine::Ref<BruisesBagMenu> bagMenu{};
    /// The pointing hand on the spot to treat; may be absent.
    engine::Ref<minigames::Helper> helper{};
    float delayBeforeEndMission = 1.0f;
  };

  BaseVetMission(MissionBase::Settings s, Premium premium, Care care) : PremiumMissionBase(s, std::move(premium)), care(std::move(care)) {}

  void StartMission(characters::CharacterBlueprint* view, std::string missionName) override;
  void EndMission() override;
  virtual void ShowHint(bool isSetToParent);
  virtual void CheckOnComplete(minigames::ActionPointBase& point, minigames::ActionItemBase& item);

  const std::vector<engine::Ref<minigames::ActionItemBase>>& items() const { return tools; }
  const std::vector<engine::Ref<WoundBase>>& points() const { return spots; }
  /// The mission's page of the bag; none when the bag has no page for its step.
  const std::optional<BruisesBagMenu::BruisesState>& BagState() const { return bagState; }

 protected:
  Care care;
  std::vector<engine::Ref<minigames::ActionItemBase>> tools;
  std::vector<engine::ListenerId> toolListeners;
  std::vector<engine::Ref<WoundBase>> spots;
  std::optional<BruisesBagMenu::BruisesState> bagState;
  bool ending = false;
};

}  // namespace vet
