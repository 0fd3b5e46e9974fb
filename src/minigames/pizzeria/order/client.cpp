/*
 * Takes a customer from talking to paying. Client holds the step in its type: ShowDialogCloud sets
 * DialogCloud, the first press gives a coin, the second takes it, and Wait ignores the rest. A
 * taken Coin makes a CoinsStack and raises CreateCoins; the listener sends the stack to the coin
 * frame, and its landing raises OnCompleteCoins. ClientInteractable follows the same coin path
 * without the talk and ends in CompleteFlingCoins.
 */
#include "minigames/pizzeria/order/client.h"

#include "characters/views/character_blueprint.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/coins_stack.h"
#include "minigames/framework/helper.h"
#include "minigames/pizzeria/pizza.h"

namespace pizzeria {

namespace {
constexpr float kHandPulse = 0.7f;
constexpr float kCoinGrowSeconds = 0.4f;
// Used when the coin itself is pressed; a press that comes through Client uses its scaleCoinsTo
// instead.
constexpr glm::vec3 kCoinTappedScale{6.0f};
}  // namespace

// --- Coin ---------------------------------------------------------------------------------------

void Coin::OnSceneStart() {
  // The coin's own scale has to be read before Show sets it to zero, or it would grow to nothing.
  // Only x is read, so the coin is taken to be scaled evenly.
  if (toScale == -1.0f) toScale = transform().localScale().x;
  Show();
}

void Coin::Show() {
  CreateCoins.Add(*this, [](minigames::CoinsStack* stack) {
    if (stack) stack->PlayCoinShowSound(0.0f, false);
  });
  transform().SetLocalScale(0.0f);
  if (auto* hand = settings.hand.get()) {
    engine::tween::ScaleTo(hand->transform(), hand->transform().localScale() * kHandPulse, 1.0f).Loops(-1, engine::Loop::PingPong);
  }
  engine::tween::ScaleTo(transform(), toScale, kCoinGrowSeconds);
  object().SetActive(true);
}

void Coin::MousePressed() { Tapped(); }

void Coin::Tapped() {
  // A popup over the coin takes the press itself.
  if (engine::Input::IsPointerOverInterface()) return;
  HandlePressCoin(kCoinTappedScale);
}

// The touch area sits on an object below the coin and passes its press up. If the coin hears the
// same finger too, isOnce drops the second call.
void CoinTouch::MousePressed() {
  if (auto* c = object().GetInParent<Coin>()) c->Tapped();
}

// Spends the coin on the first call, whichever route it came by, and builds the stack that
// replaces it. The coin must have a Client above it, which supplies the parent and the place for
// the stack.
void Coin::HandlePressCoin(glm::vec3 scaleTo) {
  if (isOnce) return;
  isOnce = true;
  if (auto* hand = settings.hand.get()) hand->SetActive(false);
  Client* client = object().GetInParent<Client>();
  if (!client || !settings.coinsStack) {
    engine::log::Warning("a coin with no customer above it");
    return;
  }
  characters::CharacterBlueprint* view = client->View();
  // The stack goes under the customer and not under the coin, because the CreateCoins listeners
  // hide or destroy the coin and would take the stack with it.
  engine::Object& parent = view ? view->object() : client->object();
  engine::Object& stackObject = scene().Instantiate(settings.coinsStack, "Coins Stack", &parent);
  if (auto* at = client->coinPoint()) stackObject.transform().SetPosition(at->transform().position());
  stackObject.transform().SetLocalScale(scaleTo);
  coins = stackObject.Get<minigames::CoinsStack>();
  // Raised last, with place and scale already set, because listeners start the flight at once. The
  // pointer is null if the template has no CoinsStack, so listeners check it.
  CreateCoins(coins.get());
}

// --- Client -------------------------------------------------------------------------------------

characters::CharacterBlueprint* Client::View() const {
  // The view named in the settings wins; otherwise the blueprint on this same object is used.
  if (auto* v = settings.character.get()) return v;
  return Get<characters::CharacterBlueprint>();
}

void Client::Initialize(minigames::CoinFrame& frame, minigames::Helper* cloud) {
  coinFrame = frame;
  dialogCloud = cloud ? engine::Ref<minigames::Helper>(*cloud) : engine::Ref<minigames::Helper>{};
}

void Client::SetPointer(minigames::Helper* p) { pointer = p ? engine::Ref<minigames::Helper>(*p) : engine::Ref<minigames::Helper>{}; }

void Client::OnSceneStart() {
  // Now and then the friend blows a bubble while it waits.
  StartRoutine(BlowBubbles());
}

// Runs without an end of its own: bubbles come at about 2, 12, 22 seconds and so on.
engine::Routine Client::BlowBubbles() {
  co_await engine::Seconds{kFirstBubbles};
  while (true) {
    MakeBubbles();
    co_await engine::Seconds{kBubblesEvery};
  }
}

void Client::MakeBubbles() {
  if (auto* v = View()) v->SetAnimatorParameter("Bubbles", true);
}

void Client::MousePressed() {
  if (engine::Input::IsPointerOverInterface()) return;
  Pressed();
}

// Moves the talk on by one step. The pointer is hidden on each accepted press, even in None and
// Wait, where nothing else happens.
void Client::Pressed() {
  // One tap is one press, however many ways it reaches the friend.
  if (pressedIn == engine::Time::frame()) return;
  // The field starts at the largest uint64_t, which no real frame count reaches, so the first
  // press is not mistaken for a repeat.
  pressedIn = engine::Time::frame();
  if (auto* p = pointer.get()) p->Show(false);
  switch (type) {
    case Type::DialogCloud:
      if (auto* p = pointer.get()) p->Show(false);
      GiveCoin();
      if (auto* cloud = dialogCloud.get()) cloud->object().SetActive(false);
      if (auto* cloud = cloudObject.get()) cloud->SetActive(false);
      // The coin is taken by a later press, in a later frame, since a second press in this one is
      // dropped above.
      type = Type::Coin;
      break;
    case Type::Coin:
      if (auto* c = coin.get()) c->HandlePressCoin(scaleCoinsTo);
      type = Type::Wait;
      break;
    case Type::None:
    case Type::Wait:
      break;
  }
}

// The state flag only shows or hides the clouds; the talking animation, the sound and the step to
// DialogCloud happen either way. If both kinds of cloud are set, the pointer ends up at the world
// one, which is handled last.
void Client::ShowDialogCloud(bool state) {
  if (auto* v = View()) v->Play(settings.talkingAnimation, false);
  Pizza::PlaySound("talk");
  type = Type::DialogCloud;
  if (auto* cloud = dialogCloud.get()) {
    cloud->SetHint(cloud->object(), "click_on_coins");
    if (auto* p = pointer.get()) {
      HintAt(*p, p->object(), static_cast<int>(minigames::Helper::HelperType::Scale), cloud->transform().position(),
             "click_on_character_or_anywhere_order_acceptence", false, false);
    }
    cloud->object().SetActive(state);
  }
  if (auto* cloud = cloudObject.get()) {
    cloud->SetActive(state);
    if (auto* p = pointer.get()) {
      HintAt(*p, p->object(), static_cast<int>(minigames::Helper::HelperType::Scale), cloud->transform().position(),
             "click_on_character_or_anywhere_order_acceptence", false, false);
    }
    if (state) engine::tween::ScaleTo(cloud->transform(), cloud->transform().localScale() * 1.08f, 0.6f).Loops(-1, engine::Loop::PingPong);
  }
}

void Client::GiveCoin() {
  if (auto* v = View()) v->Play(settings.coinAnimation, true);
  if (!settings.coin) return;
  engine::Object* point = settings.coinPoint.get();
  // Under coinPoint the coin follows that point as it moves; without one it hangs on the customer
  // itself.
  engine::Object& coinObject = scene().Instantiate(settings.coin, "Coin", point ? point : &object());
  if (point) coinObject.transform().SetPosition(point->transform().position());
  coin = coinObject.Get<Coin>();
  coinObject.transform().SetLocalScale(scaleCoinsTo);
  // The listener has to be in place before the coin is pressed, or the stack would be made and
  // nobody would send it to the frame.
  if (auto* c = coin.get()) c->CreateCoins.Add(*this, [this](minigames::CoinsStack* stack) { OnCoinsCreated(stack); });
}

void Client::OnCoinsCreated(minigames::CoinsStack* stack) {
  // The coin is hidden and not destroyed here, as CompleteMoving still goes through it to remove
  // the listener.
  if (auto* c = coin.get()) c->object().SetActive(false);
  if (auto* v = View()) v->Stop(settings.coinAnimation);
  // The flight needs the frame given to Initialize. Without a frame or a stack it does not start,
  // and OnCompleteCoins is not raised.
  if (!stack || !coinFrame) return;
  coinsStack = *stack;
  stack->StartMoveTo(minigames::CoinsStack::CoinsType::World, *coinFrame, 1);
  stack->CompleteMoving.Add(*this, [this] { CompleteMoving(); });
}

// Hides the customer before telling the listeners, one of which may switch the stage. The stack
// and coin are then reached through their Refs, since either may be gone after that call.
void Client::CompleteMoving() {
  object().SetActive(false);
  OnCompleteCoins();
  if (auto* s = coinsStack.get()) s->CompleteMoving.RemoveAll(*this);
  if (auto* c = coin.get()) c->CreateCoins.RemoveAll(*this);
}

// Makes another view of the same friend and stores it, with its Client, in the two references
// passed in. An empty template returns null and leaves both as they were; a new call overwrites
// them without destroying the earlier view.
characters::CharacterBlueprint* Client::MakeView(const engine::Template& blueprint, const char* name, glm::vec3 position,
                                                 glm::quat rotation, engine::Ref<characters::CharacterBlueprint>& view,
                                                 engine::Ref<Client>& client) {
  if (!blueprint) return nullptr;
  // The view is made beside this customer, not below it, so hiding this one in CompleteMoving does
  // not hide the view.
  engine::Object& o = scene().Instantiate(blueprint, name, object().parent());
  o.transform().SetPosition(position);
  o.transform().SetRotation(rotation);
  auto* made = o.Get<characters::CharacterBlueprint>();
  if (!made) made = o.GetInChildren<characters::CharacterBlueprint>(true);
  view = made ? engine::Ref<characters::CharacterBlueprint>(*made) : engine::Ref<characters::CharacterBlueprint>{};
  Client* other = o.Get<Client>();
  if (!other) other = o.GetInChildren<Client>(true);
  client = other ? engine::Ref<Client>(*other) : engine::Ref<Client>{};
  if (other) {
    // The new customer gets the scene's links from this one. Its step and coin are not copied, so
    // it starts at None and waits for its own ShowDialogCloud.
    other->scaleCoinsTo = scaleCoinsTo;
    other->coinFrame = coinFrame;
    other->dialogCloud = dialogCloud;
    other->cloudObject = cloudObject;
    other->pointer = pointer;
  }
  return made;
}

characters::CharacterBlueprint* Client::CreateSideViewBlueprint(glm::vec3 position, glm::quat rotation) {
  return MakeView(settings.sideViewBlueprint, "Side View", position, rotation, sideView, sideClient);
}

characters::CharacterBlueprint* Client::CreateBackViewBlueprint(glm::vec3 position, glm::quat rotation) {
  return MakeView(settings.backViewBlueprint, "Back View", position, rotation, backView, backClient);
}

// --- ClientInteractable -------------------------------------------------------------------------

void ClientInteractable::GiveCoin() {
  if (!settings.coin) return;
  engine::Object& made = scene().Instantiate(settings.coin, "Coin", &object());
  // The pivot is measured from this object, in its local space.
  made.transform().SetLocalPosition({settings.handPivot.x, settings.handPivot.y, 0.0f});
  coin = made.Get<Coin>();
  if (auto* c = coin.get()) c->CreateCoins.Add(*this, &ClientInteractable::HandleCoinsStack);
}

void ClientInteractable::HandleCoinsStack(minigames::CoinsStack* stack) {
  // The stack outlives the coin because HandlePressCoin put it under the customer.
  if (auto* c = coin.get()) c->object().Destroy();
  if (!stack || !settings.coinFrame) return;
  coinsStack = *stack;
  stack->StartMoveTo(minigames::CoinsStack::CoinsType::World, *settings.coinFrame, 1);
  stack->CompleteMoving.Add(*this, [this] { CompleteFlingCoins(); });
}

void ClientInteractable::MousePressed() {
  if (engine::Input::IsPointerOverInterface()) return;
  // A press on the hand makes the stack at scale 1, while one on the coin itself uses
  // kCoinTappedScale. The first to arrive decides.
  if (auto* c = coin.get()) c->HandlePressCoin(glm::vec3(1.0f));
}

}  // namespace pizzeria
