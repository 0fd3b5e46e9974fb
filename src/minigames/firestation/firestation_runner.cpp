/*
 * Chains the game through events: Init subscribes to the pieces in Parts, and the handlers shift
 * cameras, fire animator triggers or start the next GameAction. Control runs from the hall to the
 * driving runner, on to the rescue picked by ChooseGameplay, then through the bubbles and the
 * final scene back to the hall for the trophy. Handles are tested before use, so an absent piece
 * mostly just drops its step, while an absent runner or rescue counts as finished. Sounds go
 * through one static handle, filled by Construct and emptied by OnDestroyed, so other pieces can
 * play them without holding the controller.
 */
#include "minigames/firestation/firestation_runner.h"

#include <cctype>
#include <limits>

#include "characters/views/blueprint_spawner.h"
#include "characters/views/character_animator_events.h"
#include "characters/views/character_blueprint.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/physics_system.h"
#include "engine/ui/canvas.h"
#include "foundation/audio/sound_repositroy.h"
#include "minigames/firestation/bubbles/bubbles_game.h"
#include "minigames/firestation/dressing/fireman_dressing.h"
#include "minigames/firestation/flows.h"
#include "minigames/firestation/hall/firestation_scene.h"
#include "minigames/firestation/party/final_scene.h"
#include "minigames/framework/achievements/achievements_controller.h"
#include "minigames/framework/game_action.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"

