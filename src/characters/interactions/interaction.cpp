/*
 * Carries one friend through a go on a thing: claimed, started, counted in seconds, then finished
 * or cancelled. Claim records the friend, AttemptToStartInteraction sets the starting second, and
 * StartInteraction pauses the friend's needs, saves the go if asked and starts the counting
 * routine. Finish and cancel both stop the count, put the friend back under its old parent and
 * raise OnCharacterExit, whose handler applies the completed fraction to the needs and lets them
 * fall again. For saved things, LoadState repeats the claim and start from the record once the
 * friends have spawned.
 */
#include "characters/interactions/interaction.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/random_extensions.h"
#include "foundation/services/analytics_logger.h"

namespace town {

using foundation::AnalyticsLogger;
using foundation::CharactersName;
using foundation::CharacterNeedType;
using foundation::ProductType;

namespace {

constexpr const char* kAnalyticsEvent = "interactions";
// A friend coming home from a long go brings a pocketful of coins, and now and then a spin.
constexpr int kRewardCoinsMin = 100;
constexpr int kRewardCoinsMax = 999;
constexpr int kRewardSpinsBelow = 3;
constexpr float kSpinChance = 0.2f;
constexpr float kCoinChance = 0.75f;

foundation::BuildingName PlaceOf(const engine::Scene& scene) {
  return scene.name() == foundation::Name(foundation::BuildingName::ApartmentScene) ? foundation::BuildingName::ApartmentScene
                                                                                   : foundation::BuildingName::TownScene;
}

}  // namespace

void Interaction::Construct(foundation::SaveSystem& save, foundation::PrizesInfo& prizes, foundation::AdsService& ads,
                            characters::CharactersNeedsController& needs) {
  saveSystem = save;
  prizesInfo = prizes;
  adsService = ads;
  charactersNeedsController = needs;
}

characters::InteractionAvailabilitySign* Interaction::availabilitySign() const { return settings.availabilitySign.get(); }
characters::CharacterNeedsAffector* Interaction::needsAffector() const { return settings.needsAffector.get(); }

void Interaction::OnCreated() {
  status = Status::Inactive;
  HideBar();
  if (!settings.characterCreator) settings.characterCreator = scene().FindObjectOfType<characters::CharacterCreator>(true);
  // A saved go needs its friend on the scene, so loading waits for the spawn event; things that do
  // not save skip it.
  if (settings.saveProgress && settings.characterCreator) {
    settings.characterCreator->OnCharactersSpawned.Add(*this, [this](const characters::KidsOnScene& kids) { LoadState(kids); });
  }
  OnCharacterExit.Add(*this, [this](CharactersName name, float fraction) { CharacterExited(name, fraction); });
}

// Runs for finish and cancel alike. It needs initiator_ or character_ still set to find the view
// and controller, so raise OnCharacterExit before clearing them.
void Interaction::CharacterExited(CharactersName name, float fraction) {
  engine::log::Info("{} exited {} with completion precantage = {}", foundation::Name(name), settings.interactionName, fraction);
  if (auto* affector = settings.needsAffector.get()) affector->ChangeValues(name, fraction);
  if (auto* needs = charactersNeedsController.get()) needs->PauseCharacterTimeDecrease(name, false);
  auto* creator = settings.characterCreator.get();
  auto* view = CharacterView() ? CharacterView() : InitiatorView();
  if (creator && view && (character_ || InitiatorController())) creator->SetTask(*view, true);
}

void Interaction::OnActivated() {
  // A thing taken out of play (a car parked at the end of the road) stops its count; it goes on
  // when the thing comes back, so its friend is not held for ever.
  if (counting && !counter.running()) StartCounter(false);
}

void Interaction::OnDestroyed() {
  // Leaving the place in the middle of a go that is not kept: the friend's needs go on.
  if (status == Status::InProgress && !settings.saveProgress) {
    if (auto* needs = charactersNeedsController.get(); needs && CharacterName() != CharactersName::None) {
      needs->PauseCharacterTimeDecrease(CharacterName(), false);
    }
  }
}

void Interaction::PointerClicked(engine::PointerEventData&) {
  engine::log::Info("Interaction Clicked: {}", settings.interactionName);
  AnalyticsLogger::LogEvent(kAnalyticsEvent, "clicked", settings.interactionName);
}

bool Interaction::Initiate(engine::Object&) { return false; }

void Interaction::Claim(engine::Object& by) {
  initiator_ = by;
  character_ = by.Get<characters::StreetCharacterController>();
  status = Status::Initiated;
}

void Interaction::AttemptToStartInteraction(bool resume) {
  if (status == Status::InProgress) {
    engine::log::Error("Can not start an in progress Interaction");
    return;
  }
  // A resumed go keeps the currentSeconds that LoadState worked out from the saved start time.
  if (!resume) PrepareCounter();
  StartInteraction(resume);
}

void Interaction::PrepareCounter() {
  auto* affector = settings.needsAffector.get();
  if (!affector || affector->NeedToFill() == CharacterNeedType::Joy || !charactersNeedsController) {
    currentSeconds = 0;
    return;
  }
  CharactersName name = CharacterName();
  auto values = charactersNeedsController->GetCharacterNeedsValues(name);
  // The part already satisfied counts as elapsed: with 60 seconds and a need at 0.25, counting
  // starts at 15 and 45 remain. A need that is not listed starts at 0.
  const float* value = values.Find(affector->NeedToFill());
  // A fuller need leaves fewer seconds to run.
  currentSeconds = static_cast<int>(static_cast<float>(settings.interactionTimeInSec) * (value ? *value : 0.0f));
}

void Interaction::StartInteraction(bool resume) {
  status = Status::InProgress;
  character_ = InitiatorController();
  if (character_) character_->HideBubble();
  CharactersName name = CharacterName();
  if (charactersNeedsController && character_ && CharacterView()) charactersNeedsController->PauseCharacterTimeDecrease(name, true);
  // Resuming must not write a new entry, since the saved start time is what measures the go.
  if (settings.saveProgress && !resume) SaveState(name);
  AnalyticsLogger::LogEvent(kAnalyticsEvent, "started", fmt::format("{},{}", foundation::Name(name), settings.interactionName));
  if (settings.interactionTimeInSec > 0) StartCounter(true);
  if (auto* creator = settings.characterCreator.get()) creator->HideInteractionAvailabilitySigns();
}

void Interaction::SaveState(CharactersName name) {
  if (!saveSystem) return;
  saveSystem->interactionData.AddActiveInteraction(name, settings.interactionName, PlaceOf(scene()));
  saveSystem->SaveInteractionData();
}

// The counting flag stays true while the routine is held by deactivation, which is how OnActivated
// tells an interrupted count from one that ended.
void Interaction::StartCounter(bool fromStart) {
  counting = true;
  counter = StartRoutine(CountSeconds(fromStart));
}

// Adds one second per tick up to the full time, waits kTimeoutDelay, then calls
// InteractionTimeout. If currentSeconds already reaches the limit, as after a long absence, the
// loop is skipped and only the delay runs. The fromStart flag empties the bar's fill but does not
// reset the seconds.
engine::Routine Interaction::CountSeconds(bool fromStart) {
  if (fromStart) {
    if (auto* fill = settings.progressBarFillImage.get()) fill->SetFillAmount(0.0f);
  }
  UpdateBar();
  while (currentSeconds < settings.interactionTimeInSec) {
    co_await engine::Seconds(1.0f);
    ++currentSeconds;
    UpdateBar();
  }
  co_await engine::Seconds(kTimeoutDelay);
  // Cleared before the timeout call, so reactivating the thing later does not start the count
  // again.
  counting = false;
  InteractionTimeout();
}

void Interaction::StopCounter() {
  // Without this, OnActivated would take the stopped routine for a held one and restart it.
  counting = false;
  if (counter) StopRoutine(counter);
  counter = {};
}

// Shows the bar only during a running go and glides its fill to the elapsed share: 15 of 60
// seconds gives 0.25. The glide lasts at most 0.6 seconds, so it ends before the next one-second
// tick.
void Interaction::UpdateBar() {
  auto* fill = settings.progressBarFillImage.get();
  if (!fill) return;
  engine::Object* bar = fill->object().parent();
  if (status != Status::InProgress) {
    if (bar) bar->SetActive(false);
    return;
  }
  if (bar) bar->SetActive(true);
  engine::tween::Cancel(barTween);
  float target = settings.interactionTimeInSec > 0
                     ? std::clamp(static_cast<float>(currentSeconds) / static_cast<float>(settings.interactionTimeInSec), 0.0f, 1.0f)
                     : 0.0f;
  engine::Ref<engine::Image> image(*fill);
  barTween = engine::tween::Value<float>(fill->fillAmount(), target, engine::Rand().Range(kBarTweenMin, kBarTweenMax),
                                         [image](float v) { image.IfAlive([v](engine::Image& i) { i.SetFillAmount(v); }); })
                 .id();
}

void Interaction::HideBar() {
  auto* fill = settings.progressBarFillImage.get();
  if (!fill) return;
  engine::tween::Cancel(barTween);
  if (engine::Object* bar = fill->object().parent()) bar->SetActive(false);
}

// Only refreshes the bar; the go stays in progress until something calls FinishInteraction or
// CancelInteraction.
void Interaction::InteractionTimeout() { UpdateBar(); }

void Interaction::FinishInteractionWithAd() { InteractionTimeout(); }

void Interaction::ShowRewardedAd() {
  AnalyticsLogger::LogEvent(kAnalyticsEvent, "ad_clicked", settings.interactionName);
  // The video ends later, when the thing may be gone, so the callback holds a reference and checks
  // it.
  if (adsService) adsService->ShowRewardedAd([self = engine::Ref<Interaction>(*this)] {
    self.IfAlive([](Interaction& i) { i.FinishInteractionWithAd(); });
  });
}

void Interaction::FinishInteraction() {
  // A late video reward or a stale timeout must not end an idle thing and pay for it again.
  if (status != Status::InProgress) return;
  // Set before any callback runs, so a nested call to FinishInteraction returns at the check
  // above.
  status = Status::Inactive;
  CharactersName name = CharacterName();
  if (auto* view = CharacterView()) view->SetAvailable(true);
  RestoreInitiatorParent();
  if (onComplete) {
    // Running a copy lets the callback replace onComplete without destroying the function being
    // executed.
    auto done = onComplete;
    done();
  }
  AnalyticsLogger::LogEvent(kAnalyticsEvent, "finished", fmt::format("{},{}", foundation::Name(name), settings.interactionName));
  StopCounter();
  OnCharacterExit(name, 1.0f);
  auto* controller = character_.get();
  initiator_ = nullptr;
  HideBar();
  if (settings.saveProgress) {
    DeletePreviousState();
    std::vector<foundation::PrizeModel> prizes = RewardCharacter(name);
    if (controller) controller->ShowRewardBubble(prizes);
  }
}

void Interaction::CancelInteraction() {
  engine::log::Info("Canceling task");
  // Remembered before status is overwritten; a friend that was only claimed leaves with fraction
  // 0.
  bool started = status == Status::InProgress;
  status = Status::Inactive;
  if (!initiator_) return;
  if (auto* view = InitiatorView()) view->SetAvailable(true);
  StopCounter();
  RestoreInitiatorParent();
  HideBar();
  if (auto* controller = InitiatorController()) controller->ShowBubble();

  int elapsed = currentSeconds;
  if (settings.saveProgress && saveSystem) {
    if (auto* entry = saveSystem->interactionData.GetActiveInteraction(settings.interactionName)) {
      // Saved goes are measured by the clock from their saved start, which includes time the game
      // was closed. The record must be read before DeletePreviousState removes it.
      elapsed = static_cast<int>(engine::Time::Now().SecondsSince(entry->interactionStartTime));
    }
    DeletePreviousState();
  }
  // Only a go that ran for a timed thing counts: a friend dragged across a thing fills nothing.
  float fraction = 0.0f;
  // Leaving a 120-second thing after 30 seconds gives 0.25; anything later than 120 is held at 1.
  if (started && settings.interactionTimeInSec > 0) {
    fraction = std::clamp(static_cast<float>(elapsed) / static_cast<float>(settings.interactionTimeInSec), 0.0f, 1.0f);
  }
  OnCharacterExit(CharacterName(), fraction);
}

void Interaction::DeletePreviousState() {
  if (!saveSystem) return;
  saveSystem->interactionData.RemoveActiveInteraction(settings.interactionName);
  saveSystem->SaveInteractionData();
}

// Judges a friend by its current state and the one need this thing fills. With no affector or
// needs controller everyone is admitted, and a need missing from the values counts as 0.
bool Interaction::CanInitiateWithCharacter(CharactersName name) const {
  auto* affector = settings.needsAffector.get();
  if (!affector || !charactersNeedsController) return true;
  auto& needs = *charactersNeedsController;
  CharacterNeedType need = affector->NeedToFill();
  float max = needs.CharacterMaximumAllowedValueForState(name, need);
  auto values = needs.GetCharacterNeedsValues(name);
  const float* found = values.Find(need);
  float value = found ? *found : 0.0f;
  switch (needs.GetCurrentCharacterState(name)) {
    case characters::CharacterState::InInteraction:
      // An occupied friend passes only while this thing has an entry in the saved record, as it
      // does during LoadState.
      return saveSystem && saveSystem->interactionData.GetActiveInteraction(settings.interactionName) != nullptr;
    case characters::CharacterState::Free:
      return value < max || need == CharacterNeedType::Joy;
    case characters::CharacterState::RequiringSomethingUrgent:
      // With the flag off, an urgent friend gets in without any check of its level.
      if (!settings.preventInNeedCharacters) return true;
      return value < max && needs.GetCurrentRequiredNeed(name) == need;
  }
  return false;
}

engine::Transform& Interaction::StartingPosition() const {
  if (auto* alternate = settings.alternateStartingPosition.get()) return alternate->transform();
  return transform();
}

// Moves the friend under the thing at local zero, remembering its old parent and scale. Follow it
// with RestoreInitiatorParent before calling it again, or the temporary parent would be remembered
// as the original one.
void Interaction::SetInitiatorParent(engine::Object& parent, bool worldPositionStays) {
  engine::Object* who = initiator_.get();
  if (!who) return;
  characterOrigParent = who->parent();
  // A separate flag is needed because a null parent is a valid thing to restore to.
  hasOrigParent = true;
  originalInititorScale = who->transform().localScale();
  who->SetParent(&parent, worldPositionStays);
  who->transform().SetLocalPosition(glm::vec3(0.0f));
  if (settings.flipCharacter) {
    glm::vec3 s = who->transform().localScale();
    who->transform().SetLocalScale({-s.x, s.y, s.z});
  }
}

void Interaction::RestoreInitiatorParent() {
  engine::Object* who = initiator_.get();
  if (!hasOrigParent || !who) return;
  who->SetParent(characterOrigParent.get(), true);
  who->transform().SetLocalEuler(glm::vec3(0.0f));
  // Set after reparenting, since keeping the world transform can rewrite the local scale; this
  // also undoes the flip.
  who->transform().SetLocalScale(originalInititorScale);
  if (auto* end = settings.endPosition.get()) who->transform().SetPosition(end->transform().position());
  characterOrigParent = nullptr;
  hasOrigParent = false;
}

// Pulsing the same object again restarts from the recorded size, so two pulses give 1.05 times
// that size, not 1.05 * 1.05. Moving to another object first restores the old one.
void Interaction::Pulse(engine::Transform& target) {
  engine::tween::Cancel(scaleTweenId);
  if (pulsed.get() != &target.object()) {
    if (auto* old = pulsed.get()) old->transform().SetLocalScale(origScale);
    pulsed = target.object();
    origScale = target.localScale();
  } else {
    target.SetLocalScale(origScale);
  }
  scaleTweenId = engine::tween::ScaleTo(target, origScale * kPulseScale, kPulseSeconds).Ease(engine::Ease::OutBack).id();
}

void Interaction::ScaleBack() {
  engine::tween::Cancel(scaleTweenId);
  scaleTweenId = 0;
  if (auto* target = pulsed.get()) target->transform().SetLocalScale(origScale);
  pulsed = nullptr;
}

// Draws at most one spin and one coin prize, and stores their ids for the friend when there is a
// save system. When both lists have entries, a spin comes 20% of the time, and 75% of those bring
// coins too: 15% both, 5% spin alone, 80% coins alone. The result can be empty only when no coin
// prize qualifies.
std::vector<foundation::PrizeModel> Interaction::RewardCharacter(CharactersName name) {
  std::vector<foundation::PrizeModel> coins, spins, prizes;
  if (prizesInfo) {
    bool spinner = saveSystem && saveSystem->IsSpinnerOpen();
    for (const auto& prize : prizesInfo->prizesData) {
      if (prize.productType == ProductType::Coins && prize.amount >= kRewardCoinsMin && prize.amount <= kRewardCoinsMax) {
        coins.push_back(prize);
      }
      if (spinner && prize.productType == ProductType::Spin && prize.amount < kRewardSpinsBelow) spins.push_back(prize);
    }
  }
  auto& random = engine::Rand();
  bool spin = false;
  if (random.Value() < kSpinChance && !spins.empty()) {
    prizes.push_back(foundation::RandomExtensions::Random(spins, random));
    spin = true;
  }
  float second = random.Value();
  if ((second < kCoinChance || !spin) && !coins.empty()) prizes.push_back(foundation::RandomExtensions::Random(coins, random));
  std::vector<std::string> ids;
  for (const auto& prize : prizes) {
    engine::log::Info("Character {} Has been Rewarded with {} from ineraction {}", foundation::Name(name), prize.id,
                      settings.interactionName);
    ids.push_back(prize.id);
  }
  if (saveSystem && !ids.empty()) saveSystem->AddPrizesToCharacter(name, ids);
  return prizes;
}

// Puts the saved friend back on this thing and resumes the go. The seconds are counted from the
// saved start, so 300 seconds away from a 120-second thing means the count is already over and
// just the timeout delay runs. Without a record, a matching friend on the scene or a successful
// Initiate, it stops early.
void Interaction::LoadState(const std::vector<engine::Ref<characters::CharacterBlueprint>>& charactersOnScene) {
  auto* entry = saveSystem ? saveSystem->interactionData.GetActiveInteraction(settings.interactionName) : nullptr;
  if (!entry) {
    engine::log::Info("No Saved interaction for {}", settings.interactionName);
    return;
  }
  CharactersName who = entry->initiatorName;
  currentSeconds = static_cast<int>(engine::Time::Now().SecondsSince(entry->interactionStartTime));
  characters::CharacterBlueprint* view = nullptr;
  for (const auto& kid : charactersOnScene) {
    if (kid && kid->CharacterName() == who) view = kid.get();
  }
  characters::StreetCharacterController* controller =
      view ? view->object().GetInParent<characters::StreetCharacterController>() : nullptr;
  if (!controller) {
    engine::log::Error("Character could not be found to put inside the interaction\nCharacter Name = {}, Interaction Name = {}",
                       foundation::Name(who), settings.interactionName);
    return;
  }
  if (!Initiate(controller->object())) {
    engine::log::Error("Could not Initiate interaction\nCharacter Name = {}, Interaction Name = {}", foundation::Name(who),
                       settings.interactionName);
    return;
  }
  engine::tween::CancelAll(controller->object());
  controller->SetActiveInteraction(this);
  SetOnComplete([c = engine::Ref<characters::StreetCharacterController>(*controller)] {
    c.IfAlive([](characters::StreetCharacterController& s) { s.FinishInteraction(); });
  });
  view->SetAvailable(false);
  for (const char* parameter : {"walking", "jumping", "Walking"}) view->SetAnimatorParameter(parameter, false);
  AttemptToStartInteraction(true);
}

CharactersName Interaction::CharacterName() const {
  if (auto* view = CharacterView()) return view->CharacterName();
  if (auto* view = InitiatorView()) return view->CharacterName();
  return CharactersName::None;
}

characters::CharacterBlueprint* Interaction::CharacterView() const {
  if (auto* c = character_.get()) {
    if (auto* view = c->characterBlueprint.get()) return view;
  }
  return nullptr;
}

// The controller's own blueprint wins; the child search serves an initiator that has no controller
// or whose controller has no view.
characters::CharacterBlueprint* Interaction::InitiatorView() const {
  if (auto* c = InitiatorController()) {
    if (auto* view = c->characterBlueprint.get()) return view;
  }
  if (auto* who = initiator_.get()) return who->GetInChildren<characters::CharacterBlueprint>(true);
  return nullptr;
}

characters::StreetCharacterController* Interaction::InitiatorController() const {
  if (auto* who = initiator_.get()) return who->Get<characters::StreetCharacterController>();
  return nullptr;
}

}  // namespace town
