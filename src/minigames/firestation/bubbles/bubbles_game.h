#pragma once
// The bonus after a rescue: coin bubbles rise one after another and a tap pops each one into the
// coin counter; the first waits, with the pointing hand, for its tap. Then the trophies are shown
// and the friend picks one.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "minigames/firestation/bubbles/bubble.h"
#include "minigames/firestation/firestation_runner.h"
#include "minigames/framework/game_action.h"

namespace engine {
class Button;
}

namespace foundation {
class AdsService;
}

namespace minigames {
class CoinFrame;
class Helper;
}  // namespace minigames

namespace firestation {

/// One trophy on offer.
class TrophyBox : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Button> box{};
    /// The trophy's id in the catalogue.
    int Id = 0;
  };

  TrophyBox() = default;
  explicit TrophyBox(Settings s) : settings(std::move(s)) {}

  int Id() const { return settings.Id; }
  engine::Button* box() const { return settings.box.get(); }
  engine::Event<int> Pressed;

 private:
  void OnSceneStart() override;

  Settings settings;
};

/// The trophies on offer; a tap on one chooses it.
class TrophyView : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Ref<TrophyBox>> trophyBoxes{};
    engine::Ref<minigames::Helper> uiHelper{};
  };

  TrophyView() = default;
  explicit TrophyView(Settings s) : settings(std::move(s)) {}

  void Show() { object().SetActive(true); }

  engine::Event<int> SelectTrophy;

 private:
  void OnSceneStart() override;

  Settings settings;
};

/// Keeps a picture upright whatever its parents turn.
class TrophyHandler : public engine::Component {
 public:
  glm::quat globalRot{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat localRot{1.0f, 0.0f, 0.0f, 0.0f};

 private:
  void OnCreated() override;
  void Tick() override;
};

class BubbleGenerator : public engine::Component {
 public:
  struct Settings {
    engine::Ref<minigames::CoinFrame> coinFrame{};
    engine::Ref<TrophyView> trophyView{};
    std::vector<BonusCoin> bonusCoins{};
    int countCoins = 5;
    /// Builds one bubble; its root carries the `Bubble`.
    engine::Template bubble{};
    float startY = -6.0f;
    float minX = -6.0f;
    float maxX = 6.0f;
    engine::Ref<minigames::Helper> pointerHelper{};
  };

  static constexpr float kBubbleGap = 1.5f;
  static constexpr float kFirstBubbleStop = 0.7f;
  static constexpr float kTrophiesDelay = 4.0f;
  static constexpr int kBubbleOrder = 200;

  BubbleGenerator() = default;
  explicit BubbleGenerator(Settings s) : settings(std::move(s)) {}

  void StartGenerate(engine::Object& parent, CharactersName charactersName);
  engine::Routine GenerateCoinWave();
  engine::Routine ShowTrophyView();

 private:
  Settings settings;
  engine::Ref<engine::Object> parent;
  CharactersName charactersName = CharactersName::None;
};

class BubblesGame : public minigames::GameAction {
 public:
  using ConstructBase = minigames::GameAction;

  struct Settings {
    engine::Ref<engine::Object> bubblesScene{};
    engine::Ref<BubbleGenerator> bubbleGenerator{};
    RunnerLink runnerCamera{};
    engine::Ref<TrophyView> trophyView{};
  };

  static constexpr float kChoiceDelay = 1.0f;

  BubblesGame() = default;
  explicit BubblesGame(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::AdsService& adsService);

  void StartAction(CharactersName charactersName) override;
  engine::Routine CompleteBubbleGame(int trophyId);

  engine::Event<int> ChooseTrophy;

 private:
  Settings settings;
  engine::Ref<foundation::AdsService> adsService;
  bool choosing = false;
};

}  // namespace firestation
