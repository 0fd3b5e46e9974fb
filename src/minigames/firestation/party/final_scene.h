#pragma once
// The party after the rescue: the curtains open on the friend in firefighter clothes dancing with
// another friend, coins pour into the counter, the host brings the chosen trophy, and a photo
// closes the party.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "minigames/framework/game_action.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
}  // namespace engine

namespace minigames {
class CoinFrame;
class CoinsStack;
}  // namespace minigames

namespace firestation {

class FirestationRunner;
class FirestationScene;
struct TrophyCatalogue;

/// The friend at the party who receives the trophy.
class Fireman : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> hand{};
  };

  Fireman() = default;
  explicit Fireman(Settings s) : hand(std::move(s.hand)) {}

  engine::Object* Trophy() const { return trophy.get(); }
  void WinTrophy(const engine::Template& trophy, int Id);

  engine::Ref<engine::Object> hand{};
  engine::Ref<engine::Object> trophy{};
  int Id = 0;
};

/// The host who walks up with the trophy, hands it over and walks off.
class Leading : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Animator> animator{};
    engine::Ref<engine::Object> hand{};
  };

  static constexpr float kWalkTime = 3.0f;
  static constexpr float kHandOverTime = 1.0f;
  static constexpr float kHeldScale = 5.0f;
  static constexpr int kTrophyOrder = 50;
  static constexpr int kHostOrder = 52;

  Leading() = default;
  explicit Leading(Settings s) : settings(std::move(s)) {}

  void StartMove(engine::Object& getTransform, engine::Object& endTransform, Fireman* fireman, const TrophyCatalogue& trophies);
  void SetTrophy(int trophyId, const TrophyCatalogue& trophies);
  void MoveTo(glm::vec3 position, std::function<void()> callback);
  void SetTrophyToCharacter();
  engine::Routine WaitTrophy();

  engine::Object* trophyObject() const { return held.get(); }
  /// Whether the trophy has reached the friend's hand.
  bool handedOver() const { return given; }

 private:
  Settings settings;
  engine::Ref<engine::Object> getTargetPosition;
  engine::Ref<engine::Object> endTargetPosition;
  engine::Ref<engine::Object> held;
  engine::Ref<Fireman> fireman;
  int trophyId = 0;
  bool given = false;
};

class FinalScene : public minigames::GameAction {
 public:
  using ConstructBase = minigames::GameAction;

  /// A party view per friend; its object's name holds the friend's name.
  struct PartyView {
    std::string name{};
    engine::Template view{};
  };

  struct Settings {
    engine::Ref<engine::Animator> curtains{};
    engine::Ref<engine::Object> scene{};
    engine::Template coin{};
    engine::Ref<minigames::CoinFrame> coinFrame{};
    engine::Ref<engine::Object> recFrame{};
    engine::Ref<engine::Object> cameraObject{};
    engine::Ref<engine::Button> takePicture{};
    engine::Ref<engine::CanvasGroup> panel{};
    engine::Ref<engine::Object> canvas{};
    engine::Ref<engine::Object> coinsPositioner{};
    std::vector<PartyView> charactersPrefs{};
    /// The host; its root carries a `Leading`, and a `CharacterMovement` when it also carries.
    engine::Template leadingCharPref{};
    engine::Ref<FirestationRunner> firestationRunner{};
    engine::Ref<FirestationScene> fireStation{};
    engine::Ref<engine::Object> mainCharacterPositioner{};
    engine::Ref<engine::Object> secondaryCharacterPositioner{};
    engine::Ref<engine::Object> leadingCharacterPositioner{};
    engine::Ref<engine::Object> getPositionTransform{};
    engine::Ref<engine::Object> endPositionTransform{};
  };

  static constexpr float kInitDelay = 0.5f;
  static constexpr float kLookDelay = 0.2f;
  static constexpr float kCurtainsTime = 0.8f;
  static constexpr float kCoinsDelay = 0.5f;
  static constexpr float kFlashTime = 4.0f;

  FinalScene() = default;
  explicit FinalScene(Settings s) : settings(std::move(s)) {}
  void Construct(TrophyCatalogue& catalogue);
  void SetRunner(FirestationRunner& runner, FirestationScene& hall) {
    settings.firestationRunner = runner;
    settings.fireStation = hall;
  }

  void StartAction(foundation::CharactersName charactersName) override;
  void SetTrophy(int trophyId);
  void InitCharacters();
  void CreateCoins();
  void HandleTakePicture();
  engine::Routine HideAnimation();

  engine::Object* mainCharacter() const { return main.get(); }
  engine::Object* secondaryCharacter() const { return secondary.get(); }
  Leading* leading() const { return host.get(); }
  engine::Object* leadingCharacter() const { return host ? &host->object() : nullptr; }

  engine::Event<int> GetTrophy;

 private:
  void OnSceneStart() override;

  Settings settings;
  engine::Ref<TrophyCatalogue> trophies;
  engine::Ref<engine::Object> main;
  engine::Ref<engine::Object> secondary;
  engine::Ref<Leading> host;
  engine::Ref<Fireman> fireman;
  int chosenTrophy = 0;
  bool photographed = false;
};

}  // namespace firestation
