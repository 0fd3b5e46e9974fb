/*
 * Runs one building from the truck's arrival until its hoses fold. Init gives the trapped friends
 * their looks and listens to the fires; the truck entering the trigger is stopped and the friends
 * become pressable. A friend who has run off leaves the list, and the last one to do so sends the
 * truck to its spraying place, where the hose is aimed at a random fire. The two lists in the
 * settings shrink as play goes on, and the hoses fold when both are empty.
 */
#include "minigames/firestation/fires/extintion_trigger.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "minigames/firestation/fires/fire.h"
#include "minigames/firestation/fires/trapped_character.h"
#include "minigames/firestation/truck/fire_car.h"

namespace firestation {

using foundation::CharactersName;

void ExtintionTrigger::Init(CharactersName who, const std::vector<TrappedLook>& characters) {
  charactersName = who;
  std::vector<std::pair<uint64_t, const TrappedLook*>> keyed;
  // Sorting by a random key shuffles the looks: keys 7, 2, 5 for looks A, B, C give the order B,
  // C, A. The pointers refer into the caller's vector, so they must not outlive this call.
  for (const TrappedLook& look : characters) keyed.emplace_back(engine::Rand().Next() >> 1, &look);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Nobody trapped looks like the friend who plays.
  std::string player(foundation::Name(who));
  std::erase_if(keyed, [&](const auto& k) { return k.second->name.find(player) != std::string::npos; });
  for (auto& f : settings.fires) {
    f.IfAlive([this](Fire& fire) { fire.OnFireExtinguished.Add(*this, [this, &fire] { FireOut(fire); }); });
  }
  // The fires are already subscribed by now, so a building without usable looks can still be put
  // out.
  if (keyed.empty()) return;
  size_t next = 0;
  for (auto& c : settings.notSaveCharacters) {
    const TrappedLook& look = *keyed[next].second;
    c.IfAlive([&](NotSaveCharacterInFire& character) { character.InitCharacter(look.build, look.name); });
    // Looks are reused when there are too few: two looks for three friends are dealt as first,
    // second, first.
    next = (next + 1) % keyed.size();
  }
}

void ExtintionTrigger::FireOut(Fire& fire) {
  engine::log::Info("OnFireExtinguished");
  std::erase_if(settings.fires, [&](const engine::Ref<Fire>& f) { return f.get() == &fire || !f; });
  // Friends still at the windows keep the truck here; the last one down sends it on.
  std::erase_if(settings.notSaveCharacters, [](const engine::Ref<NotSaveCharacterInFire>& c) { return !c; });
  if (!settings.fires.empty() || !settings.notSaveCharacters.empty() || !fireCar) return;
  engine::log::Info("trigger {}", fireCar->name());
  fireCar->FoldHoses();
}

void ExtintionTrigger::OnTriggerEnter(engine::Collider& other) {
  auto* car = other.object().Get<FireCar>();
  if (!car) return;
  fireCar = *car;
  // The first arrival sets the count to 1, so a later entry only refreshes the truck reference and
  // the friends are not subscribed twice.
  if (count == 1) return;
  car->Stop();
  if (settings.notSaveCharacters.size() >= 2 && dynamic_cast<JelvyFireCar*>(car) && !dialogShown) {
    car->ShowDialogView();
    dialogShown = true;
  }
  if (settings.notSaveCharacters.empty()) AimAtAFire();
  std::string down = charactersName == CharactersName::Jelvy ? "JumpDown" : "GetDown";
  for (auto& ref : settings.notSaveCharacters) {
    NotSaveCharacterInFire* c = ref.get();
    if (!c) continue;
    c->Init(*car, down);
    c->SetActive(true);
    c->SaveCharacter.Add(*this, [this, c] { Saved(*c); });
    c->OnPressed.Add(*this, [this, c] { Pressed(*c); });
    // This is asked once, on arrival, so with Jelvy only the friend then at the front has its hint
    // passed on.
    if (CanMoveDown(*c)) c->OnHint.Add(*this, [this](glm::vec3 p) { OnGivingHint(p); });
    c->OnHideHint.Add(*this, [this] { OnHidingHint(); });
  }
  ++count;
}

void ExtintionTrigger::Pressed(NotSaveCharacterInFire& character) {
  OnHidingHint();
  if (!fireCar || fireCar->IsFreezeCar()) return;
  if (CanMoveDown(character)) {
    character.MoveDownByLadder();
    // This flag ends the friend's calls for help; the friend stays in the list until it has run
    // off.
    character.saved = true;
    return;
  }
  // The event carries the place of the friend whose turn it is, not of the one pressed.
  if (NotSaveCharacterInFire* first = settings.notSaveCharacters.front().get()) OnChoosingFailed(first->transform().position());
}

void ExtintionTrigger::Saved(NotSaveCharacterInFire& character) {
  // The friend raises its event before destroying itself, so its reference is still alive here and
  // can be matched by address.
  std::erase_if(settings.notSaveCharacters, [&](const engine::Ref<NotSaveCharacterInFire>& c) { return c.get() == &character || !c; });
  if (settings.notSaveCharacters.empty()) MoveCarToTrigger();
}

bool ExtintionTrigger::CanMoveDown(const NotSaveCharacterInFire& character) const {
  if (charactersName != CharactersName::Jelvy) return true;
  // With A, B, C in the list only A passes; B's turn comes when Saved has removed A.
  return !settings.notSaveCharacters.empty() && settings.notSaveCharacters.front().get() == &character;
}

void ExtintionTrigger::MoveCarToTrigger() {
  if (!fireCar) return;
  // A building at x = 20 with the default offset of 4 stops the truck at x = 16, and the hose is
  // aimed only on arrival.
  fireCar->MoveToX(transform().position().x - settings.xCarOffset, [this] { AimAtAFire(); });
}

void ExtintionTrigger::AimAtAFire() {
  if (!fireCar) return;
  // Dead references must go first, because the pick below is dereferenced without a check.
  std::erase_if(settings.fires, [](const engine::Ref<Fire>& f) { return !f; });
  // With no fire left there is nothing to aim at: the hose folds and the truck drives on.
  if (settings.fires.empty()) {
    fireCar->FoldHoses();
    return;
  }
  Fire& fire = *settings.fires[engine::Rand().Range(0, static_cast<int>(settings.fires.size()))];
  fireCar->ActiveHose(&fire.transform());
}

void ExtintionTrigger::FreezeCharacters() {
  // The friends stay in the list and only stop reacting to presses.
  for (auto& c : settings.notSaveCharacters) c.IfAlive([](NotSaveCharacterInFire& character) { character.SetActive(false); });
}

}  // namespace firestation