namespace firestation {

using characters::CharacterAnimatorEvents;

namespace {

// Every garment slot of the cast rig that has a firefighter piece.
constexpr const char* kFiremanSlots[] = {"hat", "outfit_body", "outfit_sleeve_l", "outfit_sleeve_r", "outfit_leg_l",
                                         "outfit_leg_r", "outfit_cuff_l", "outfit_cuff_r", "shoe_l", "shoe_r"};

}  // namespace

// Has to run before StartGame: with no spawner there is no view, and StartGame then takes the
// wrong-character path. The sound handle is static, so constructing another controller replaces
// the table for every caller.
void FirestationRunner::Construct(characters::BlueprintSpawner& spawner, foundation::SoundRepositroy& sounds) {
  blueprintSpawner = spawner;
  soundRepository = sounds;
}

// A null argument leaves the earlier handle in place, so this cannot clear a rescue. Init hooks
// Complete only on the rescues present when it runs, so call this first or a rescue's end goes
// unheard.
void FirestationRunner::SetRescues(minigames::GameAction* extinction, minigames::GameAction* helicopter, minigames::GameAction* water) {
  if (extinction) parts.extinctionFire = *extinction;
  if (helicopter) parts.helicopterScene = *helicopter;
  if (water) parts.waterGame = *water;
}

// Null until StartGame has spawned a view.
characters::CharacterBlueprint* FirestationRunner::characterBlueprint() const { return character.get(); }

// The handle is tested on each call, so a piece that asks for a sound before Construct or after
// OnDestroyed gets an empty clip.
engine::ClipRef FirestationRunner::PlaySound(const std::string& soundName, float delay, bool loop) {
  if (auto* table = soundRepository.get()) return table->PlaySound(soundName, delay, loop);
  return {};
}

engine::ClipRef FirestationRunner::GetAudioClip(const std::string& soundName) {
  if (auto* table = soundRepository.get()) return table->GetAudioClip(soundName, true);
  return {};
}

void FirestationRunner::PlayMusic(const std::string& soundName) {
  if (auto* table = soundRepository.get()) table->PlayMusic(soundName);
}

void FirestationRunner::PlayAmbientMusic(const std::string& soundName) {
  if (auto* table = soundRepository.get()) table->PlayAmbientMusic(soundName);
}

void FirestationRunner::StopSound(const std::string& soundName) {
  if (auto* table = soundRepository.get()) table->StopSound(soundName);
}

void FirestationRunner::StopAmbientMusic() {
  if (auto* table = soundRepository.get()) table->StopAmbientMusic();
}

void FirestationRunner::StopAllSounds() {
  if (auto* table = soundRepository.get()) table->StopAllSounds();
}

void FirestationRunner::Init() {
  MiniGame::Init();
  // The street's noise of a rescue must not follow the child back to town, however the game ends.
  OnCompleteGame.Add(*this, [](bool) { StopAmbientMusic(); });
  if (auto* result = parts.resultView.get()) result->ResultGame.Add(*this, [this](bool done) { ExitGame(done); });
  if (auto* view = parts.gameView.get()) view->ExitGame.Add(*this, [this] { ExitGame(false); });
  // The two exits above are hooked before this test, so a friend without a view can still leave.
  // The flag is set in StartGame and counts here only if StartGame ran earlier.
  if (wrongCharacter) return;
  if (auto* rescue = parts.extinctionFire.get()) rescue->Complete.Add(*this, [this] { HandleCompleteSaving(); });
  if (auto* rescue = parts.waterGame.get()) rescue->Complete.Add(*this, [this] { HandleCompleteSaving(); });
  if (auto* rescue = parts.helicopterScene.get()) rescue->Complete.Add(*this, [this] { HandleCompleteSaving(); });
  if (auto* hall = parts.startScene.get()) {
    hall->Complete.Add(*this, [this] { StartSceneFinished(); });
    hall->onClick.Add(*this, [this] { onArrowClicked(); });
    hall->onPhoneCallFinished.Add(*this, [this] { onPhoneCallFinished(); });
    hall->onDressingFinished.Add(*this, [this] { OnDressingFinish(); });
    hall->SetTrophy.Add(*this, [this] { StartRoutine(WaitResultView()); });
  }
  if (auto* bubbles = parts.bubblesGame.get()) bubbles->ChooseTrophy.Add(*this, [this](int id) { HandleBubblesGameComplete(id); });
  if (auto* party = parts.finalScene.get()) party->GetTrophy.Add(*this, [this](int id) { HandleFinalTrophy(id); });
}

void FirestationRunner::StartGame(foundation::CharactersName who) {
  characters::CharacterBlueprint* view = nullptr;
  engine::Object* spawn = parts.spawnPoint.get();
  if (auto* spawner = blueprintSpawner.get()) {
    glm::vec3 at = spawn ? spawn->transform().position() : glm::vec3(0.0f);
    view = spawner->SetCharacter(gameName, who, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  charactersName = who;
  // The base start runs even when no view was spawned; the early return below skips only the
  // station's own setup.
  MiniGame::StartGame(who);
  if (!view) {
    // Only the four station friends have a view here; the others may only leave by home.
    engine::log::Error("Wrong character");
    wrongCharacter = true;
    return;
  }
  character = *view;
  DressCarrier(who);
  glm::vec3 scale = spawn ? spawn->transform().localScale() : glm::vec3(1.0f);
  // Multiplies the spawn point's scale instead of replacing it: at a spawn scale of 2, Dabbit ends
  // at 2 * 0.25 = 0.5 on each axis.
  if (who == foundation::CharactersName::Dabbit) scale *= kDabbitScale;
  view->transform().SetLocalScale(scale);
  ShowRunnerCamera(false);
  if (parts.runner.SetTarget) parts.runner.SetTarget(&view->transform(), kFollowSpeed);
  AttachSlideDown(*view);
  if (auto* physics = engine::PhysicsSystem::Current()) physics->SetAutoSimulation(true);
  if (auto* bar = parts.progressBar.get()) bar->GenerateStages(who, gameName, std::numeric_limits<int>::max());
  // Comes last because the hall's events lead to handlers that read the character handle and move
  // the cameras set up above.
  if (auto* hall = parts.startScene.get()) hall->StartAction(charactersName);
}

void FirestationRunner::DressCarrier(foundation::CharactersName who) {
  engine::Rig* rig = parts.carrier.get();
  if (!rig) return;
  std::string id(foundation::Name(who));
  // std::tolower is undefined for negative values other than EOF, and plain char may be signed,
  // hence the step through unsigned char.
  for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  rig->SetCharacter(id);
  for (const char* slot : kFiremanSlots) rig->ShowSprite(slot, FiremanDressing::kLabel);
}

// The slide waits for the animation's Move_Character event, then chains two tweens. A view at (0,
// 0) hops to (3.5, 2) in 0.5 s, then drops 15 to y = -13 in 1 s. A view without the events
// component gets no slide.
void FirestationRunner::AttachSlideDown(characters::CharacterBlueprint& view) {
  auto* events = view.object().Get<CharacterAnimatorEvents>();
  if (!events) return;
  // The callbacks hold this handle and test it anew at each stage, since 1.5 s pass between the
  // event and the last of them; a view that is gone ends the chain.
  engine::Ref<characters::CharacterBlueprint> held = view;
  events->specialEvent.Add(*this, [held](CharacterAnimatorEvents::EventName e) {
    characters::CharacterBlueprint* v = held.get();
    if (!v || e != CharacterAnimatorEvents::EventName::Move_Character) return;
    PlaySound("SlidingDown");
    engine::Transform& t = v->transform();
    glm::vec3 at = t.position();
    engine::tween::MoveTo(t, glm::vec3{at.x + kSlideHop.x, at.y + kSlideHop.y, at.z}, kSlideHopTime).OnComplete([held] {
      characters::CharacterBlueprint* slider = held.get();
      if (!slider) return;
      PlaySound("SlidingDownCall");
      engine::Transform& s = slider->transform();
      // The drop is measured from where the hop ended, as the position is read only now. The
      // animator is switched off once the drop is over.
      engine::tween::MoveY(s, s.position().y - kSlideDrop, kSlideDropTime).OnComplete([held] {
        if (auto* gone = held.get(); gone && gone->Animator()) gone->Animator()->SetEnabled(false);
      });
    });
  });
}

// The hall camera is touched only when there is a runner camera to trade places with; otherwise
// asking for the runner's view would leave neither camera on.
void FirestationRunner::ShowRunnerCamera(bool shown) {
  // Only one camera takes presses: the hall's while the runner's is away.
  if (auto* cam = parts.runner.runnerCamera.get()) {
    cam->SetActive(shown);
    if (auto* hall = parts.hallCamera.get()) hall->SetActive(!shown);
  }
}

void FirestationRunner::onArrowClicked() {
  if (auto* view = character.get(); view && view->Animator()) view->Animator()->SetTrigger("callRecieved");
  // The trigger fires at once, but the camera follows 2.3 s later. The view is looked up again
  // then, not captured now, because it may have gone meanwhile.
  engine::tween::DelayedCall(kWalkToPhoneDelay, [this] {
    characters::CharacterBlueprint* view = character.get();
    if (!view) return;
    if (parts.runner.SetTarget) parts.runner.SetTarget(&view->transform(), kFollowSpeed);
    ShowRunnerCamera(true);
  });
}

// Following stops before the view jumps to kDressingPlace, so the runner camera does not chase the
// jump. The progress bar moves on even when there is no view.
void FirestationRunner::onPhoneCallFinished() {
  ShowRunnerCamera(false);
  if (parts.runner.SetTarget) parts.runner.SetTarget(nullptr, kDressingFollowSpeed);
  characters::CharacterBlueprint* view = character.get();
  if (view) {
    if (auto* animator = view->Animator()) {
      animator->SetTrigger("startClothing");
      if (auto* dresser = animator->object().Get<FiremanDressing>()) dresser->OnClothingStarted();
    }
    view->transform().SetPosition(kDressingPlace);
  }
  OnStageFinished();
}

// Runs as soon as the closet is complete, while StartSceneFinished comes only after the hall's
// kAfterDressing delay.
void FirestationRunner::OnDressingFinish() {
  OnStageFinished();
  if (auto* view = character.get(); view && view->Animator()) view->Animator()->SetTrigger("finishClothing");
}

// Moves the bar by one item. It is called after the phone call, the dressing, the track and the
// trophy's hand-over; the end of a rescue does not move it.
void FirestationRunner::OnStageFinished() {
  if (auto* bar = parts.progressBar.get()) bar->MoveToNextItem();
}

void FirestationRunner::StartSceneFinished() {
  if (auto* canvas = parts.graphicRaycaster.get()) canvas->object().SetActive(true);
  ShowRunnerCamera(true);
  if (parts.runner.runner) {
    parts.runner.runner(charactersName);
  } else {
    // Without a runner the track counts as driven.
    RunnerFinished();
  }
}

// ChooseGameplay starts the rescue within this call. If that rescue is absent, the bubbles have
// already been started by the time the bar moves and the step is logged.
void FirestationRunner::RunnerFinished() {
  PlaySound("CarFinishTrack");
  ChooseGameplay(charactersName);
  OnStageFinished();
  LogFlow(charactersName, "runner_complete");
}

void FirestationRunner::RunnerLost() { Lost(); }

void FirestationRunner::OnDrowned() { Lost(); }

// Only shows the result, with a zero score argument and the flag false. Leaving the game waits for
// ResultGame, which Init ties to ExitGame.
void FirestationRunner::Lost() {
  if (auto* result = parts.resultView.get()) result->Show(0, false);
}

// Torvik and Jelvy share one rescue. A name outside the four returns without starting anything,
// unlike a known friend whose rescue handle is empty.
void FirestationRunner::ChooseGameplay(foundation::CharactersName who) {
  engine::log::Info("{}", foundation::Name(who));
  engine::Ref<minigames::GameAction> rescue;
  switch (who) {
    case foundation::CharactersName::Torvik:
    case foundation::CharactersName::Jelvy: rescue = parts.extinctionFire; break;
    case foundation::CharactersName::Dunmo: rescue = parts.helicopterScene; break;
    case foundation::CharactersName::Dabbit: rescue = parts.waterGame; break;
    default: return;
  }
  minigames::GameAction* step = rescue.get();
  if (!step) {
    // A rescue not in the scene counts as done, as a friend without one would skip it.
    HandleCompleteSaving();
    return;
  }
  // Switched on before the action starts, as the rescue may have been kept inactive until its
  // turn.
  step->object().SetActive(true);
  step->StartAction(who);
}

// The common end of the three rescues, also reached directly when one is absent. The boat sound is
// stopped whichever rescue was played, so it cannot run on into the bubbles.
void FirestationRunner::HandleCompleteSaving() {
  StopSound("BoatMoving");
  StopAmbientMusic();
  if (auto* banner = parts.achievementsController.get()) banner->CompleteAgentAchievement();
  if (auto* bubbles = parts.bubblesGame.get()) bubbles->StartAction(charactersName);
}

// The final scene gets the trophy id before it starts, and the camera returns to its start in
// between. Without a final scene the camera still goes back, but the chain stops here.
void FirestationRunner::HandleBubblesGameComplete(int trophyId) {
  auto* party = parts.finalScene.get();
  if (party) party->SetTrophy(trophyId);
  if (parts.runner.SetStartPos) parts.runner.SetStartPos();
  if (party) party->StartAction(charactersName);
}

// Starts the carrier's walk in the hall; the hall's SetTrophy event later brings control back to
// WaitResultView.
void FirestationRunner::HandleFinalTrophy(int Id) {
  if (auto* hall = parts.startScene.get()) hall->StartGetTrophy(Id);
}

// Started when the trophy is handed over; the bar's last move waits kEndDelay, 4 s.
engine::Routine FirestationRunner::WaitResultView() {
  co_await engine::Seconds{kEndDelay};
  OnStageFinished();
}

// The ambient music is stopped first because that call needs the handle emptied on the next line.
// Being static, the handle would otherwise outlive this controller.
void FirestationRunner::OnDestroyed() {
  StopAmbientMusic();
  soundRepository = engine::Ref<foundation::SoundRepositroy>();
}

// The overrides of this class forward to the base; StartGame adds a log line.
void Firestation::Init() { MiniGame::Init(); }

void Firestation::StartGame(foundation::CharactersName who) {
  engine::log::Info("StartGame");
  MiniGame::StartGame(who);
}

void Firestation::ChooseGameplay(foundation::CharactersName who) { MiniGame::ChooseGameplay(who); }

}  // namespace firestation
