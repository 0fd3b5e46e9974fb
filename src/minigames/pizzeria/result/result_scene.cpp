/*
 * Plays the goodbye as one timed sequence. StartState sets the table aside, places the friend and,
 * unless Tibbet plays, the box, then starts the Package routine. Package hands over the box, swaps
 * the front view for the back view, walks it to the door and behind the counter, swaps to the side
 * view and finally shows the popup. The inherited `character` is pointed at the back view halfway,
 * so everything after that, the log in EndState included, speaks of that view. References are
 * fetched again after the waits, because their objects may be gone by then.
 */
#include "minigames/pizzeria/result/result_scene.h"

#include "characters/views/character_blueprint.h"
#include "characters/views/skins_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/core/tween.h"
#include "engine/ui/label.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"
#include "minigames/pizzeria/cooking.h"
#include "minigames/pizzeria/order/client.h"
#include "minigames/pizzeria/pizza.h"

namespace pizzeria {

namespace {
constexpr float kAtTable = 2.0f;
constexpr float kHandOver = 1.0f;
constexpr float kBoxShrink = 0.75f;
constexpr float kWalkOut = 1.0f;
constexpr float kOffSide = 5.0f;
constexpr int kBehindCounter = 1;

// Id 0 means no movement was started, so a missing target point ends the wait at once and does not
// stall the routine.
bool Arrived(engine::TweenId id) { return id == 0 || !engine::tween::IsRunning(id); }
}  // namespace

void ResultScene::StartState(std::any args) {
  object().SetActive(true);
  tibbet = settings.pizzaConfig && settings.pizzaConfig->character == foundation::CharactersName::Tibbet;
  if (auto* t = settings.table.get()) t->SetActive(false);
  if (!tibbet) {
    // The pointer form of any_cast gives null when the stage was entered with something else; the
    // stickers then stay as they were.
    if (auto* s = std::any_cast<PackageStickers>(&args)) boxStickers = *s;
    engine::Object* box = settings.package.get();
    engine::Object* carrier = settings.packageCanvas.get();
    if (box && carrier) {
      carrier->SetActive(true);
      box->SetParent(carrier, true);
      box->transform().SetPosition(carrier->transform().position());
      // Halved after it is hung on the carrier, since the local scale is relative to the parent. A
      // local scale of 1 becomes 0.5 here and 0.375 after kBoxShrink in Package.
      box->transform().SetLocalScale(box->transform().localScale() * 0.5f);
      box->SetActive(true);
    }
  }
  auto* c = static_cast<Client*>(customer());
  if (c) {
    // The side view has its turn only at the end of Package, so it is hidden until then.
    if (auto* side = c->CurrentSideView()) side->object().SetActive(false);
  }
  if (character) {
    character->object().SetActive(true);
    if (c) c->object().SetActive(true);
    if (auto* at = settings.pointNearTable.get()) {
      character->transform().SetPosition(at->transform().position());
      character->transform().SetLocalScale(at->transform().localScale());
    }
  }
  if (auto* area = settings.resultScene.get()) area->SetActive(true);
  if (auto* label = settings.valueText.get(); label && settings.coinFrame) label->SetText(std::to_string(settings.coinFrame->Coins()));
  // Started last, when the friend and the box already stand in their places.
  StartRoutine(Package());
}

engine::Routine ResultScene::Package() {
  co_await engine::Seconds{kAtTable};
  auto* c = static_cast<Client*>(customer());
  engine::Object* box = settings.package.get();
  engine::Object* carrier = settings.packageCanvas.get();
  // Tibbet has no box to take, so this whole step is skipped and the goodbye follows directly.
  if (!tibbet && box && carrier && c && c->coinPoint()) {
    engine::tween::ScaleTo(box->transform(), box->transform().localScale() * kBoxShrink, kHandOver);
    // Shrinking and moving are both given kHandOver, so only the movement's id is kept to wait on.
    engine::TweenId move = engine::tween::MoveTo(carrier->transform(), c->coinPoint()->transform().position(), kHandOver).id();
    co_await engine::WaitUntil{[move] { return Arrived(move); }};
    if (character) character->SetAnimatorTrigger("hold_pizza", false);
    // The carrier and the customer are looked up anew, as a second of play has passed since the
    // check above.
    if ((carrier = settings.packageCanvas.get()) && (c = static_cast<Client*>(customer())) && c->coinPoint()) {
      carrier->transform().SetPosition(c->coinPoint()->transform().position());
      carrier->SetParent(c->coinPoint(), true);
      // The travelling box vanishes together with its carrier, and the customer's own package
      // appears in the same step, so one box seems to stay in the hands.
      carrier->SetActive(false);
      if (auto* own = c->package()) own->SetActive(true);
    }
  }
  if (character) character->Play(settings.goodbyeAnimation, false);
  co_await engine::Seconds{settings.waitBeforeGoes};

  // Turning round: the friend is seen from behind.
  if (!character || !(c = static_cast<Client*>(customer()))) co_return;
  // Place and name are read from the front view now, because `character` stops pointing to it a
  // few lines below.
  glm::vec3 at = character->transform().position();
  foundation::CharactersName name = character->CharacterName();
  character->object().SetActive(false);
  if (!c->CurrentBackView()) c->CreateBackViewBlueprint(at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  characters::CharacterBlueprint* back = c->CurrentBackView();
  // With no back view, the front view just hidden walks on and is switched on again below.
  if (!back) back = character.get();
  character = *back;
  back->transform().SetLocalScale(c->transform().localScale());
  c->transform().SetPosition(at);
  back->transform().SetPosition(at);
  // The back view is a separate blueprint, so it has to be given the friend's name and clothes
  // before it is shown.
  back->Initialize(name);
  if (auto* skins = skinsManager.get()) skins->SetSkinsRuntimeFromClotherData(name, back->Skeleton());
  back->object().SetActive(true);
  Client* backClient = c->CurrentBackViewClient();
  if (backClient && backClient->package() && !tibbet) backClient->package()->SetActive(true);
  const AcceptanceOrder::ChangableValues& v = settings.changableValues;
  SetViewOrder(*back, v.movingLayer);

  // Into the shop.
  back->SetAnimatorParameter(v.walkingAnimation, true);
  engine::TweenId walk = 0;
  if (auto* door = settings.pointInStore.get()) {
    walk = engine::tween::MoveTo(back->transform(), door->transform().position(), v.speed).id();
    // The friend shrinks to half while walking, for example from 0.8 to 0.4, to look farther away.
    engine::tween::ScaleTo(back->transform(), back->transform().localScale() * 0.5f, v.speed);
  }
  co_await engine::WaitUntil{[walk] { return Arrived(walk); }};
  if (!(back = character.get())) co_return;
  back->SetAnimatorParameter(v.walkingAnimation, false);
  if (auto* door = settings.showAnimation.get()) door->Play(settings.showClip, 1);
  co_await engine::Seconds{0.8};
  if (!(back = character.get())) co_return;
  // From here on the friend is drawn at the counter's lower order, having passed through the door.
  SetViewOrder(*back, kBehindCounter);
  back->SetAnimatorParameter(v.walkingAnimation, true);
  engine::Object* out = settings.pointToMove.get();
  walk = out ? engine::tween::MoveTo(back->transform(), out->transform().position(), kWalkOut).id() : 0;
  co_await engine::WaitUntil{[walk] { return Arrived(walk); }};

  // Out at the side and off.
  if (!(back = character.get()) || !(c = static_cast<Client*>(customer()))) co_return;
  back->SetAnimatorParameter(v.walkingAnimation, false);
  back->object().SetActive(false);
  if (auto* side = c->CurrentSideView()) {
    // The side view takes over the place and size the back view ended with, so the swap shows no
    // jump.
    side->transform().SetPosition(back->transform().position());
    side->transform().SetLocalScale(back->transform().localScale());
    side->object().SetActive(true);
    SetViewOrder(*side, kBehindCounter);
    if (Client* sideClient = c->CurrentSideViewClient()) {
      sideClient->object().SetActive(true);
      if (sideClient->package() && !tibbet) sideClient->package()->SetActive(true);
    }
    side->SetAnimatorTrigger("walking", false);
    side->SetAnimatorParameter(v.walkingAnimation, true);
    // Five units to the right of the way out, so an x of 3 leads to 8. Without that point the side
    // view starts from where it stands.
    glm::vec3 off = (out ? out->transform().position() : side->transform().position()) + glm::vec3(kOffSide, 0.0f, 0.0f);
    walk = engine::tween::MoveTo(side->transform(), off, v.speed).id();
    co_await engine::WaitUntil{[walk] { return Arrived(walk); }};
  }
  // A bar with 5 elements at stage 5 is full and ends the routine without a popup. The empty check
  // matters: a bar without elements at stage 0 would also pass 0 >= 0 and lose the popup.
  if (auto* bar = settings.progressBar.get(); bar && !bar->elements().empty() &&
                                              bar->currentStage() >= static_cast<int>(bar->elements().size())) {
    co_return;
  }
  if (auto* popup = settings.resultView.get(); popup && settings.coinFrame) popup->Show(settings.coinFrame->Coins(), true);
}

void ResultScene::EndState() {
  // Logged before the base class ends the stage; without a friend the step goes under None.
  LogFlow(character ? character->CharacterName() : foundation::CharactersName::None, "start_scene");
  State::EndState();
}

}  // namespace pizzeria
