/*
 * Carries a throw from the tap to its result. A tap makes the thrower release the ball, and the
 * hoop, the boundaries and the throwers report back through events that Wire ties to
 * HandleThrowDone. That method updates score, coins and animations, and two seconds later hands
 * the result to the friend's variant. The score goes out together with a callback, through which a
 * listener can end the game. Init does the wiring before StartGame adds the variant, attaches the
 * friend's view and opens the first round.
 */
#include "minigames/basketball/basketball_game.h"

#include <string>

#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/animation/rig.h"
#include "engine/render/sorting_group.h"
#include "engine/storage/prefs.h"

namespace basketball {

// The goal flag goes up on the first entry, so a ball that bounces back through the trigger counts
// once, and a boundary it meets afterwards reports no miss.
void Basket::OnTriggerEnter(engine::Collider& other) {
  Ball* ball = other.object().Get<Ball>();
  if (!ball || ball->IsGoal()) return;
  ball->IsGoal(true);
  // The ball may be destroyed by something else during the wait, so the delayed call keeps a
  // handle it can test and not a raw pointer.
  engine::Ref<engine::Object> gone = ball->object();
  engine::tween::DelayedCall(kGoneSeconds, [gone] { gone.IfAlive([](engine::Object& o) { o.Destroy(); }); });
  OnBallHit();
}

engine::Routine Basket::ShowAnimation() {
  co_await engine::Seconds{kNetBeat};
  co_await engine::Seconds{kNetBeat};
}

// The sound plays for whatever hits the boundary, but a miss is reported only for a ball with
// neither flag set. A ball that bounces from the floor to a wall gives one miss, and one that has
// already scored gives none.
void Boundary::OnCollisionEnter(const engine::Collision& c) {
  if (soundController && collideGround) soundController->PlaySound(collideGround);
  if (!c.collider) return;
  Ball* ball = c.collider->object().Get<Ball>();
  if (!ball || ball->IsGoal() || ball->IsCollide()) return;
  OnCollideGround();
  ball->IsCollide(true);
  engine::Ref<engine::Object> gone = ball->object();
  engine::tween::DelayedCall(kGoneSeconds, [gone] {
    engine::log::Info("Destroy");
    gone.IfAlive([](engine::Object& o) { o.Destroy(); });
  });
}

void StatePanelView::SetColorState(engine::Color c) {
  basketballIcon.IfAlive([c](engine::Image& i) { i.SetColor(c); });
}

void StatePanelView::SetReward(int amount) {
  text.IfAlive([amount](engine::Label& l) { l.SetText(std::to_string(amount)); });
}

// The reward table is copied, so later changes to the caller's list don't reach this view.
void BasketballGameView::Construct(foundation::PlayerDatabase& database, std::vector<minigames::Reward>& rewards) {
  playerDatabase = database;
  shotReward = rewards;
}

// Turns the popup and the result screen into the two events the game listens to, then fills panel
// i from row i of the table. Leaving through the popup reports false, while the result screen
// passes on its own result.
void BasketballGameView::OnSceneStart() {
  settings.exit.IfAlive([this](engine::Button& b) { b.OnClick.Add(*this, [this] { settings.exitPopup.IfAlive([](minigames::ExitPopup& p) { p.Show(); }); }); });
  settings.resultScreen.IfAlive([this](minigames::ResultView& r) {
    r.OnRestart.Add(*this, [this] {
      OnRestart();
      for (auto& panel : settings.ballsResultList) panel.IfAlive([](StatePanelView& v) { v.SetColorState(engine::Color::White()); });
    });
    r.ResultGame.Add(*this, [this](bool result) { ExitGame(result); });
  });
  settings.exitPopup.IfAlive([this](minigames::ExitPopup& p) { p.ExitGame.Add(*this, [this] { ExitGame(false); }); });
  for (size_t i = 0; i < settings.ballsResultList.size(); ++i) {
    if (i >= shotReward.size()) {
      // The panels past the table keep an empty label.
      engine::log::Warning("The shot table has no row for panel {}", i);
      break;
    }
    settings.ballsResultList[i].IfAlive([&](StatePanelView& v) { v.SetReward(shotReward[i].coins); });
  }
}

// A completed game gets its goal count set but the result screen isn't opened from here. The coins
// are paid and the exit button is locked in both cases.
void BasketballGameView::FillResult(int countHit, int, bool completeGame) {
  if (playerDatabase) playerDatabase->Coins(playerDatabase->Coins() + coins);
  settings.resultScreen.IfAlive([&](minigames::ResultView& r) {
    r.SetGoalCount(countHit);
    if (!completeGame) r.Show(coins, false);
  });
  settings.exit.IfAlive([](engine::Button& b) { b.SetInteractable(false); });
}

// A hit pays the row whose shot equals countHit, not the row at the ball's index: a second hit
// made with the fourth ball (index 3) pays the row for shot 2 and tints panel 3. An index outside
// the list only loses the tint, as the coins are still counted.
void BasketballGameView::UpdateThrowResult(int index, int countHit, bool result) {
  StatePanelView* panel = index >= 0 && index < static_cast<int>(settings.ballsResultList.size()) ? settings.ballsResultList[static_cast<size_t>(index)].get() : nullptr;
  if (result) {
    for (const auto& r : shotReward) {
      if (r.shot != countHit) continue;
      coins += r.coins;
      settings.coinFrame.IfAlive([&](minigames::CoinFrame& f) { f.IncreeseCoins(r.coins); });
      break;
    }
    if (panel) panel->SetColorState(settings.hitThrow);
  } else if (panel) {
    panel->SetColorState(settings.hitMiss);
  }
  // Shows on the next panel what a hit there would pay: index 3 with countHit 2 looks up shot 3
  // for panel 4. Index 8 still prepares panel 9, and index 9 prepares nothing.
  if (index <= 8) SetNextReward(countHit + 1, index + 1);
}

// Returns the number of the first row for that shot, or -1 when the table has none. The row is
// returned even if nextIndex lies outside the panels, in which case no panel changes.
int BasketballGameView::SetNextReward(int nextThrow, int nextIndex) {
  for (size_t i = 0; i < shotReward.size(); ++i) {
    if (shotReward[i].shot != nextThrow) continue;
    if (nextIndex >= 0 && nextIndex < static_cast<int>(settings.ballsResultList.size())) {
      settings.ballsResultList[static_cast<size_t>(nextIndex)].IfAlive([&](StatePanelView& v) {
        v.object().SetActive(true);
        v.SetReward(shotReward[i].coins);
      });
    }
    return static_cast<int>(i);
  }
  return -1;
}

void BasketballGame::Init() {
  MiniGame::Init();
  // The handlers are added here and not in StartGame, because RestartGame runs StartGame again and
  // each restart would add them once more.
  Wire();
}

void BasketballGame::StartGame(foundation::CharactersName who) {
  MiniGame::StartGame(who);
  coins = 0;
  countThrows = 0;
  throwHistory.clear();
  character = who;
  CharacterPathController* thrower = settings.pathController.get();
  if (thrower && soundController) thrower->Init(*soundController);
  if (soundController) {
    settings.backboard.IfAlive([this](Backboard& b) { b.Init(*soundController); });
    for (auto& b : settings.boundaries) b.IfAlive([this](Boundary& x) { x.Init(*soundController); });
  }
  settings.mainUI.IfAlive([](engine::Object& o) { o.SetActive(true); });
  settings.fieldObjects.IfAlive([](engine::Object& o) { o.SetActive(true); });
  // The variant comes before the view and before StartRound, which is called on it. The thrower
  // starts only after SetCharacter has given it the hand to follow.
  ChooseGameplay(who);
  SetCharacter(who);
  // Dabbit's balls all come as the fox's passes.
  if (thrower && soundController && who != foundation::CharactersName::Dabbit) thrower->StartGame(true, *soundController);
  // The first round has no ball behind it, so the last result is given as false. After a restart
  // the hit count is 0, since RestartGame clears it before it calls StartGame.
  if (IBasketballGameplay* g = gameplayNow()) g->StartRound(countHit, false);
  int target = settings.achievementsController ? settings.achievementsController->target() : 0;
  settings.progressBar.IfAlive([&](minigames::ActivityProgressBar& bar) { bar.GenerateDuplicateStages(charactersName, gameName, target); });
}

// Adds the friend's variant as a component on the carrier and stores it in gameplayComponent, from
// which gameplayNow gets the common interface. Each variant needs its own partner set before the
// first round: the thrower, the fox, the blockers or the backboard.
void BasketballGame::ChooseGameplay(foundation::CharactersName who) {
  CharacterController* carrier = settings.characterController.get();
  if (!carrier) return;
  if (who == foundation::CharactersName::Jelvy) {
    auto& jelvy = carrier->object().Add<JelvyGameplay>();
    jelvy.Init(settings.pathController.get());
    jelvy.SetCharacter(carrier);
    gameplayComponent = jelvy;
    return;
  }
  if (who == foundation::CharactersName::Dabbit) {
    auto& dabbit = carrier->object().Add<DabbitGameplay>();
    // CharacterController::Jump moves the carrier by an impulse, and a body that isn't dynamic
    // doesn't respond to one.
    carrier->SetDynamicRigidbody();
    settings.zindleFox.IfAlive([this](ZindleFox& f) {
      if (soundController) f.Init(*soundController);
    });
    dabbit.Init(settings.zindleFox.get());
    dabbit.SetCharacter(carrier);
    dabbit.SetBackboard(settings.backboard.get());
    gameplayComponent = dabbit;
    return;
  }
  if (who == foundation::CharactersName::Dunmo) {
    auto& dunmo = carrier->object().Add<DunmoGameplay>();
    dunmo.Init(settings.blockerController.get());
    gameplayComponent = dunmo;
    return;
  }
  // Every friend without a variant of its own grows harder by the backboard.
  auto& torvik = carrier->object().Add<TorvikGameplay>();
  torvik.Init(settings.backboard.get());
  gameplayComponent = torvik;
}

// Parents the friend's view to the carrier so that it walks and jumps with it, then hands the
// parts on: the hand to the thrower, the view to the carrier, and the thrower to the view's
// animation events.
void BasketballGame::SetCharacter(foundation::CharactersName who) {
  CharacterController* carrier = settings.characterController.get();
  if (!blueprintSpawner || !carrier) return;
  characters::CharacterBlueprint* view = blueprintSpawner->SetCharacter(foundation::BuildingName::Basketball, who);
  if (!view) {
    engine::log::Warning("{} has no view on the basketball court", foundation::Name(who));
    return;
  }
  characterBlueprint = view;
  view->object().SetParent(&carrier->object(), false);
  // Set after the parenting, since these values are measured from the carrier.
  view->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  view->transform().SetLocalScale(settings.characterScale);
  if (auto* group = view->object().GetInChildren<engine::SortingGroup>(true)) group->SetSortingOrder(1);
  // The view's own hand comes first and the skeleton's hand_r bone second. If both are absent, the
  // thrower is given a null target.
  engine::Object* hand = view->HandTransform();
  if (!hand) {
    engine::Rig* rig = view->Skeleton();
    hand = rig ? rig->Bone("hand_r") : nullptr;
  }
  settings.pathController.IfAlive([hand](CharacterPathController& t) { t.HandConstaintTarget(hand); });
  carrier->Character(view);
  if (auto* events = view->object().Get<BasketBallAnimatorEvents>()) events->Thrower(settings.pathController.get());
}

// Null when there is no view or it has no animator. Callers test for it, so throws are still
// counted without any animation.
engine::Animator* BasketballGame::CharacterAnimator() const {
  characters::CharacterBlueprint* view = characterBlueprint.get();
  return view ? view->Animator() : nullptr;
}

// Ties each outcome to one result: the hoop gives a hit, while a boundary, an unresolved ball or
// the removal of the previous one gives a miss. Settings that are null are skipped, so a court
// needs only the parts it uses.
void BasketballGame::Wire() {
  settings.inputController.IfAlive([this](minigames::InputController& i) { i.OnClick.Add(*this, &BasketballGame::HandleClick); });
  settings.basket.IfAlive([this](Basket& b) {
    b.OnBallHit.Add(*this, [this] {
      HandleThrowDone(true);
      if (soundController && settings.hitClip) soundController->PlaySound(settings.hitClip);
    });
  });
  settings.basketballGameView.IfAlive([this](BasketballGameView& v) {
    v.OnRestart.Add(*this, &BasketballGame::RestartGame);
    v.ExitGame.Add(*this, [this](bool completed) { ExitGame(completed); });
  });
  settings.pathController.IfAlive([this](CharacterPathController& t) {
    t.OnStartRound.Add(*this, &BasketballGame::StartGameplayRound);
    t.DestroyPreviosBall.Add(*this, [this] { HandleThrowDone(false); });
    t.BallUnresolved.Add(*this, [this] { HandleThrowDone(false); });
  });
  settings.zindleFox.IfAlive([this](ZindleFox& f) { f.BallUnresolved.Add(*this, [this] { HandleThrowDone(false); }); });
  settings.catcher.IfAlive([this](Catcher& c) { c.OnBallCatched.Add(*this, &BasketballGame::HandleBallCatched); });
  for (auto& b : settings.boundaries) b.IfAlive([this](Boundary& x) { x.OnCollideGround.Add(*this, [this] { HandleThrowDone(false); }); });
  settings.skipLevel.IfAlive([this](engine::Button& b) {
    // Counts a hit without a throw and opens the next round at once, not waiting for the thrower's
    // event. The order matters, as the round reads the count and the result that HandleThrowDone
    // has just stored.
    b.OnClick.Add(*this, [this] {
      HandleThrowDone(true);
      StartGameplayRound();
    });
  });
}

void BasketballGame::HandleBallCatched(Ball& ball) {
  CharacterPathController* thrower = settings.pathController.get();
  if (!thrower) return;
  thrower->AttachBallToCharacter(&ball);
  if (engine::Animator* a = CharacterAnimator()) a->SetTrigger("catching");
  thrower->AddBall(ball);
}

void BasketballGame::OnDeactivated() {
  settings.inputController.IfAlive([this](minigames::InputController& i) { i.OnClick.RemoveAll(*this); });
}

// Unlike the call in StartGame, this one passes the real last result, so HandleThrowDone must have
// stored it before the thrower asks for a new round.
void BasketballGame::StartGameplayRound() {
  if (IBasketballGameplay* g = gameplayNow()) g->StartRound(countHit, lastBallResult);
}

void BasketballGame::HandleClick() {
  CharacterPathController* thrower = settings.pathController.get();
  // Taps made while the thrower isn't ready end here, before the trigger is set, so no empty throw
  // is played.
  if (!gameplayNow() || !thrower || !thrower->ThrowEnabled()) return;
  if (engine::Animator* a = CharacterAnimator()) a->SetTrigger("throw");
  thrower->ThrowBall(false, 0.5f);
}

// A listener may call the callback at once. EndGame then runs inside this call, before
// HandleThrowDone has moved the bar or added the coins.
void BasketballGame::CountHit(int value) {
  countHit = value;
  onScoreValueChanged(countHit, [this](bool completed) { EndGame(completed); });
}

void BasketballGame::HandleThrowDone(bool result) {
  lastBallResult = result;
  if (result) {
    // A miss leaves this as it is, so the mark stays once a first ball has gone in.
    engine::Prefs::SetInt(kSuccessKey, 1);
    CountHit(countHit + 1);
    settings.progressBar.IfAlive([](minigames::ActivityProgressBar& bar) { bar.MoveToNextItem(); });
    settings.coinFrame.IfAlive([this](minigames::CoinFrame& f) { f.IncreeseCoins(settings.coinPerShot); });
  }
  if (engine::Animator* a = CharacterAnimator()) {
    // A throw trigger still waiting could play after the reaction, so it is cleared before the new
    // one is set.
    a->ResetTrigger("throw");
    a->SetTrigger(result ? "happy" : "sad");
  }
  settings.characterController.IfAlive([result](CharacterController& c) { c.ShowReactionOnThrow(result); });
  ++countThrows;
  // The result is captured now, but the hit count is read when the call fires. If a miss at 3 hits
  // is followed by a hit within two seconds, both calls pass 4. The lambda holds a raw this, which
  // is why the call is given an owner.
  engine::tween::DelayedCall(kVariantDelay, [this, result] {
    if (IBasketballGameplay* g = gameplayNow()) g->Throw(countHit, result);
  }).Owner(object());
}

// The count is cleared first because StartGame passes it to the first round, and the score's
// listeners hear of the 0 as well. The old view goes before StartGame, which asks the spawner for
// another.
void BasketballGame::RestartGame() {
  CountHit(0);
  countThrows = 0;
  characterBlueprint.IfAlive([](characters::CharacterBlueprint& v) { v.object().Destroy(); });
  StartGame(character);
}

// The variant and the backboard stop at once. The balls are cleared and the result filled in half
// a second later, by which time MiniGame::EndGame has already run.
void BasketballGame::EndGame(bool completeGame) {
  if (IBasketballGameplay* g = gameplayNow()) g->Stop();
  settings.backboard.IfAlive([](Backboard& b) { b.StopMove(); });
  engine::tween::DelayedCall(kClearDelay, [this, completeGame] {
    settings.pathController.IfAlive([](CharacterPathController& t) { t.Clear(); });
    settings.basketballGameView.IfAlive([&](BasketballGameView& v) { v.FillResult(countHit, 0, completeGame); });
  }).Owner(object());
  MiniGame::EndGame(completeGame);
}

// The three court parts are taken from the object tree, while the player database that FillResult
// pays into is bound as a single instance.
void BasketballIntaller::InstallBindings(engine::Container& container) {
  MiniGameInstaller::InstallBindings(container);
  container.BindFromTree<PathPresenter>();
  container.BindFromTree<CharacterPathController>();
  container.BindFromTree<BasketballGameView>();
  container.BindSingle<foundation::PlayerDatabase>();
  rewards.InstallBindings(container);
}

}  // namespace basketball
