#pragma once
// The little car's own menus from before it was driven from the rug: a start screen, a garage
// where cars are bought with the car game's coins ("total_coins") and their speed, grip and jump
// raised, a map screen with a grid of levels, and a popup that gives coins for a video. They pick
// the car, the map and the level through "selected_car", "selected_map" and "selected_level" and
// change the car and map records, writing each purchase at once.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/audio/scene_controller.h"

namespace engine {
class Button;
class Image;
class Label;
class ScrollView;
}  // namespace engine

namespace car_race {

class CoinAnimator;
class MapsInfo;

inline constexpr const char* kTotalCoinsKey = "total_coins";
inline constexpr const char* kSelectedCarKey = "selected_car";
inline constexpr const char* kSelectedMapKey = "selected_map";
inline constexpr const char* kSelectedLevelKey = "selected_level";
/// The tag of a capability row's level indicators.
inline constexpr const char* kCapLevelTag = "cap_level";

/// How a menu button answers a purchase: a happy hop for a car or map bought, a shake for one the
/// purse cannot pay. The last answer played is kept, by name.
class UnlockMotion : public engine::Component {
 public:
  static constexpr const char* kSuccess = "unlock_success_2";
  static constexpr const char* kFailure = "unlock_failure";

  void Play(const std::string& state);
  const std::string& state() const { return played; }

 private:
  std::string played;
};

/// One capability row of the garage ("speed", "stability" or "jump"): level indicators and a
/// button that buys the next level.
class CapabilityControl : public engine::Component {
 public:
  void SetCap(int value);
  void IncrementCap();
  bool MaxLevelReached() const;
  /// The price of the next level: 100, 200, 300, ...
  int CurrentLevelCost() const;
  /// Reads the current car's level of this row's capability.
  void CarSelectionChanged();
  void SetButtonStatus();

  int capLevel = 0;
  std::vector<engine::Ref<engine::Object>> capLevels;

 private:
  void OnCreated() override;
  void CollectIndicators(engine::Object& under);
};

/// The popup that gives 200 car coins for a video.
class GetCoinsPopup : public engine::Component {
 public:
  static constexpr int kRewardCoins = 200;

  struct Settings {
    engine::Ref<CoinAnimator> coinAnimator{};
    std::string analyticEventsPrefix = "get_coins";
  };

  explicit GetCoinsPopup(Settings settings) : settings(std::move(settings)) {}

  void WatchVideoButtonClicked();
  void RewardVideoComplete();

 private:
  Settings settings;
};

/// What the garage and the map screen share: the purse, the get-coins popup and the click.
class PurseMenu : public engine::Component {
 public:
  /// Takes the coins when "total_coins" holds them; otherwise offers the get-coins popup a second
  /// later and takes nothing.
  bool ChargeCoins(int requiredCoins);
  void ShowGetCoinsPopup();
  void PlayClick();
  /// The purse's label shows "total_coins".
  void ShowCoins();

 protected:
  PurseMenu(engine::Ref<engine::Label> coinsCountText, engine::ClipRef clickSound)
      : coinsCountText(std::move(coinsCountText)), clickSound(std::move(clickSound)) {}
  void PlayClickSound();
  /// Buys the record of the card pressed last: paid, the card hops and loses its lock; too dear,
  /// it shakes. Whether it was paid.
  bool BuyPressed(const std::string& record, int cost, const char* unlockEvent, const char* refusedEvent, size_t lockChild);
  /// The buttons under `root`, hidden ones too, one per record.
  static std::vector<engine::Ref<engine::Button>> ButtonsUnder(engine::Object* root);
  /// The page-snapping list among this menu's children.
  engine::ScrollView* Pages() const;
  foundation::SceneController* Scenes() const;

  engine::Ref<engine::Label> coinsCountText;
  engine::ClipRef clickSound;
};

/// The garage: a page of cards, one per car, and the three capability rows of the car shown.
class CarSelectionMenu : public PurseMenu {
 public:
  static constexpr float kScrollDelay = 0.2f;

  struct Settings {
    /// Holds one button per car, named exactly like its record.
    engine::Ref<engine::Object> itemsRoot{};
    engine::Ref<engine::Label> coinsCountText{};
    engine::Ref<CapabilityControl> speedControl{};
    engine::Ref<CapabilityControl> stabilityControl{};
    engine::Ref<CapabilityControl> jumpControl{};
    engine::ClipRef clickSound{};
  };

