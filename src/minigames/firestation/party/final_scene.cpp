/*
 * Plays the closing party, from the stage being filled to the photo that ends it. InitCharacters
 * creates the playing friend, one guest and the host shortly after the scene starts; SetTrophy
 * then puts the chosen trophy in the host's hand. StartAction opens the curtains and sets off a
 * timed chain: coins, the photo button, and the host's walk to the friend, the hand-over and the
 * walk away. Taking the picture closes the stage and reports the trophy chosen. Objects are held
 * through Refs and tested at each step, because most steps run from delayed callbacks.
 */
#include "minigames/firestation/party/final_scene.h"

#include "characters/views/character_sprite_resolver.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "minigames/firestation/dressing/fireman_dressing.h"
#include "minigames/firestation/firestation_runner.h"
#include "minigames/firestation/hall/character_movement.h"
#include "minigames/firestation/hall/firestation_scene.h"
#include "minigames/firestation/trophy.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/coins_stack.h"

namespace firestation {

void Fireman::WinTrophy(const engine::Template& template_, int id) {
  // Without a hand the trophy hangs on the fireman itself.
  engine::Object* parent = hand ? hand.get() : &object();
  trophy = scene().Instantiate(template_, "Trophy", parent);
  Id = id;
}

void Leading::SetTrophy(int id, const TrophyCatalogue& catalogue) {
  // Stored before the lookup, so an id the catalogue does not know still reaches the receiver in
  // WaitTrophy, only without an object to hold.
  trophyId = id;
  const Trophy* entry = catalogue.Find(id);
  if (!entry) {
    engine::log::Warning("the host has no trophy {} to bring", id);
    return;
  }
  engine::Object& made = scene().Instantiate(entry->trophy, "Host Trophy");
  // Multiplies the prefab's own scale rather than replacing it, so trophies made at different
  // sizes keep their proportions to each other.
  made.transform().SetLocalScale(made.transform().localScale() * kHeldScale);
  engine::Object* parent = settings.hand ? settings.hand.get() : &object();
  made.SetParent(parent, false);
  if (auto* picture = made.Get<engine::SpriteRenderer>()) picture->SetSortingOrder(kTrophyOrder);
  if (auto* group = Get<engine::SortingGroup>()) group->SetSortingOrder(kHostOrder);
  held = made;
}

void Leading::StartMove(engine::Object& get, engine::Object& end, Fireman* receiver, const TrophyCatalogue&) {
  // Both targets are kept because the walk ends long after this call returns; WaitTrophy reads the
  // end one for the second leg.
  getTargetPosition = get;
  endTargetPosition = end;
  if (receiver) fireman = *receiver;
  MoveTo(get.transform().position(), [this] {
    SetTrophyToCharacter();
    if (auto* a = settings.animator.get()) a->SetTrigger("GiveReward");
    if (auto* f = fireman.get()) {
      if (auto* a = f->object().Get<engine::Animator>()) a->SetTrigger("GetReward");
    }
  });
}

// Used for both legs of the walk. The animator is switched on first because the previous stop
// turned it off, and the callback runs once the tween arrives.
void Leading::MoveTo(glm::vec3 position, std::function<void()> callback) {
  if (auto* a = settings.animator.get()) {
    a->SetEnabled(true);
    a->SetTrigger("Walk");
  }
  engine::tween::LocalMoveTo(transform(), position, kWalkTime).OnComplete(std::move(callback));
}

void Leading::SetTrophyToCharacter() {
  if (auto* a = settings.animator.get()) a->SetEnabled(false);
  StartRoutine(WaitTrophy());
}

// Second half of the hand-over, run after a pause. The receiver gets a clone of the held trophy
// and the host's own is destroyed, so one remains. With a receiver but nothing held only the id is
// passed on; with no receiver the trophy stays with the host.
engine::Routine Leading::WaitTrophy() {
  co_await engine::Seconds{kHandOverTime};
  Fireman* receiver = fireman.get();
  if (engine::Object* trophy = held.get(); receiver && trophy) {
    engine::Object* parent = receiver->hand ? receiver->hand.get() : &receiver->object();
    receiver->trophy = scene().Clone(*trophy, parent);
    // The clone goes to the origin of the hand, dropping any offset it had in the host's.
    receiver->trophy->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    receiver->Id = trophyId;
    trophy->Destroy();
  } else if (receiver) {
    receiver->Id = trophyId;
  }
  given = true;
  if (auto* a = settings.animator.get()) {
    a->SetEnabled(true);
    a->SetTrigger("Walk");
  }
  engine::Object* end = endTargetPosition.get();
  // With no end target the host stays where the trophy was given.
  if (!end) co_return;
  MoveTo(end->transform().position(), [this] {
    if (auto* a = settings.animator.get()) a->SetEnabled(false);
  });
}

// Has to come before SetTrophy and the host's walk, as both are skipped while there is no
// catalogue.
void FinalScene::Construct(TrophyCatalogue& catalogue) { trophies = catalogue; }

void FinalScene::OnSceneStart() {
  if (auto* button = settings.takePicture.get()) button->OnClick.Add(*this, [this] { HandleTakePicture(); });
  // Until this delay has passed there is no main friend, guest or host.
  engine::tween::DelayedCall(kInitDelay, [this] { InitCharacters(); });
}

void FinalScene::InitCharacters() {
  engine::Object* stage = settings.scene.get();
  if (!stage) return;
  std::string playing;
  if (auto* runner = settings.firestationRunner.get()) playing = foundation::Name(runner->playing());
  const PartyView* mainView = nullptr;
  for (const auto& v : settings.charactersPrefs) {
    // Views are matched by the friend's name inside the view's name. The empty test keeps a
    // missing runner from matching the first view, since an empty string is found in any name.
    if (!playing.empty() && v.name.find(playing) != std::string::npos) {
      mainView = &v;
      break;
    }
  }
  if (mainView) {
    engine::Object& made = scene().Instantiate(mainView->view, mainView->name, stage);
    if (auto* at = settings.mainCharacterPositioner.get()) made.transform().SetPosition(at->transform().position());
    main = made;
    if (auto* f = made.Get<Fireman>()) fireman = *f;
    // The two delayed calls below outlive this function, so they hold a Ref and give up if the
    // view has been destroyed meanwhile.
    engine::Ref<engine::Object> held = made;
    engine::tween::DelayedCall(kLookDelay, [held] {
      engine::Object* o = held.get();
      if (!o) return;
      if (auto* resolver = o->Get<characters::CharacterSpriteResolver>()) resolver->SetAll(FiremanDressing::kLabel);
    });
    engine::tween::DelayedCall(kLookDelay, [held] {
      engine::Object* o = held.get();
      if (!o) return;
      if (auto* dressing = o->Get<FiremanDressing>()) dressing->TurnOnFireManClothes(true);
    });
  } else {
    engine::log::Warning("the party has no view of {}", playing);
  }
  // Takes the first view that is not the main one and stops. With views A, B and C and B playing,
  // A becomes the guest and C is never made. The comparison is by address, so mainView must point
  // into this same list.
  for (const auto& v : settings.charactersPrefs) {
    if (&v == mainView) continue;
    engine::Object& made = scene().Instantiate(v.view, v.name, stage);
    if (auto* at = settings.secondaryCharacterPositioner.get()) made.transform().SetPosition(at->transform().position());
    secondary = made;
    break;
  }
  if (settings.leadingCharPref) {
    engine::Object& made = scene().Instantiate(settings.leadingCharPref, "Leading", stage);
    if (auto* at = settings.leadingCharacterPositioner.get()) made.transform().SetLocalPosition(at->transform().position());
    if (auto* l = made.Get<Leading>()) host = *l;
    if (auto* carrier = made.Get<CharacterMovement>()) {
      // Passes the carrier's event on to the hall, which is looked up when the event fires rather
      // than now.
      carrier->SetTrophy.Add(*this, [this] {
        if (auto* hall = settings.fireStation.get()) hall->SetTrophy();
      });
    }
  }
}

void FinalScene::SetTrophy(int trophyId) {
  FirestationRunner::PlaySound("PartyMusic");
  engine::log::Info("Final scene trophy id {}", trophyId);
  // Remembered apart from the host's copy, because the photo reports this id whether or not a host
  // exists.
  chosenTrophy = trophyId;
  if (auto* l = host.get(); l && trophies) l->SetTrophy(trophyId, *trophies);
}

void FinalScene::StartAction(foundation::CharactersName who) {
  GameAction::StartAction(who);
  if (auto* stage = settings.scene.get()) stage->SetActive(true);
  if (auto* curtains = settings.curtains.get()) curtains->SetBool("Open", true);
  // Either friend may be missing, so each is tested before it is told to dance.
  for (engine::Object* o : {main.get(), secondary.get()}) {
    if (!o) continue;
    if (auto* a = o->Get<engine::Animator>()) a->SetTrigger("Dancing");
  }
  StartRoutine(HideAnimation());
}

// Waits out the curtains, then brings in the coins and the photo controls and sends the host off.
// The walk needs the host, both positions and the catalogue; the rest goes ahead without them.
engine::Routine FinalScene::HideAnimation() {
  co_await engine::Seconds{kCurtainsTime};
  CreateCoins();
  if (auto* curtains = settings.curtains.get()) {
    curtains->SetBool("Open", false);
    curtains->SetEnabled(false);
  }
  if (auto* frame = settings.recFrame.get()) frame->SetActive(true);
  if (auto* button = settings.takePicture.get()) button->object().SetActive(true);
  Leading* l = host.get();
  engine::Object* get = settings.getPositionTransform.get();
  engine::Object* end = settings.endPositionTransform.get();
  if (l && get && end && trophies) l->StartMove(*get, *end, fireman.get(), *trophies);
}

void FinalScene::CreateCoins() {
  engine::Object* parent = settings.canvas.get();
  // The pile is made under the canvas, so without one there are no coins.
  if (!settings.coin || !parent) return;
  engine::Object& pile = scene().Instantiate(settings.coin, "Party Coins", parent);
  if (auto* at = settings.coinsPositioner.get()) pile.transform().SetPosition(at->transform().position());
  engine::Ref<minigames::CoinsStack> stack = pile.Get<minigames::CoinsStack>() ? engine::Ref<minigames::CoinsStack>(*pile.Get<minigames::CoinsStack>())
                                                                                 : engine::Ref<minigames::CoinsStack>();
  engine::Ref<minigames::CoinFrame> counter = settings.coinFrame;
  // Captures Refs to the stack and counter instead of the scene, and both are tested when the
  // delay ends.
  engine::tween::DelayedCall(kCoinsDelay, [stack, counter] {
    if (auto* s = stack.get(); s && counter) s->StartMoveTo(minigames::CoinsStack::CoinsType::Canvas, *counter, 1);
  });
}

void FinalScene::HandleTakePicture() {
  // Only the first press counts, so the trophy is not reported twice.
  if (photographed) return;
  photographed = true;
  if (auto* button = settings.takePicture.get()) button->object().SetActive(false);
  if (auto* frame = settings.recFrame.get()) frame->SetActive(false);
  engine::CanvasGroup* flash = settings.panel.get();
  // Shared ending for both paths: run at once when there is no flash panel, otherwise when the
  // flash has reached full opacity, so the stage vanishes behind it.
  auto close = [this] {
    if (auto* p = settings.panel.get()) p->object().SetActive(false);
    if (auto* frame = settings.recFrame.get()) frame->SetActive(false);
    if (auto* stage = settings.scene.get()) stage->SetActive(false);
    if (auto* cam = settings.cameraObject.get()) cam->SetActive(false);
    // A photo taken before the host hands the trophy over still brings the chosen one home.
    GetTrophy(chosenTrophy);
  };
  if (!flash) {
    close();
    return;
  }
  // The panel is shown and cleared to zero first, so the fade runs from invisible up to 1.
  flash->object().SetActive(true);
  flash->SetAlpha(0.0f);
  engine::Ref<engine::CanvasGroup> group = *flash;
  engine::tween::To(*flash, [group] { return group ? group->alpha() : 0.0f; }, [group](float a) {
    if (auto* g = group.get()) g->SetAlpha(a);
  }, 1.0f, kFlashTime).OnComplete(close);
}

}  // namespace firestation
