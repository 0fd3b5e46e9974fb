#pragma once
// The friend's card in the dressing room. It opens on its back, the wardrobe: for a friend the child
// owns the closet opens and the tabs slide in. Turned over, it shows who the friend is and what it
// likes, with a little map; a friend not owned yet can be bought there.
#include <functional>

#include "characters/card/back_side.h"
#include "characters/card/front_side.h"
#include "characters/card/map_panel.h"
#include "characters/card/pop_up_x_anim.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/catalogues/characters_repository.h"
#include "foundation/catalogues/clothers_repositoty.h"
#include "foundation/names.h"
#include "foundation/save/save_system.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"

namespace characters {

class Card : public PopUpXAnim {
 public:
  enum class SideState { Front = 0, Back = 1 };

  /// The closet's trigger, and how long it takes before the tabs come.
  static constexpr const char* kClosetOpen = "open";
  static constexpr float kClosetSeconds = 2.0f;
  static constexpr float kTurnPauseSeconds = 0.2f;
  static constexpr float kTurnSettleSeconds = 0.4f;

  struct Settings {
    engine::Ref<engine::RectTransform> content{};
    engine::Ref<engine::Button> turnBt{};
    engine::Ref<engine::Button> closeBt{};
    engine::Ref<engine::Button> purchaseBt{};
    engine::Ref<engine::Button> mapBt{};
    engine::Ref<MapPanel> sidePanelMap{};
    engine::Ref<engine::Animator> closetAnimator{};
    /// Covers the card while the friend is not owned.
    engine::Ref<engine::Object> notActivePanel{};
    engine::Ref<FrontSide> frontSidePanel{};
    engine::Ref<BackSide> backSidePanel{};
  };

  explicit Card(Settings settings) : PopUpXAnim(settings.content), settings(std::move(settings)) {}

  void Construct(foundation::ClothersRepositoty& clothersRepository, foundation::SaveSystem& system,
                 foundation::CharactersRepository& charactersRepository);

  /// Turns the card over (the turn button).
  engine::RoutineHandle Turn();
  void ToBuy(foundation::CharactersName character);
  /// Shows or hides the map (the map button).
  void ShowLocation();
  void InitMapPanel();
  engine::RoutineHandle PlayIntro();
  /// The close button.
  void OnClose();

  /// Raised when the card closes.
  std::function<void()> callbackClose;
  /// Never raised by the card.
  std::function<void()> changeWindow;
  /// Raised when a purchase lacks coins.
  std::function<void()> noMoneyWindow;

  foundation::CharactersName cardName() const { return cardName_; }
  SideState side() const { return side_; }
  const Settings& parts() const { return settings; }

 private:
  void OnActivated() override;
  void OnDeactivated() override;
  engine::Routine Intro();
  engine::Routine Turning();
  void FillFront();

  Settings settings;
  engine::Ref<foundation::ClothersRepositoty> clothersRepository;
  engine::Ref<foundation::SaveSystem> system;
  engine::Ref<foundation::CharactersRepository> charactersRepository;
  foundation::CharactersName cardName_ = foundation::CharactersName::None;
  SideState side_ = SideState::Front;
};

}  // namespace characters
