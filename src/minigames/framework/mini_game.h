#pragma once
// The controller every mini-game scene is built on. It does what every game shares at its two
// ends: at the start it reads who is playing, holds the friends' needs and reports the start; at
// the end it lets the needs run again, reports how the game ended and takes the child back to town.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/names.h"

namespace foundation {
class AdsService;
class AudioService;
class SaveSystem;
}  // namespace foundation

namespace characters {
class CharactersNeedsController;
}

namespace economy {
class DropsController;
}

namespace minigames {

using foundation::BuildingName;
using foundation::CharactersName;

/// Holds the needs controller for `MiniGame`; it is filled on its own, before the game's services.
class MiniGameNeeds : public engine::Component {
 public:
  void Construct(characters::CharactersNeedsController& needs);

 protected:
  engine::Ref<characters::CharactersNeedsController> characterNeedsController;
};

/// Each game derives from it and names it as its `ConstructBase`, so the game's services reach it.
class MiniGame : public MiniGameNeeds {
 public:
  using ConstructBase = MiniGameNeeds;
  static constexpr const char* kTownScene = "TownScene";

  struct Settings {
    BuildingName gameName = BuildingName::UNDEFINED;
    /// The friends the old launcher offered for this game.
    std::vector<CharactersName> posibleAnimals{};
  };

  MiniGame() = default;
  explicit MiniGame(Settings s) : gameName(s.gameName), posibleAnimals(std::move(s.posibleAnimals)) {}
  void Construct(foundation::SaveSystem& saveSystem, foundation::AudioService& soundController,
                 foundation::AdsService& adsService, economy::DropsController& dropsController);

  virtual void Init();
  virtual void StartGame(CharactersName character);
  virtual void ChooseGameplay(CharactersName character);
  virtual void EndGame(bool completeGame);

  /// Leaves the game for the town; only the first call of a scene counts.
  void ExitGame(bool completeGame);
  void LoadScene(const std::string& name);

  BuildingName Name() const { return gameName; }
  const std::vector<CharactersName>& PosibleAnimals() const { return posibleAnimals; }
  CharactersName playing() const { return charactersName; }

  engine::Event<> OnEndGame;
  engine::Event<bool> OnCompleteGame;

 protected:
  int coins = 0;
  BuildingName gameName = BuildingName::UNDEFINED;
  std::vector<CharactersName> posibleAnimals;
  engine::Ref<foundation::SaveSystem> saveSystem;
  engine::Ref<foundation::AudioService> soundController;
  engine::Ref<foundation::AdsService> adsService;
  engine::Ref<economy::DropsController> dropsController;
  CharactersName charactersName = CharactersName::None;

 private:
  void OnSceneStart() override;
  void OnDestroyed() override;

  bool leaving = false;
};

}  // namespace minigames
