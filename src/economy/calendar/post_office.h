#pragma once
// The post office on the street keeps the gift calendar going while the child is in the town: it
// draws a new set when the old one is used up, marks the day's gift with a sound, and swaps a gift
// for another when the child comes to own that very decoration some other way.
#include <string>

#include "economy/calendar/post_office_calendar.h"
#include "economy/generators/prizes_generator_service.h"
#include "engine/core/event.h"
#include "foundation/catalogues/prizes_info.h"
#include "town/buildings/base_building.h"

namespace economy {

class PostOffice : public town::BaseBuilding {
 public:
  struct Settings {
    /// The calendar shown when the building is tapped.
    engine::Ref<PostOfficeCalendar> postOfficeView{};
    /// The gift's mark above the roof, shown while a gift may be taken.
    engine::Ref<engine::Object> giftMarker{};
    std::string newPrizeAppear = "newPrizeAppear";
  };

  static constexpr float kMarkDelay = 1.5f;
  static constexpr float kSoundDelay = 0.25f;

  PostOffice(town::BaseBuilding::Settings base, Settings s) : BaseBuilding(std::move(base)), settings(std::move(s)) {}
  using ConstructBase = town::BaseBuilding;

  void Construct(PrizesGeneratorService& prizesService, foundation::PrizesInfo& prizesRepository);

  void Click() override;
  void CheckOnNewPrize();
  void CheckNewDayAndOpenPopUp();
  void UpdateDecoration(const std::string& decoration);
  /// Closes the calendar shown by a tap and gives the street back.
  void CloseView();
  const Settings& parts() const { return settings; }

 private:
  void OnSceneStart() override;
  void OnDeactivated() override;
  void Tick() override;

  Settings settings;
  engine::Ref<PrizesGeneratorService> prizesService;
  engine::Ref<foundation::PrizesInfo> prizesRepository;
  engine::ListenerId decorListener = 0;
};

}  // namespace economy