  explicit CarSelectionMenu(Settings settings);

  /// The pressed car card: an open car is chosen and the screen goes on; a locked one is bought.
  void ControlClicked();
  void IncrementSpeed();
  void IncrementStability();
  void IncrementJump();
  void RefreshCapabilitiesButtons();
  /// The list settled on a page: that car is the one shown in the rows.
  void SelectionChangeEnd(int pageIndex);

  const std::vector<engine::Ref<engine::Button>>& items() const { return items_; }

 private:
  void OnSceneStart() override;
  void ScrollToSelectedItem();
  void Increment(CapabilityControl* row, const char* capability, const char* event);

  Settings settings;
  std::vector<engine::Ref<engine::Button>> items_;
};

/// The grid of one map's levels: done, the one to play next, and locked ones without a number.
class LevelGrid : public engine::Component {
 public:
  struct Settings {
    std::string completedLevelSprite{};
    std::string uncompletedLevelSprite{};
    std::string lockedLevelSprite{};
    /// Each named by its level number.
    std::vector<engine::Ref<engine::Button>> buttons{};
  };

  explicit LevelGrid(Settings settings) : settings(std::move(settings)) {}

  void RefreshGrid();
  /// The pressed level is stored and the screen goes on.
  void LevelClicked();

  const Settings& grid() const { return settings; }

 private:
  Settings settings;
};

/// The map screen: a page of map cards; a map is bought or chosen, then its level grid shows.
class MapSelectionMenu : public PurseMenu {
 public:
  static constexpr float kScrollDelay = 0.2f;

  struct Settings {
    engine::Ref<engine::Object> itemsRoot{};
    engine::Ref<engine::Label> coinsCountText{};
    engine::ClipRef clickSound{};
  };

  explicit MapSelectionMenu(Settings settings);

  void ControlClicked();
  void SelectionChangeEnd(int pageIndex);
  /// The first map, in card order, not yet played to its last level; empty when all are.
  std::string GetFirstUncompletedMap() const;

 private:
  void OnSceneStart() override;

  Settings settings;
  std::vector<engine::Ref<engine::Button>> items;
  engine::Ref<LevelGrid> levelGrid;
  engine::Ref<MapsInfo> mapsInfo;
};

/// An older carousel of map pictures: the one at an end slides away and comes back at the other.
class MapSelectionMenu_ : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;

  struct Settings {
    engine::Ref<engine::Object> mapsRoot{};
  };

  explicit MapSelectionMenu_(Settings settings) : settings(std::move(settings)) {}

  void RightButtonClicked();
  void LeftButtonClicked();
  void RightButtonAnimationPart2();
  void LeftButtonAnimationPart2();

  /// The pictures in sibling order.
  const std::vector<engine::Ref<engine::Image>>& maps() const { return maps_; }
  int lastMapIndex = 0;

 private:
  void OnCreated() override { ReadMaps(); }
  void ReadMaps();
  void SlideAway(engine::Image& picture, void (MapSelectionMenu_::*then)());

  Settings settings;
  std::vector<engine::Ref<engine::Image>> maps_;
  engine::Ref<engine::Image> moving;
};

/// A panel that knows the panels before and after it.
class BaseMenu : public engine::Component {
 public:
  void ShowNextMenu();
  void ShowPreviousMenu();

  engine::Ref<BaseMenu> previousMenu;
  engine::Ref<BaseMenu> nextMenu;
};

/// The start screen's walk: a fresh visit chooses its car again.
class StartSceneController : public foundation::SceneController {
 public:
  using foundation::SceneController::SceneController;

 private:
  void OnSceneStart() override;
};

/// The garage's walk: the map screen after it chooses its map again.
class CarsSceneController : public foundation::SceneController {
 public:
  using foundation::SceneController::SceneController;

 private:
  void OnSceneStart() override;
};

/// Forgets the chosen car and map.
class SceneInit : public engine::Component {
 private:
  void OnSceneStart() override;
};

/// The start screen's panel and the loading panel; they do nothing of their own.
class MainMenu : public engine::Component {};
class GameLoader : public engine::Component {};

class LevelSelectionMenu : public engine::Component {
 public:
  static constexpr const char* kPlayScene = "PlayScene";
  void GoToPlayScene();
};

}  // namespace car_race
