#pragma once
// The garage game. One repair station plays, chosen by who is playing; after it the coins are
// paid, and then the car is dressed up and photographed, or Dabbit takes it to the race track.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "minigames/framework/mini_game.h"

namespace engine {
class SpriteRenderer;
}

namespace foundation {
class SoundRepositroy;
}

namespace minigames {
class AchievementsController;
class ActivityProgressBar;
class CoinFrame;
class ExitPopup;
class GameView;
class ResultView;
}  // namespace minigames

namespace garage {

using foundation::CarType;
using foundation::PartType;
class CharacterGarage;
class CollectCoins;
class CustomizationScene;
class Gameplay;
class GarageCar;

enum class SceneType : int { FixScene = 0, Customization = 1 };

/// Holds the one station that plays this game.
struct GarageGameplay {
  engine::Ref<Gameplay> gameplay{};
  void SetGameplay(Gameplay& g);
  void Play();
};

/// The workshop wall behind everything: the repair view or the customisation bay.
class GarageScene : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::SpriteRenderer> spriteRenderer{};
    std::string fixScene = "garage/bg_workshop";
    std::string customizationScene = "garage/bg_custom_bay";
  };

  GarageScene() = default;
  explicit GarageScene(Settings s) : settings(std::move(s)) {}

  void SetScene(SceneType type);
  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }

 private:
  Settings settings;
};

class Garage : public minigames::MiniGame {
 public:
  using ConstructBase = minigames::MiniGame;

  struct Parts {
    /// The score banner, whose agent's goal is met by the photo; may be absent.
    engine::Ref<minigames::AchievementsController> achievementsController{};
    engine::Ref<minigames::ResultView> resultView{};
    engine::Ref<minigames::CoinFrame> coinFrame{};
    /// The dressing up and the photo after the coins; may be absent.
    engine::Ref<CustomizationScene> customizationScene{};
    engine::Ref<Gameplay> jelvyGameplay{};
    engine::Ref<Gameplay> dunmoGameplay{};
    engine::Ref<Gameplay> torvikGameplay{};
    engine::Ref<Gameplay> dabbitGameplay{};
    engine::Ref<CollectCoins> collectCoins{};
    engine::Ref<minigames::ExitPopup> exitPopup{};
    engine::Ref<minigames::GameView> gameView{};
    engine::Ref<GarageScene> garageScene{};
    /// May be absent: a friend without a garage stage list plays without a bar.
    engine::Ref<minigames::ActivityProgressBar> progressBar{};
  };

  /// The bay is drawn for the workshop's whole view, 5.4 world units to half its height.
  static constexpr float kBayCameraSize = 5.4f;

  Garage(Settings s, Parts parts) : MiniGame(std::move(s)), parts(std::move(parts)) {}
  void Construct(foundation::SoundRepositroy& sounds);

  void StartCustomization();
  void LoadCarCustomization(GarageCar& car);
  void HandleComplete();
  void OnStageFinished();
  /// Called by the customisation when its OK is pressed, and when the photo step is over.
  void OnCustomizationComplete();
  void OnCustomizationPhotoComplete();

  static engine::ClipRef PlaySound(const std::string& soundName, float delay = 0.0f, bool loop = false);
  static void PlayMusic(const std::string& musicName);

  /// What Dabbit does after the coins; set by the engine station.
  std::function<void()> prepareToRace{};

  GarageCar* garageCar() const;
  CharacterGarage* characterGarage() const;
  Gameplay* chosenGameplay() const;
  foundation::CharactersName currentCharacter() const { return currentChar; }
  minigames::ActivityProgressBar* progressBar() const;
  CustomizationScene* customizationScene() const;

 private:
  void Init() override;
  void StartGame(foundation::CharactersName character) override;
  void ChooseGameplay(foundation::CharactersName character) override;
  void OnDestroyed() override;

  Parts parts;
  GarageGameplay garageGameplay;
  engine::Ref<GarageCar> car;
  engine::Ref<CharacterGarage> characterView;
  foundation::CharactersName currentChar = foundation::CharactersName::None;
  /// The garage's sounds, shared by every part of the garage while the scene lives.
  static inline engine::Ref<foundation::SoundRepositroy> soundRepositroy{};
};

}  // namespace garage
