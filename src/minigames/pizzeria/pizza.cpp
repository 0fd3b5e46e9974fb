/*
 * Carries one visit through the kitchen's stage machine. StartGame puts the friend at the counter,
 * hands its view and its Client to Cooking and enters AcceptanceOrder; when the coins are paid,
 * NextStep moves on to FormCreator. After that this controller listens to the machine's EndState
 * event and steps in again when CutPizza ends, to choose between the tasting table and
 * ResultScene. Construct has to come before Init, which subscribes through the stored references.
 * The sound calls are static and go through one shared table, so stages can play sounds without
 * holding a Pizza.
 */
#include "minigames/pizzeria/pizza.h"

#include "characters/views/blueprint_spawner.h"
#include "characters/views/character_blueprint.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/render/drawable.h"
#include "engine/render/sorting_group.h"
#include "foundation/audio/audio_service.h"
#include "foundation/audio/sound_repositroy.h"
#include "foundation/services/ads_banner.h"
#include "foundation/services/ads_service.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"
#include "minigames/pizzeria/cooking.h"
#include "minigames/pizzeria/order/acceptance_order.h"
#include "minigames/pizzeria/order/client.h"
#include "minigames/pizzeria/cutting/cut_pizza.h"
#include "minigames/pizzeria/result/result_scene.h"
#include "minigames/pizzeria/shape/form_creator.h"

