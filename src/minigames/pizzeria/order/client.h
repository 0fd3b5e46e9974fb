#pragma once
// The friend at the counter: it talks under a speech cloud, holds out a coin when tapped and pays
// it when the coin is tapped, a stack of coins flying into the counter. The same friend is also
// seen seated from the side and walking off from the back; each view has its own customer.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/input/pointer_events.h"
#include "minigames/framework/client.h"

namespace characters {
class CharacterBlueprint;
}

namespace minigames {
class CoinFrame;
class CoinsStack;
class Helper;
}  // namespace minigames

namespace pizzeria {

class Client;

/// Takes the finger for the coin it sits in: the coin's picture draws above the friend holding it.
class CoinTouch : public engine::Component, public engine::PressListener {
 private:
  void MousePressed() override;
};

/// A coin held out by a customer; tapped, it turns into a stack that flies to the counter.
class Coin : public engine::Component, public engine::PressListener {
 public:
  struct Settings {
    engine::Ref<engine::Object> hand{};
    /// Makes the stack under the customer's view.
    engine::Template coinsStack{};
    /// The coin's final scale; below zero: its own scale at start.
    float toScale = -1.0f;
  };

  Coin() = default;
  explicit Coin(Settings s) : settings(std::move(s)), toScale(settings.toScale) {}

  void Show();
  void Hide() { object().SetActive(false); }
  /// Takes the coin once: the stack is made at the customer's hand, at `scaleTo`.
  void HandlePressCoin(glm::vec3 scaleTo);
  bool taken() const { return isOnce; }
  /// A tap on the coin itself.
  void Tapped();

  engine::Event<minigames::CoinsStack*> CreateCoins;

 private:
  void OnSceneStart() override;
  void MousePressed() override;

  Settings settings;
  float toScale = -1.0f;
  engine::Ref<minigames::CoinsStack> coins;
  bool isOnce = false;
};

class Client : public minigames::Client, public engine::PressListener {
 public:
  enum class Type : int { None = 0, DialogCloud = 1, Coin = 2, Wait = 3 };

  struct Settings {
    engine::Ref<engine::Object> coinPoint{};
    /// The box this view holds at the end; may be absent.
    engine::Ref<engine::Object> package{};
    engine::Template coin{};
    engine::Ref<characters::CharacterBlueprint> character{};
    /// The same friend seated from the side and walking off from behind.
    engine::Template sideViewBlueprint{};
    engine::Template backViewBlueprint{};
    glm::vec3 scaleCoinsTo{6.0f};
    std::string coinAnimation = "coins";
    std::string talkingAnimation = "talking";
  };

  static constexpr float kFirstBubbles = 2.0f;
  static constexpr float kBubblesEvery = 10.0f;

  Client() = default;
  explicit Client(Settings s) : scaleCoinsTo(s.scaleCoinsTo), settings(std::move(s)) {}

  void Initialize(minigames::CoinFrame& coinFrame, minigames::Helper* dialogCloud);
  /// A cloud in the world over the friend's head, for a scene whose cloud is no interface hint.
  void SetCloud(engine::Object* cloud) { cloudObject = cloud; }
  void SetPointer(minigames::Helper* pointer);
  minigames::Helper* Pointer() const { return pointer.get(); }

  void ShowDialogCloud(bool state);
  void GiveCoin();
  void Hide() { object().SetActive(false); }
  void MakeBubbles();
  /// A tap anywhere while ordering counts as a tap on the customer.
  void VertualMouseDown() { Pressed(); }

  characters::CharacterBlueprint* CreateSideViewBlueprint(glm::vec3 position, glm::quat rotation);
  characters::CharacterBlueprint* CreateBackViewBlueprint(glm::vec3 position, glm::quat rotation);

  characters::CharacterBlueprint* CurrentSideView() const { return sideView.get(); }
  characters::CharacterBlueprint* CurrentBackView() const { return backView.get(); }
  Client* CurrentSideViewClient() const { return sideClient.get(); }
  Client* CurrentBackViewClient() const { return backClient.get(); }
  characters::CharacterBlueprint* View() const;
  engine::Object* coinPoint() const { return settings.coinPoint.get(); }
  engine::Object* package() const { return settings.package.get(); }
  Coin* newCoin() const { return coin.get(); }
  Type currentType() const { return type; }

  glm::vec3 scaleCoinsTo;
  /// Raised when the stack of the last coin has landed.
  engine::Event<> OnCompleteCoins;

 private:
  void OnSceneStart() override;
  void MousePressed() override;
  void Pressed();
  engine::Routine BlowBubbles();
  void OnCoinsCreated(minigames::CoinsStack* stack);
  void CompleteMoving();
  characters::CharacterBlueprint* MakeView(const engine::Template& blueprint, const char* name, glm::vec3 position, glm::quat rotation,
                                           engine::Ref<characters::CharacterBlueprint>& view, engine::Ref<Client>& client);

  Settings settings;
  engine::Ref<minigames::CoinFrame> coinFrame;
  engine::Ref<minigames::Helper> dialogCloud;
  engine::Ref<engine::Object> cloudObject;
  engine::Ref<minigames::Helper> pointer;
  engine::Ref<minigames::CoinsStack> coinsStack;
  Type type = Type::None;
  engine::Ref<Coin> coin;
  /// The tick of the last press: the body's own press and the tap anywhere arrive together.
  uint64_t pressedIn = ~uint64_t{0};
  engine::Ref<characters::CharacterBlueprint> sideView;
  engine::Ref<characters::CharacterBlueprint> backView;
  engine::Ref<Client> sideClient;
  engine::Ref<Client> backClient;
};

/// A friend's hand that holds out a coin when a scene event asks; the coin, tapped, flies to the
/// counter. It must sit below a customer, whom the coin finds when tapped.
class ClientInteractable : public engine::Component, public engine::PressListener {
 public:
  struct Settings {
    glm::vec2 handPivot{0.0f};
    engine::Template coin{};
    engine::Ref<minigames::CoinFrame> coinFrame{};
  };

  ClientInteractable() = default;
  explicit ClientInteractable(Settings s) : settings(std::move(s)) {}

  void GiveCoin();
  void HandleCoinsStack(minigames::CoinsStack* stack);
  Coin* newCoin() const { return coin.get(); }

  engine::Event<> CompleteFlingCoins;

 private:
  void MousePressed() override;

  Settings settings;
  engine::Ref<minigames::CoinsStack> coinsStack;
  engine::Ref<Coin> coin;
};

/// A spot that hears the finger pass over it, and does nothing with it.
class Trigger : public engine::Component, public engine::PointerEnterHandler {
 public:
  void OnPointerEnter(engine::PointerEventData&) override { PointerEntered(); }
  void PointerEntered() {}
};

/// The water of a glass, as pictures; it does nothing by itself.
class Water : public engine::Component {
 public:
  engine::Ref<engine::Object> image{};
  engine::Ref<engine::Object> glassWater{};
  std::vector<std::string> waterSprites{};
};

}  // namespace pizzeria
