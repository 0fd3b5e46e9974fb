#pragma once
// The plain launcher the games had before the town: pick a game, then one of the friends it
// allows. Each start costs that friend some energy, kept by the older games' store; a friend is
// taken on for nothing and topped up ten at a time.
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "foundation/legacy/player_database.h"
#include "foundation/names.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace minigames {
class MiniGame;
}

namespace car_race {

using foundation::CharactersName;

/// One friend's row: its name, and a button that takes it on ("Buy") or starts the game, showing
/// its energy.
class CharacterView : public engine::Component {
 public:
  static constexpr const char* kBuyText = "Buy";
  static constexpr int kEnergyStep = 10;

  struct Settings {
    engine::Ref<engine::Label> title{};
    engine::Ref<engine::Label> buttonTitle{};
    engine::Ref<engine::Button> startGame{};
    engine::Ref<engine::Button> addEnergy{};
    /// What one start costs.
    int energyAmount = 30;
  };

  explicit CharacterView(Settings settings) : settings(std::move(settings)) {}

  void Init(CharactersName character, foundation::PlayerDatabase playerDatabase);
  void SetButtonState(CharactersName character, bool active);

  engine::Event<CharactersName> OnStartGame;
  CharactersName animalCharacter = CharactersName::None;
  foundation::PlayerDatabase playerDatabase;
  bool isUnlocked = false;
  int energy = 0;
  int energyAmount() const { return settings.energyAmount; }

 private:
  void OnSceneStart() override;
  void StartGamePressed();
  void AddEnergyPressed();

  Settings settings;
};

/// The list of the friends one game allows, made afresh each time it is shown.
class ChooseGameCharacter : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Label> title{};
    /// Builds one row under the parent it is given.
    engine::Template characterView{};
    engine::Ref<engine::Object> parent{};
  };

  explicit ChooseGameCharacter(Settings settings) : settings(std::move(settings)) {}

  void Show(minigames::MiniGame& miniGame);
  void Hide();

  foundation::PlayerDatabase playerDatabase;

 private:
  Settings settings;
};

/// The launcher's first panel: one button per game.
class Menu : public engine::Component {
 public:
  struct Settings {
    engine::Ref<ChooseGameCharacter> chooseGameCharacter{};
  };

  explicit Menu(Settings settings) : settings(std::move(settings)) {}

  void ChooseMiniGame(minigames::MiniGame& miniGame);

  engine::Ref<minigames::MiniGame> currentMiniGame;

 private:
  Settings settings;
};

/// An older record of one friend's energy.
class GameCharacter : public engine::Component {
 public:
  CharactersName character = CharactersName::None;
  int energy = 0;
  bool unlocked = false;

  void Unlock() {}
  /// Only when the energy is at least `amount`.
  void AddEnergy(int amount);
  void SubstactEnergy(int amount);
};

}  // namespace car_race