namespace pizzeria {

// For a drag the hand starts at the target and slides to `world`; for the other types the target
// itself is passed on with the converted point.
void HintAt(minigames::Helper& hand, engine::Object& target, int helperType, glm::vec3 world, const std::string& hintId,
            bool helperAnimation, bool noHintLimit) {
  using Type = minigames::Helper::HelperType;
  auto type = static_cast<Type>(helperType);
  glm::vec3 at = minigames::ScreenPointOf(world);
  if (type == Type::DragNDrop) {
    // The drag overload below is not given noHintLimit, so the limit is checked here. With
    // maxHintTimes at 3, a stored count of 3 returns at once and 2 still shows the hand; a hint
    // with no stored count reads as -1.
    if (!noHintLimit && engine::Prefs::GetInt(minigames::Helper::KeyFor(hintId), -1) >= hand.maxHintTimes) return;
    hand.SetHint(minigames::ScreenPointOf(target.transform().position()), at, hintId, minigames::Helper::LoopType::Restart);
    return;
  }
  hand.SetHint(target, type, at, hintId, helperAnimation, noHintLimit);
}

void LogFlow(foundation::CharactersName character, std::string_view step) {
  foundation::AnalyticsLogger::LogEvent(kFlows, foundation::Name(character), step);
}

// The sound table is a static member, so the Pizza constructed last decides which table the static
// sound calls use.
void Pizza::Construct(Cooking& c, PizzaConfig& config, characters::BlueprintSpawner& spawner, foundation::SoundRepositroy& sounds) {
  cooking = c;
  pizzaConfig = config;
  blueprintSpawner = spawner;
  soundRepositroy = sounds;
}

// Each source may be absent and is then skipped. Leaving through the game view counts as not
// completed, while the result popup passes on its own verdict.
void Pizza::Init() {
  MiniGame::Init();
  if (auto* c = cooking.get()) c->EndState.Add(*this, [this](minigames::State* s) { EndState(s); });
  if (auto* g = parts.gameView.get()) g->ExitGame.Add(*this, [this] { ExitGame(false); });
  if (auto* r = parts.resultView.get()) r->ResultGame.Add(*this, [this](bool completed) { ExitGame(completed); });
}

void Pizza::StartGame(foundation::CharactersName character) {
  MiniGame::StartGame(character);
  engine::Object* spawn = parts.spawnPoint.get();
  glm::vec3 at = spawn ? spawn->transform().position() : glm::vec3(0.0f);
  characters::CharacterBlueprint* made =
      blueprintSpawner ? blueprintSpawner->SetCharacter(gameName, character, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) : nullptr;
  if (!made) {
    engine::log::Info("the pizzeria has no customer view for {}", foundation::Name(character));
    // Without a view the machine never enters its first stage, and no payment is listened for.
    return;
  }
  view = *made;
  if (spawn) made->transform().SetLocalScale(spawn->transform().localScale());
  SetViewOrder(*made, parts.startingOrder);
  Client* found = made->Get<Client>();
  if (!found) {
    engine::log::Info("the customer view of {} has no customer", foundation::Name(character));
    return;
  }
  customer = *found;
  found->scaleCoinsTo = glm::vec3(10.0f);
  found->SetPointer(parts.pointer.get());
  // Noted before the first stage starts, because ResultScene reads it later to tell whether Tibbet
  // is playing.
  if (auto* config = pizzaConfig.get()) config->character = character;
  if (parts.coinFrame) found->Initialize(*parts.coinFrame, parts.cloud.get());
  found->SetCloud(parts.cloudObject.get());
  if (auto* c = cooking.get()) c->Initialize(*made, *found);
  if (auto* bar = parts.progressBar.get()) {
    // Hidden while the order is taken; the payment handler at the end of this method shows it.
    bar->object().SetActive(false);
    bar->GenerateStages(character, gameName, 2147483647);
  }
  if (auto* cloud = parts.cloud.get()) cloud->object().SetParent(&found->object(), true);
  if (auto* cloud = parts.cloudObject.get()) cloud->SetParent(&found->object(), true);
  // The machine already has its view and customer from Initialize above, so the first stage starts
  // with both in place.
  if (auto* c = cooking.get()) c->SwitchState<AcceptanceOrder>(std::any{});
  if (auto* order = parts.acceptanceOrder.get()) order->SetActive(true);
  // Subscribed as a member pointer so that EndState can name exactly this handler in Remove.
  found->OnCompleteCoins.Add(*this, &Pizza::NextStep);
  found->OnCompleteCoins.Add(*this, [this] {
    if (auto* bar = parts.progressBar.get()) bar->object().SetActive(true);
  });
}

void Pizza::NextStep() {
  if (auto* order = parts.acceptanceOrder.get()) order->SetActive(false);
  // The advert strip shows only while the order is taken; its place going hides it.
  if (auto* banner = parts.adsBanner.get()) {
    banner->object().SetActive(false);
  } else if (adsService) {
    adsService->HideBanner();
  }
  if (auto* c = cooking.get()) c->SwitchState<FormCreator>(std::any{});
}

// Called for whichever stage ends. Dropping NextStep here keeps later payments from sending the
// game back to FormCreator.
void Pizza::EndState(minigames::State* state) {
  if (dynamic_cast<CutPizza*>(state)) ChooseGameplay(pizzaConfig ? pizzaConfig->character : charactersName);
  if (auto* c = customer.get()) c->OnCompleteCoins.Remove(*this, &Pizza::NextStep);
}

void Pizza::ChooseGameplay(foundation::CharactersName character) {
  engine::log::Info("the pizza goes to the table for {}", foundation::Name(character));
  Cooking* c = cooking.get();
  if (!c) return;
  if (auto* table = parts.tasting.get()) {
    c->SwitchTo(*table, std::any{});
  } else {
    c->SwitchState<ResultScene>(std::any{});
  }
}

// Moves the bar first, so the tasting is already counted when the goodbye begins.
void Pizza::EndTasting() {
  OnStageFinished();
  if (auto* c = cooking.get()) c->SwitchState<ResultScene>(std::any{});
}

void Pizza::OnStageFinished() {
  if (auto* bar = parts.progressBar.get()) bar->MoveToNextItem();
}

// Returns an empty clip when no table is set.
engine::ClipRef Pizza::PlaySound(const std::string& soundName, float delay, bool looping) {
  if (auto* table = soundRepositroy.get()) return table->PlaySound(soundName, delay, looping);
  return {};
}

void Pizza::PlayMusic(const std::string& soundName) {
  if (auto* table = soundRepositroy.get()) table->PlayMusic(soundName);
}

void Pizza::StopSound(const std::string& soundName) {
  if (auto* table = soundRepositroy.get()) table->StopSound(soundName);
}

void Pizza::OnActivated() {
  // The scene's own music needs both the service and a clip; if either is absent, the table's
  // "shop" music plays.
  if (soundController && parts.bgMusic) {
    soundController->PlayMusic(parts.bgMusic);
  } else {
    PlayMusic("shop");
  }
}

void Pizza::OnDeactivated() {
  if (soundController) soundController->StopMusic();
}

void Pizza::OnDestroyed() {
  // The banner is the order stage's to hide; the controller only lets go of what it heard.
  if (auto* c = cooking.get()) c->EndState.RemoveAll(*this);
  // The static reference outlives this object; once cleared, the sound calls do nothing.
  soundRepositroy = nullptr;
}

// The view may have a renderer, a sorting group or both, and whichever exists gets the order.
void SetViewOrder(characters::CharacterBlueprint& view, int order) {
  if (auto* r = view.Renderer()) r->SetSortingOrder(order);
  if (auto* g = view.Get<engine::SortingGroup>()) g->SetSortingOrder(order);
}

}  // namespace pizzeria
