#pragma once
// Now and then a free decoration or car part, after the town comes back from a finished game. It
// keeps the pool of such prizes the child does not own yet; a finished mini-game arms it, and the
// town's next check rolls once and hands back what it drew, for the town to show and give.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/catalogues/prizes_info.h"
#include "foundation/names.h"

namespace foundation {
class SaveSystem;
}

namespace economy {

class DropsController : public engine::Component {
 public:
  static constexpr const char* kFile = "data/economy/drops.json";
  struct Settings {
    /// Percent, 0 to 100; 0 switches drops off.
    int dropChance = 0;
    std::vector<foundation::ProductType> canBeDropped{};
  };
  /// The settings from the designer file.
  static Settings LoadSettings(std::string_view path = kFile);

  DropsController() = default;
  explicit DropsController(Settings settings);

  void Construct(foundation::PrizesInfo& prizesInfo, foundation::SaveSystem& saveSystem);

  /// The pending check: one roll after a finished game. The prize drawn from the pool, not yet
  /// given (the town's reward popup gives it), or null.
  const foundation::PrizeModel* CheckForDrop();

  bool IsCurrentSignDone() const { return currentSignDone; }
  void IsCurrentSignDone(bool value) { currentSignDone = value; }
  foundation::BuildingName RecentCompletedBuildingName() const { return recentCompleted; }
  void RecentCompletedBuildingName(foundation::BuildingName value) { recentCompleted = value; }

  /// A mini-game was finished and the town has not checked since.
  bool IsReadyReward = false;

  int dropChance = 0;
  std::vector<foundation::ProductType> canBeDropped;
  /// The pool, in catalogue order; the catalogue's own records.
  std::vector<const foundation::PrizeModel*> dropItems;

 private:
  void OnCreated() override;
  void OnSceneStart() override;
  void OnDeactivated() override;
  void Init();
  void FilterDropItems();
  void UpdateDropItems(const std::string& ownedId);

  engine::Ref<foundation::PrizesInfo> prizesInfo;
  engine::Ref<foundation::SaveSystem> saveSystem;
  bool currentSignDone = false;
  foundation::BuildingName recentCompleted = foundation::BuildingName::UNDEFINED;
  engine::ListenerId decorListener = 0;
  engine::ListenerId partsListener = 0;
  bool initialised = false;
};

}  // namespace economy
