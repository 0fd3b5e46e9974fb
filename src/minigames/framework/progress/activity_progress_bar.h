#pragma once
// The row of stage cells at the top of a game. Each finished stage ticks a cell, fills the line
// and fills the friend's needs a step; the last one sends the gift cell to the gift box, which
// shows the building's next reward (or the next building, or coins) before the game ends.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "characters/needs/characters_needs_controller.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/render/color.h"
#include "foundation/names.h"
#include "minigames/framework/progress/progress_bar_stages.h"

namespace engine {
class Image;
class RectTransform;
class SpriteRenderer;
}  // namespace engine


namespace characters {
class CharacterNeedsAffector;
}

namespace economy {
class GiftBoxAnimationControl;
class RewardManager;
}  // namespace economy

namespace minigames {

class CoinFrame;
class ProgressBarElement;
class ResultView;

class ActivityProgressBar : public engine::Component {
 public:
  struct Settings {
    /// Builds one stage cell: an object with a `ProgressBarElement`.
    engine::Template stageTemplate{};
    engine::Ref<engine::Image> line{};
    /// The filled part of the line; its fill amount is the progress.
    engine::Ref<engine::Image> lineFiller{};
    std::string checkMark{};
    int spacing = 0;
    bool isHorizantal = true;
    std::shared_ptr<const ProgressBarStages> stages{};
    /// The row that holds the cells and the gift cell.
    engine::Ref<engine::RectTransform> stagesParent{};
    engine::Color stageIconColor = engine::Color::White();
    engine::Color lineFillColor = engine::Color::White();
    engine::Color stageIconBackgroundColor = engine::Color::White();
    engine::Color stageIconBackgroundOutlineColor = engine::Color::White();
    float stageIconBackgroundOutlineSize = 0.0f;
    /// Builds the gift cell at the end of the row.
    engine::Template giftTemplate{};
    engine::Ref<engine::Object> outerCanvas{};
    /// The gift box, with a `GiftBoxAnimationControl`.
    engine::Ref<engine::Object> meshGiftObject{};
    /// Where the gift cell flies to.
    engine::Ref<engine::RectTransform> meshBoxUILocation{};
    /// Darkens the scene while the gift shows.
    engine::Ref<engine::SpriteRenderer> backgroundDimmer{};
    engine::Ref<ResultView> resultView{};
    /// Hidden when the gift opens (the home button among them).
    std::vector<engine::Ref<engine::Object>> toHideWhenGiftStart{};
    /// The game's coin counter, collected after the gift.
    engine::Ref<CoinFrame> miniGameCounter{};
    /// No reward is unlocked; the box shows coins.
    bool testCoinsAsAGift = false;
    engine::Ref<characters::CharacterNeedsAffector> characterNeedsAffector{};
  };

  static constexpr const char* kBuildingToUnlockKey = "building_to_unlock";
  static constexpr float kGiftStartDelay = 0.5f;
  static constexpr float kDimSeconds = 0.9f;
  static constexpr float kDimAlpha = 0.8f;
  static constexpr float kGiftFlightSeconds = 1.0f;
  static constexpr float kBoxOpenDelay = 1.0f;
  /// The gift cell's picture reaches this far past the cell's sides, so the gift stands out.
  static constexpr float kGiftInset = 17.0f;
  static constexpr int kAllStages = std::numeric_limits<int>::max();

  ActivityProgressBar() = default;
  explicit ActivityProgressBar(Settings s) : settings(std::move(s)) {}
  void Construct(economy::RewardManager& rewardManager);

  void GenerateStages(foundation::CharactersName character, foundation::BuildingName building,
                      int numberOfStages = kAllStages);
  void GenerateStagesAndSkipStages(foundation::CharactersName character, foundation::BuildingName building,
                                   int stagesToSkip, int numberOfStages = kAllStages);
  void GenerateDuplicateStages(foundation::CharactersName character, foundation::BuildingName building,
                               int numberOfStages);
  void MoveToNextItem();
  void MoveToPrevItem();

  void DimBackground(float time);
  void GoToGiftPosition(engine::RectTransform& toMove, float time, std::function<void()> onCompleate);
  void HideObjects();
  /// The picture the gift shows, and the book or the next building moved on; empty for coins.
  std::string GetReward(foundation::BuildingName buildingName);
  void SetupProgressLine();
  void UpdateProgressLineProgress();
  void Clear();

  const std::vector<engine::Ref<ProgressBarElement>>& elements() const { return cells; }
  int currentStage() const { return stage; }
  bool giftGiven() const { return given; }
  engine::Object* gift() const { return giftCell.get(); }
  foundation::BuildingName currentBuilding() const { return building_; }
  foundation::CharactersName character() const { return character_; }
  economy::GiftBoxAnimationControl* meshGiftBoxAnimator() const { return giftBox.get(); }
  engine::Image* lineFiller() const { return settings.lineFiller.get(); }
  engine::Image* line() const { return settings.line.get(); }

 private:
  void OnActivated() override;
  bool Generate(foundation::CharactersName character, foundation::BuildingName building, int numberOfStages,
                bool duplicate);
  void AddCell(const Stage& stage, float size);
  void EnableRowLayout(bool on);
  engine::Routine LayOut();
  void StartLayOut();
  void StartGift();
  void OnGiftArrived();
  void OpenBox();
  void OnRewardGiven();
  /// A world point as an anchored position in the bar's middle.
  glm::vec3 BarPoint(glm::vec3 world) const;

  Settings settings;
  engine::Ref<economy::RewardManager> rewardManager;
  engine::Ref<economy::GiftBoxAnimationControl> giftBox;
  std::vector<engine::Ref<ProgressBarElement>> cells;
  foundation::BuildingName building_ = foundation::BuildingName::UNDEFINED;
  foundation::CharactersName character_ = foundation::CharactersName::None;
  int stage = 0;
  engine::Ref<engine::Object> giftCell;
  bool given = false;
  /// A bar built while hidden lays itself out when it is next shown.
  bool layoutPending = false;
  std::string reward;
};

}  // namespace minigames

namespace minigames {

/// What a game hands the bar it builds.
struct StageBarWiring {
  /// The game's stage file under data/minigames/stages/ (the building's name).
  std::string game{};
  /// Stage lists given in code, in place of the game's file.
  std::shared_ptr<const ProgressBarStages> stages{};
  CoinFrame* miniGameCounter = nullptr;
  ResultView* resultView = nullptr;
  /// Put away while the gift shows: the home button, the exit popup and the like.
  std::vector<engine::Object*> toHideWhenGiftStart{};
  /// What a whole game does for the friend who plays it.
  characters::NeedValues needs{};
};

/// The bar as every game draws it, along the top of `canvas` (an overlay canvas), with its gift
/// box and dimmer in the world in front of the game. Built before the game generates its stages.
ActivityProgressBar& MakeActivityProgressBar(engine::Object& canvas, const StageBarWiring& wiring,
                                             std::string name = "StageBar");

}  // namespace minigames
