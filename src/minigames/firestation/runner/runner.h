#pragma once
// The road race to the fire: the friend's fire vehicle drives right on its own, and two arrows
// move it a line up or down past the slower traffic, over coins and a shield. A crash costs one
// of three lives and offers another go; the finish flag hands over to the rescue.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "foundation/audio/audio_service.h"
#include "foundation/names.h"
#include "foundation/services/ads_service.h"
#include "minigames/framework/game_action.h"

namespace engine {
class AudioSource;
class Button;
class Label;
class Slider;
}  // namespace engine
namespace minigames {
class CoinFrame;
class Helper;
}  // namespace minigames

namespace firestation {

class CarController;
class CarGenerator;
class Generator;
class RunnerCamera;
class Track;

/// One friend's road: its track, its vehicle and its traffic.
struct RunnerObjects {
  foundation::CharactersName charactersName = foundation::CharactersName::None;
  engine::Template track{};
  engine::Template car{};
  std::vector<engine::Template> obstacles{};
};

/// The panel after a crash with lives left: the coins so far and a button for another go.
class LosePanel : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Label> text{};
    engine::Ref<engine::Button> retry{};
  };

  LosePanel() = default;
  explicit LosePanel(Settings s) : settings(std::move(s)) {}

  void Show(int countCoins);
  void Retry();
  void Hide();
  engine::Button* retry() const { return settings.retry.get(); }

  engine::Event<> OnRetry;

 private:
  void OnSceneStart() override;

  Settings settings;
};

class Runner : public minigames::GameAction {
 public:
  using ConstructBase = minigames::GameAction;

  struct Settings {
    engine::Ref<engine::Button> left{};
    engine::Ref<engine::Button> right{};
    engine::Ref<engine::Slider> progress{};
    engine::Ref<RunnerCamera> runnerCamera{};
    engine::Ref<minigames::CoinFrame> coinFrame{};
    engine::Ref<Generator> coinGenerator{};
    engine::Ref<CarGenerator> carGenerator{};
    engine::Ref<Generator> boostersGenerator{};
    engine::ClipRef background{};
    engine::ClipRef coinsCollect{};
    engine::Ref<LosePanel> losePanel{};
    std::vector<RunnerObjects> runnerObjects{};
    engine::Ref<minigames::Helper> pointerHelper{};
  };
  static constexpr int kLives = 3;
  static constexpr float kCrashSeconds = 1.0f;
  static constexpr float kHintSeconds = 2.0f;
  static constexpr float kCameraSpeed = 30.0f;

  Runner() = default;
  explicit Runner(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::AdsService& ads) { adsService = ads; }

  void StartGame(foundation::CharactersName character);
  void SelectRunnerType(foundation::CharactersName character);
  void InitSirenaLoopingSound();
  void InitPointerOnButtons();
  void Restart();
  void HandleCompleteRunner();
  engine::Routine ShowLosePanel();

  int lives() const { return live; }
  CarController* car() const { return carController.get(); }
  Track* track() const { return currentTrack.get(); }
  engine::AudioSource* siren() const { return audioSource.get(); }
  const Settings& parts() const { return settings; }

  engine::Event<> CompleteRunner;
  engine::Event<> OnLose;

 private:
  void OnSceneStart() override;
  void OnDestroyed() override;
  void ShowControls(bool show);

  Settings settings;
  engine::Ref<foundation::AdsService> adsService;
  engine::Ref<CarController> carController{};
  engine::Ref<Track> currentTrack{};
  foundation::CharactersName character = foundation::CharactersName::None;
  int live = kLives;
  engine::Ref<engine::AudioSource> audioSource{};
  engine::TweenId currentTween = 0;
};

}  // namespace firestation
