#pragma once
// The gift calendar's popup: eight gifts, one a day. Each time it opens it draws a new set when the
// old one is used up and the next gift is due, marks the day's gift and fills its cells; a pick
// grants the gift and hands it to the apartment's controller to show.
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "economy/calendar/daily_gifts.h"
#include "economy/calendar/post_office_gifts.h"
#include "economy/generators/prizes_generator_service.h"
#include "economy/prizes/prize_service.h"
#include "engine/core/handle.h"
#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "foundation/catalogues/prizes_info.h"
#include "foundation/save/save_system.h"
#include "town/hud/pop_up_anim.h"

namespace economy {

class DailyRewardsController;

class PostOfficeCalendar : public town::PopUpAnim {
 public:
  struct Settings {
    engine::Ref<engine::RectTransform> content{};
    engine::Ref<engine::Object> cellTemplate{};
    engine::Ref<engine::Object> cellParent{};
    engine::Ref<engine::Button> closeBt{};
    engine::Ref<engine::Object> topLayerButton{};
    /// The apartment's controller; without one (the town's view) the cells only show the gifts.
    engine::Ref<DailyRewardsController> dailyRewardsController{};
    /// For trying the calendar out: with the record's testing mode on, the next gift is due at once.
    bool setNextPrizeToday = false;
    std::vector<engine::Ref<PostOfficeGifts>> prizeCells{};
  };

  static constexpr const char* kPrizeVersionKey = "prize_version";

  PostOfficeCalendar() = default;
  explicit PostOfficeCalendar(Settings s);

  void Construct(foundation::SaveSystem& saveSystem, PrizeService& prizeService, foundation::PrizesInfo& prizesRepository,
                 PrizesGeneratorService& prizesGeneratorService);

  void RefreshPrizesStates();
  void OnPickUpHandler(const std::string& prizeId);
  /// The first cell whose gift may be taken now, or null.
  PostOfficeGifts* GetAllowedToRecieveGift() const;
  /// For the scene's buttons.
  void Initialize();
  void OnClose();
  void AnimatePrizeCollection(const foundation::PrizeModel& prize, glm::vec3 from, bool isCanvas, engine::Object* target,
                              float delay);
  std::vector<const foundation::PrizeModel*> UnlockedApartementPrizes() const;
  std::vector<const foundation::PrizeModel*> UnlockedCharactersModels() const;
  bool ValidatePrizeVersion();
  void CreatePrizeCell() {}

  const std::vector<engine::Ref<PostOfficeGifts>>& prizeCells() const { return settings.prizeCells; }
  const Settings& parts() const { return settings; }
  /// The calendar and the apartment's controller know each other; the scene joins them.
  void SetRewardsController(engine::Ref<DailyRewardsController> controller) { settings.dailyRewardsController = controller; }

  int prizeCount = daily_gifts::kPrizeCount;
  int maxApartmentPrizesPerWeek = 3;
  int currentPrizeVersion_ = 1;

 private:
  void OnActivated() override;
  void OnDestroyed() override;
  void Regenerate();
  void FillCells();

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
  engine::Ref<PrizeService> prizeService;
  engine::Ref<foundation::PrizesInfo> prizesRepository;
  engine::Ref<PrizesGeneratorService> prizesGeneratorService;
  std::map<std::string, engine::Ref<PostOfficeGifts>> _prizes;
  /// The gifts shown: the player record's own list, not a copy.
  std::vector<foundation::DailyPrizeModel>* _prizeslist = nullptr;
  /// Whatever the popup runs until it closes; stopped on close.
  engine::TweenId cancelation = 0;
  std::vector<engine::ListenerId> pickListeners;
};

}  // namespace economy
