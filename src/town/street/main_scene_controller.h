#pragma once
// The town's once-a-visit steps: the flags the town resets, the visit's analytics, the banner
// hidden, the review prompt, memory left by the previous scene freed, and half a second later the
// one follow-up a return from a mini-game may call for.
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "foundation/services/ads_service.h"
#include "town/hud/hud.h"
#include "town/street/town_economy.h"

namespace town {

class MainSceneController : public engine::Component {
 public:
  static constexpr const char* kBasketballSuccessKey = "basketball_success";
  static constexpr const char* kArtSchoolEnteredKey = "art_school_entered";
  static constexpr const char* kNewStickerKey = "new_sticker";
  static constexpr const char* kEnterEvent = "townscene_enter";
  static constexpr const char* kScreenName = "TownScene";
  /// The follow-up waits this long after the start.
  static constexpr float kFollowUpDelay = 0.5f;

  void Construct(foundation::AdsService& ads, ITownDrops& drops, HUD& hud);

  /// Frees what nothing uses any more, such as the pictures and sounds of the game just left.
  engine::Routine CleanUnUsedAssets();

  /// The hoop hint a designer may point at the basketball court; the town never shows it.
  engine::Ref<engine::Object> basketBallPointer{};

 private:
  void OnSceneStart() override;
  void FollowUp();

  engine::Ref<foundation::AdsService> adsService;
  EconomyLink<ITownDrops> dropsController;
  engine::Ref<HUD> hud;
};

}  // namespace town
