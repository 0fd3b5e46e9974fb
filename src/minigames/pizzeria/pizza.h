#pragma once
// The pizzeria game. The friend who plays is the customer: it is shown at the counter, orders and
// pays along the way while the child makes its pizza, stage by stage, through the kitchen's stage
// machine. This controller starts the machine, holds the bar, the popups and the scene's sounds.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "minigames/framework/mini_game.h"
#include "minigames/framework/state.h"

namespace foundation {
class AdsBanner;
class SoundRepositroy;
}  // namespace foundation

namespace characters {
class BlueprintSpawner;
class CharacterBlueprint;
}  // namespace characters

namespace minigames {
class ActivityProgressBar;
class CoinFrame;
class GameView;
class Helper;
class ResultView;
class State;
}  // namespace minigames

namespace pizzeria {

inline constexpr const char* kPizzaScene = "Pizza";
inline constexpr const char* kPizzaRunnerScene = "Pizza.Runner";
inline constexpr const char* kFlows = "pizza_flows";

class Client;
class Cooking;
class PizzaConfig;

/// The customer's view drawn at this order among the other characters.
void SetViewOrder(characters::CharacterBlueprint& view, int order);

/// Shows the interface's hand over a thing of the world: pulsing on it, or sliding from it to a
/// point of the world again and again. The hand lives on the screen, so world points are turned
/// into screen points first.
void HintAt(minigames::Helper& hand, engine::Object& target, int helperType, glm::vec3 world, const std::string& hintId,
            bool helperAnimation, bool noHintLimit);

/// Logs one step of the visit under the playing friend's name.
void LogFlow(foundation::CharactersName character, std::string_view step);

class Pizza : public minigames::MiniGame {
 public:
  using ConstructBase = minigames::MiniGame;

  struct Parts {
    /// The speech cloud handed to the customer.
    engine::Ref<minigames::Helper> cloud{};
    /// Or a cloud of the world, over the friend's head.
    engine::Ref<engine::Object> cloudObject{};
    /// The order stage's own things, shown while the order is taken.
    engine::Ref<engine::Object> acceptanceOrder{};
    engine::Ref<engine::Object> spawnPoint{};
    int startingOrder = 1;
    engine::ClipRef bgMusic{};
    engine::Ref<minigames::GameView> gameView{};
    engine::Ref<minigames::ResultView> resultView{};
    engine::Ref<minigames::CoinFrame> coinFrame{};
    engine::Ref<minigames::Helper> pointer{};
    /// The advert strip's place at the foot of the street view, shown a second after the start
    /// and gone once the order is paid.
    engine::Ref<foundation::AdsBanner> adsBanner{};
    /// May be absent: a friend without a stage list plays without a bar.
    engine::Ref<minigames::ActivityProgressBar> progressBar{};
    /// Where Tibbet eats the pizza; without it the game goes from the cutting to its end.
    engine::Ref<minigames::State> tasting{};
  };

  Pizza(Settings s, Parts parts) : MiniGame(std::move(s)), parts(std::move(parts)) {}
  void SetTasting(minigames::State& stage) { parts.tasting = stage; }
  void Construct(Cooking& cooking, PizzaConfig& pizzaConfig, characters::BlueprintSpawner& blueprintSpawner,
                 foundation::SoundRepositroy& soundRepositroy);

  /// One step of the stage bar.
  void OnStageFinished();
  /// Tibbet has eaten: a step of the bar, and the goodbye.
  void EndTasting();
  void ChooseGameplay(foundation::CharactersName character) override;

  minigames::Helper* Pointer() const { return parts.pointer.get(); }
  minigames::ActivityProgressBar* progressBar() const { return parts.progressBar.get(); }
  minigames::CoinFrame* coinFrame() const { return parts.coinFrame.get(); }
  minigames::ResultView* resultView() const { return parts.resultView.get(); }
  foundation::AdsBanner* adsBanner() const { return parts.adsBanner.get(); }
  foundation::CharactersName CharactersName() const { return charactersName; }
  Client* client() const { return customer.get(); }
  characters::CharacterBlueprint* characterBlueprint() const { return view.get(); }

  static engine::ClipRef PlaySound(const std::string& soundName, float delay = 0.0f, bool looping = false);
  static void PlayMusic(const std::string& soundName);
  static void StopSound(const std::string& soundName);

 private:
  void Init() override;
  void StartGame(foundation::CharactersName character) override;
  void NextStep();
  void EndState(minigames::State* state);
  void OnActivated() override;
  void OnDeactivated() override;
  void OnDestroyed() override;

  Parts parts;
  engine::Ref<Cooking> cooking;
  engine::Ref<PizzaConfig> pizzaConfig;
  engine::Ref<characters::BlueprintSpawner> blueprintSpawner;
  engine::Ref<characters::CharacterBlueprint> view;
  engine::Ref<Client> customer;
  static inline engine::Ref<foundation::SoundRepositroy> soundRepositroy{};
};

}  // namespace pizzeria
