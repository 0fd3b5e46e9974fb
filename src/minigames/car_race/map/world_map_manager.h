#pragma once
// The level map: page after page of a winding road drawn bottom to top, seven numbered level
// buttons on each, built a page at a time behind drifting clouds. When it is built it jumps to the
// child's level and glides it into view; a touch stops the glide. Only the pages near the view
// are kept active. Buttons open the next-level popup, the coin wheel and the shop.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/input/pointer_events.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace car_race {

/// A panel's named moves, played from their end: a counter's idle beat, a popup window's pop.
class PanelAnimator : public engine::Component {
 public:
  void Play(const std::string& state, int layer, float normalizedTime);
  const std::string& state() const { return state_; }

 private:
  std::string state_;
};

/// The clouds over the map while it is built: still until told to drift.
class CloudsAnimator : public engine::Component {
 public:
  static constexpr float kDrift = 40.0f;
  float speed = 0.0f;

 private:
  void Tick() override;
  float time_ = 0.0f;
};

class WorldMapManager : public engine::Component, public engine::PointerDownHandler, public engine::DragHandler {
 public:
  static constexpr int kPerPage = 7;
  static constexpr int kMostLevels = 200;
  static constexpr const char* kLevelKey = "levelIndex";

  struct Settings {
    /// The three page designs; a page's first child is its first marker "Loc1".
    engine::Template mapPageTemplate{};
    engine::Template mapPage2Template{};
    engine::Template mapPage3Template{};
    /// A level button with a child text "LevelText".
    engine::Template levelButtonTemplate{};
    int levelCount = 0;
    engine::Ref<engine::Object> content{};
    engine::Ref<engine::RectTransform> target{};
    engine::Ref<engine::Object> mapLoadingImg{};
    engine::Ref<engine::Object> nextLevelPanel{};
    engine::Ref<engine::Object> spinnerPanel{};
    engine::Ref<engine::Object> shopPanel{};
    engine::Ref<engine::Object> moreLivesPanel{};
    engine::Ref<engine::Object> coinsCounter{};
    /// Shown on the page of the last level.
    engine::Ref<engine::Object> comingSoonPanel{};
    /// Called for every level button made, with its level (from 1).
    std::function<void(engine::Object& button, int level)> onLevelButton{};
  };

  explicit WorldMapManager(Settings settings) : settings(std::move(settings)) {}

  engine::Routine MapsGenerator();
  engine::Routine LevelButtonRelocator(engine::Ref<engine::Object> levelButton, int loc, engine::Ref<engine::Object> levelPos);
  void GoToLocation();
  void LocationButtonOnClick();
  engine::Routine ShortSnapTo();
  engine::Routine ShortSnapTo(engine::Ref<engine::RectTransform> target);
  engine::Routine SnapTo();
  engine::Routine InstantSnapTo();
  void DetectPositionActivator();
  engine::Routine DetectPosition();
  void LevelsPagesController(int i);
  void DisableAllMaps();
  void CenterToItem(engine::RectTransform& item);

  void SpinnerButtonOnClick();
  void ShopButtonOnClick();
  void ShopButtonOnClick2() { ShopButtonOnClick(); }
  void NextLevelPanelActivator();
  void NextLevelExitButtonOnClick();
  void NextLevelPlayButtonOnClick();
  void ShowUpNextLevelPopUP() { userScrolling_ = false; }
  void RefreshNextLevelOLD();

  void PrepareForBaloonRelocation();
  engine::Routine RewardBalloonRelocator(engine::Ref<engine::Object> target);
  engine::Routine ShowUserAvatarOnMap();
  engine::Routine UnFreezeLoadingScreen();

  void setNextLevelIndex(int index) { nextLevelIndex_ = index; }
  int getNextLevelIndex() const { return nextLevelIndex_; }
  const std::vector<engine::Ref<engine::Object>>& getLevels() const { return levels_; }

  /// The stored level and its page.
  static int CurrentLevel();
  static int PageOfCurrentLevel() { return CurrentLevel() / kPerPage; }
  int mapCount() const { return mapCount_; }
  bool mapBuildingFinished() const { return mapBuildingFinished_; }
  bool loadingFinished() const { return loadingFinished_; }
  bool snapping() const { return snapping_; }
  bool userScrolling() const { return userScrolling_; }
  /// A glide is lowering the map now.
  bool gliding() const { return gliding_; }
  void SetLevelButtonHook(std::function<void(engine::Object& button, int level)> hook) { settings.onLevelButton = std::move(hook); }
  void SetTarget(engine::RectTransform& target);
  void SetWinningGift(bool on) { winningGift_ = on; }
  void SetWinningTreasure(bool on) { winningTreasure_ = on; }
  void SetDoLevelUpdate(bool on) { doLevelUpdate_ = on; }
  /// The map's vertical position, 0 with the first page in view, 1 with the last.
  float VerticalPosition() const;

 private:
  void OnSceneStart() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void PhysicsTick() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;

  engine::ScrollView* scroll() const;
  engine::RectTransform* contentRect() const;
  /// A point of the world in the map's own space.
  glm::vec2 Local(glm::vec3 world) const;
  engine::Object* Page(int index) const;
  void SetPageActive(int index, bool on);
  /// The button of the stored level, or the page it is on.
  engine::RectTransform* CurrentTarget() const;
  void Lift(float by);
  engine::Routine Glide(engine::Ref<engine::RectTransform> target, bool untilBelow);
  void PlayClick();
  static void PlayPop(engine::Object& panel);

  Settings settings;
  int mapCount_ = 0;
  int count_ = 1;
  bool snapping_ = false;
  bool detecting_ = false;
  int nextLevelIndex_ = 0;
  bool doLevelUpdate_ = false;
  bool loadingFinished_ = false;
  bool mapBuildingFinished_ = false;
  bool userScrolling_ = false;
  bool winningGift_ = false;
  bool firstStart_ = false;
  bool winningTreasure_ = false;
  bool gliding_ = false;
  engine::Ref<engine::RectTransform> glideTarget_;
  bool glideUntilBelow_ = false;
  int glideStep_ = 0;
  std::vector<engine::Ref<engine::Object>> levels_;
};

}  // namespace car_race
