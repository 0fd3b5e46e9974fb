/*
 * Sets up the character's view and its farmer, gives the field stages what they need, and ties the
 * stages and the henhouse to coins, progress, achievements and the result view. Init prepares the
 * stages and the exit handlers; StartGame then splits by character, with Grizzet going to the
 * henhouse and the others to the field, which begins with the clean-up. Stages find their way back
 * to the farm through game(), and SwitchStateOfType makes one of them current in _state.
 */
#include "minigames/farm/farm.h"

#include "minigames/farm/farm_installer.h"

#include "characters/views/blueprint_spawner.h"
#include "characters/views/character_blueprint.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_service.h"
#include "foundation/audio/sound_repositroy.h"
#include "foundation/save/save_system.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/farm/farmer.h"
#include "minigames/farm/field/clean_up.h"
#include "minigames/farm/field/growing.h"
#include "minigames/farm/field/plants.h"
#include "minigames/farm/field/tractor.h"
#include "minigames/farm/henhouse/chickens.h"
#include "minigames/framework/achievements/achievements_controller.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/exit_popup.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"

namespace farm {

using foundation::CharactersName;

namespace {

// Every finished stage pays these, the watering more as it is the longest.
constexpr int kStageCoins = 50;
constexpr int kWateringCoins = 100;
// The field lines lie a little above the strips' drawn lines, where the farmer's feet stand.
constexpr float kFieldLineLift = 0.2f;
// All the stages the bar's data lists for the friend.
constexpr int kEveryStage = 2147483647;

}  // namespace

void LogFlow(CharactersName character, std::string_view step) {
  foundation::AnalyticsLogger::LogEvent(kFlows, foundation::Name(character), step);
}

// --- The stage base ----------------------------------------------------------------------------

void FarmState::StartState(std::any) {
  SetButtonImage(button.offState);
  HandleStateButtonPressed();
}

// The base handling of a press only takes the pointing hand away. StartState calls it too, so a
// stage begins without the hand.
void FarmState::HandleStateButtonPressed() { SetPointer(false); }

// Hides the stage's button and not the stage itself, which SwitchStateOfType can still start.
void FarmState::Hide() {
  if (auto* b = button.buttonState.get()) b->object().SetActive(false);
}

// An empty name keeps the present picture, so a stage with no offState leaves its button as it is.
void FarmState::SetButtonImage(const std::string& sprite) {
  if (auto* b = button.buttonState.get(); b && !sprite.empty()) b->SetSprite(sprite);
}

void FarmState::SetPointer(bool shown) {
  if (auto* hand = button.poiningAnimation.get()) hand->SetActive(shown);
}

// Null when no farmer is set or it is of another type, so callers have to check.
Farmer* FarmState::worker() const { return dynamic_cast<Farmer*>(farmer.get()); }

Farm* FarmState::game() const { return dynamic_cast<Farm*>(_stateSwitcher); }

// --- The controller ----------------------------------------------------------------------------

void Farm::Construct(minigames::CoinFrame& frame, characters::BlueprintSpawner& spawner, foundation::SoundRepositroy& sounds) {
  coinFrame = frame;
  blueprintSpawner = spawner;
  soundRepositroy = sounds;
}

// Init and StartGame both call this, and the first view made is kept even if the second call names
// another character. The result tells whether a view exists, not whether this call made it. No
// view is made here for Grizzet.
bool Farm::SpawnFarmer(CharactersName character) {
  if (blueprint || character == CharactersName::Grizzet || !blueprintSpawner) return blueprint.get() != nullptr;
  engine::Object* spawn = parts.spawnPoint.get();
  glm::vec3 at = spawn ? spawn->transform().position() : glm::vec3(0.0f);
  // The quaternion takes w first, so this one means no rotation.
  if (characters::CharacterBlueprint* made = blueprintSpawner->SetCharacter(gameName, character, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
    blueprint = *made;
  }
  return blueprint.get() != nullptr;
}

void Farm::Init() {
  // No character has been passed in yet, so the view is made for the one in the save.
  SpawnFarmer(saveSystem->userData.gameData.gameCharacter);
  if (characters::CharacterBlueprint* view = blueprint.get()) {
    if (auto* outside = parts.FarmOutside.get()) view->object().SetParent(outside, true);
    if (!farmer) {
      if (auto* found = view->Get<Farmer>()) farmer = *found;
    }
    for (auto& stage : parts._states) {
      if (FarmState* s = stage.get(); s && farmer) s->Init(*this, *view, *farmer);
    }
  } else {
    // Without a view, as when the save names Grizzet, the stages are given the game alone.
    for (auto& stage : parts._states) {
      if (FarmState* s = stage.get()) s->Init(*this);
    }
  }
  minigames::MiniGame::Init();
  // The result view says whether the game was completed, while leaving through the exit popup
  // counts as not completed.
  if (auto* result = parts.resultView.get()) result->ResultGame.Add(*this, [this](bool completed) { ExitGame(completed); });
  if (auto* popup = parts.exitPopup.get()) popup->ExitGame.Add(*this, [this] { ExitGame(false); });
  if (auto* chickens = parts.chickenGameplay.get()) {
    chickens->OnLoseGame.Add(*this, [this] {
      if (auto* result = parts.resultView.get()) result->Show(0, false);
    });
    chickens->OnCompleteGame.Add(*this, [this] { OnCompleteHandler(); });
  }
}

void Farm::AddCoins(int amount) {
  if (auto* frame = coinFrame.get()) frame->IncreeseCoins(amount);
}

void Farm::StartGame(CharactersName character) {
  minigames::MiniGame::StartGame(character);
  _character = character;
  for (auto& stage : parts._states) {
    FarmState* s = stage.get();
    if (!s) continue;
    s->SetCharacter(character);
    // The end of collecting both pays its coins and completes the game; the other stages only pay
    // at this point.
    if (dynamic_cast<CollectPlants*>(s)) {
      s->OnEndState.Add(*this, [this] {
        AddCoins(kStageCoins);
        OnCompleteHandler();
      });
    } else if (dynamic_cast<Watering*>(s)) {
      s->OnEndState.Add(*this, [this] { AddCoins(kWateringCoins); });
    } else {
      s->OnEndState.Add(*this, [this] { AddCoins(kStageCoins); });
    }
  }
  if (auto* bar = parts.progressBar.get()) bar->object().SetActive(true);
  minigames::Helper* hint = parts.pointerHelper.get();
  if (character == CharactersName::Grizzet) {
    if (hint) {
      hint->transform().SetLocalScale(0.7f);
      hint->SetTime(1.8f);
    }
    ChickenGameplay* chickens = parts.chickenGameplay.get();
    if (chickens) {
      chickens->SetFarm(*this);
      chickens->StartAction(character);
    }
    if (auto* outside = parts.FarmOutside.get()) outside->SetActive(false);
    minigames::AchievementsController* banner = parts.achievementsController.get();
    // The target is read from the banner, so the banner has to be set up first. Without one the
    // target is 0, which gives a single stage.
    if (banner && !banner->initilized()) banner->Init();
    int target = banner ? banner->target() : 0;
    // Targets of 12, 10, 7 and 6 give 3, 2, 2 and 1 stages. The bar and the henhouse receive the
    // same count, so they stay in step.
    int stages = target > 10 ? 3 : (target >= 7 ? 2 : 1);
    if (auto* bar = parts.progressBar.get()) bar->GenerateStages(character, gameName, stages);
    if (chickens) chickens->SetTarget(target, stages);
    return;
  }
  if (hint) {
    hint->transform().SetLocalScale(0.5f);
    hint->SetTime(1.5f);
  }
  if (auto* outside = parts.FarmOutside.get()) outside->SetActive(true);
  if (auto* bar = parts.progressBar.get()) bar->GenerateStages(character, gameName, kEveryStage);
  // Succeeds at once if Init already made the view. On failure the method ends before the first
  // stage starts.
  if (!SpawnFarmer(character)) {
    engine::log::Info("the farm has no farmer view for {}", foundation::Name(character));
    return;
  }
  characters::CharacterBlueprint& view = *blueprint;
  // Init does the same for a view it made itself; this covers one made only now.
  if (auto* outside = parts.FarmOutside.get()) view.object().SetParent(outside, true);
  view.transform().SetLocalScale(1.0f);
  if (!farmer) {
    if (auto* found = view.Get<Farmer>()) farmer = *found;
  }
  Farmer* worker = farmer.get();
  if (!worker) {
    engine::log::Info("the farmer view of {} has no farmer", foundation::Name(character));
    return;
  }
  // A missing marker gives the origin, so the farmer's points are always filled in.
  auto pointOf = [](const engine::Ref<engine::Object>& o) { return o ? o->transform().position() : glm::vec3(0.0f); };
  worker->charactersName = character;
  worker->ChooseGuardPhase();
  worker->startPoint = pointOf(parts.spawnPoint);
  worker->bottomRightPoint = pointOf(parts.bottomRightPoint);
  worker->bottomLeftPoint = pointOf(parts.bottomLeftPoint);
  // A marker at y -1.0 puts the field line at -0.8.
  worker->topFieldYPos = pointOf(parts.topField).y + kFieldLineLift;
  worker->bottomFieldYPos = pointOf(parts.bottomField).y + kFieldLineLift;
  if (soundController) worker->SetSoundController(*soundController);
  worker->SetHelpPointer(hint);
  worker->SetPlantLists(parts.vegetables.get(), parts.flowers.get());
  for (auto& stage : parts._states) {
    FarmState* s = stage.get();
    if (!s) continue;
    s->SetCharacter(character);
    // The first loop already tied collecting to OnCompleteHandler, so it runs twice when that
    // stage ends; the second run finds firstTime cleared and does nothing.
    if (dynamic_cast<CollectPlants*>(s)) s->OnEndState.Add(*this, [this] { OnCompleteHandler(); });
    // Lunabel's game is completed by the watering, which is why her collecting button is hidden
    // just below.
    if (character == CharactersName::Lunabel && dynamic_cast<Watering*>(s)) s->OnEndState.Add(*this, [this] { OnCompleteHandler(); });
    if (character == CharactersName::Lunabel && dynamic_cast<CollectPlants*>(s)) s->Hide();
  }
  // Comes last, once the farmer has its points, help pointer and plant lists.
  SwitchState<CleanUpState>(std::any{});
}

// Compares exact types, unlike the dynamic_cast tests in StartGame, so a stage derived from the
// requested type is passed over. If none matches, the current stage stays.
void Farm::SwitchStateOfType(const std::type_info& type, std::any args) {
  for (auto& stage : parts._states) {
    FarmState* s = stage.get();
    if (!s || typeid(*s) != type) continue;
    // Set before StartState, so state() already gives the new stage while it starts.
    _state = *s;
    // Moving the arguments inside the loop works because the method returns after the first match.
    s->StartState(std::move(args));
    s->OnEndState.Add(*this, [] { engine::log::Info("State is completed"); });
    return;
  }
}

void Farm::OnCompleteHandler() {
  if (!firstTime) return;
  // Cleared before the call, so a further completion, even one raised during it, does not report
  // the achievement again.
  firstTime = false;
  if (auto* a = parts.achievementsController.get()) a->CompleteAgentAchievement();
}

void Farm::OnStageFinished() {
  if (auto* bar = parts.progressBar.get()) bar->MoveToNextItem();
}

// The game ends when the receiver of the score calls back, and its answer becomes the completed
// flag of EndGame.
void Farm::ScoreChanged(int score) {
  scoreChanged(score, [this](bool completed) { EndGame(completed); });
}

minigames::Helper* Farm::Pointer() const { return parts.pointerHelper.get(); }
minigames::ActivityProgressBar* Farm::progressBar() const { return parts.progressBar.get(); }
minigames::CoinFrame* Farm::coins() const { return coinFrame.get(); }
minigames::ResultView* Farm::resultView() const { return parts.resultView.get(); }
minigames::AchievementsController* Farm::achievements() const { return parts.achievementsController.get(); }
FarmState* Farm::state() const { return _state.get(); }
Farmer* Farm::farmWorker() const { return farmer.get(); }

bool Farm::IsActive() const { return object().activeInHierarchy(); }

// Without an achievements controller the henhouse counts as not completed.
bool Farm::ChickensGamePlayCompleted() const {
  auto* a = parts.achievementsController.get();
  return a && a->ProgressAchievementComplete();
}

void Farm::PlaySound(const std::string& soundName, float delay, bool looping) {
  if (auto* table = soundRepositroy.get()) table->PlaySound(soundName, delay, looping);
}

void Farm::PlayMusic(const std::string& musicName) {
  if (auto* table = soundRepositroy.get()) table->PlayMusic(musicName);
}

void Farm::StopSound(const std::string& soundName) {
  if (auto* table = soundRepositroy.get()) table->StopSound(soundName);
}

void Farm::OnActivated() {
  // The background clip goes straight to the sound controller, while PlayMusic looks a name up in
  // the sound table.
  if (soundController && parts.bgMusic) soundController->PlayMusic(parts.bgMusic);
}

void Farm::OnDeactivated() {
  if (soundController) soundController->StopMusic();
}

void Farm::OnDestroyed() {
  // The banner advert is left as it is: the farm's own ending replaces the game's.
  if (auto* chickens = parts.chickenGameplay.get()) chickens->OnCompleteGame.RemoveAll(*this);
  // From here on the farm's calls to play or stop a sound by name find no table and do nothing.
  soundRepositroy = nullptr;
}

// --- The wiring ----------------------------------------------------------------------------------

FarmInstaller::FarmInstaller(minigames::CoinFrame& coinFrame, Farmer* f) : MiniGameInstaller(coinFrame) {
  // The farmer may be left out, and InstallBindings then adds no binding for it.
  if (f) farmer = *f;
}

void FarmInstaller::InstallBindings(engine::Container& container) {
  MiniGameInstaller::InstallBindings(container);
  if (Farmer* f = farmer.get()) container.BindInstance(*f);
}

}  // namespace farm
