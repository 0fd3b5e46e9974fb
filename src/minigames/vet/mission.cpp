/*
 * Drives a visit as a chain of missions, where the end of one starts the next. The handler listens
 * to OnEndMission of the missions in its queue; PlayNext then advances current and calls
 * PlayMission, which picks the patient's view and hands it to StartMission. After the last
 * mission, OnAllMissionsCompleted leads to ExitGame, which a coin handler turns into a burst of
 * coins followed by the result popup. The queue has to be settled before Subscribe runs, since
 * listeners are matched to missions by index.
 */
#include "minigames/vet/mission.h"

#include "characters/views/blueprint_spawner.h"
#include "characters/views/character_blueprint.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "foundation/audio/audio_service.h"
#include "foundation/save/save_system.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"
#include "minigames/vet/ui_helper.h"

namespace vet {

void MoveCameraTo(engine::Object* point) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || !point) return;
  glm::vec3 at = camera->transform().position();
  glm::vec3 to = point->transform().position();
  camera->transform().SetPosition({to.x, to.y, at.z});
}

void MissionBase::StartMission(characters::CharacterBlueprint* view, std::string missionName) {
  character = view ? engine::Ref<characters::CharacterBlueprint>(*view) : engine::Ref<characters::CharacterBlueprint>{};
  missionName_ = std::move(missionName);
  // The object wakes before OnStartMission is raised, so listeners find the mission already
  // active.
  object().SetActive(true);
  OnStartMission();
}

void MissionBase::EndMission() {
  if (auto* view = character.get()) {
    foundation::AnalyticsLogger::LogEvent(kFlowsEvent, foundation::Name(view->CharacterName()), missionName_);
  }
  // With a handler listening, this call runs PlayNext and so starts the next mission before it
  // returns. The ended mission is therefore still active while its successor starts, and goes to
  // sleep only afterwards.
  OnEndMission();
  object().SetActive(false);
}

void MissionHandler::Construct(foundation::SaveSystem& save, characters::BlueprintSpawner& spawner, foundation::AudioService& sound) {
  saveSystem = save;
  blueprintSpawner = spawner;
  soundController = sound;
}

CharactersName MissionHandler::SavedCharacter() const {
  return saveSystem ? saveSystem->userData.gameData.gameCharacter : CharactersName::None;
}

void MissionHandler::OnCreated() {
  for (auto& mission : settings.missions) {
    if (mission) mission->object().SetActive(false);
  }
}

void MissionHandler::Subscribe() {
  for (size_t i = 0; i < endListeners.size() && i < settings.missions.size(); ++i) {
    if (settings.missions[i]) settings.missions[i]->OnEndMission.Remove(endListeners[i]);
  }
  endListeners.clear();
  for (auto& mission : settings.missions) {
    // An empty queue slot still gets an id, which keeps endListeners in step with
    // settings.missions; without it, the removal loops would pair later ids with the wrong
    // missions.
    endListeners.push_back(mission ? mission->OnEndMission.Add(*this, [this] { PlayNext(); }) : engine::ListenerId{});
  }
  OnAllMissionsCompleted.Add(*this, [this] { ExitGame(true); });
}

void MissionHandler::Unsubscribe() {
  for (size_t i = 0; i < endListeners.size() && i < settings.missions.size(); ++i) {
    if (settings.missions[i]) settings.missions[i]->OnEndMission.Remove(endListeners[i]);
  }
  endListeners.clear();
  OnAllMissionsCompleted.Clear();
}

void MissionHandler::Remember(characters::CharacterBlueprint* view) {
  if (view) patientName = std::string(foundation::Name(view->CharacterName()));
}

void MissionHandler::OnSceneStart() {
  if (settings.missions.empty()) {
    engine::log::Error("{}", kEmptyQueue);
    return;
  }
  PlayMission(current, settings.hasToInjectFromSaveSystem);
  if (blueprintSpawner) Remember(blueprintSpawner->ActiveBlueprint());
  if (!patientName.empty()) foundation::AnalyticsLogger::LogEvent("game_started", foundation::Name(settings.buildingName), patientName);
}

void MissionHandler::PlayMission(int missionIndex, bool hasToInjectAtStart) {
  if (missionIndex < 0 || missionIndex >= static_cast<int>(settings.missions.size())) return;
  MissionBase* mission = settings.missions[missionIndex].get();
  if (!mission) return;
  characters::CharacterBlueprint* view = nullptr;
  if (blueprintSpawner) {
    CharactersName saved = SavedCharacter();
    // The first mission can force the saved friend onto the stage; PlayNext passes false, so later
    // missions decide by their own injectionInfo. Without a spawner the view stays null and the
    // mission starts all the same.
    if (hasToInjectAtStart) {
      view = blueprintSpawner->SetCharacter(settings.buildingName, saved);
    } else if (!mission->injectionInfo().hasToInjectCharacter) {
      view = blueprintSpawner->ActiveBlueprint();
    } else {
      // A mission that asks for a patient gets the one on stage when it is the friend who plays;
      // otherwise a fresh view of that friend (the old one stays where it is).
      characters::CharacterBlueprint* active = blueprintSpawner->ActiveBlueprint();
      view = active && active->CharacterName() == saved ? active : blueprintSpawner->SetCharacter(settings.buildingName, saved);
    }
  }
  Remember(view);
  mission->StartMission(view, MissionBase::kGeneralMission);
}

void MissionHandler::PlayNext() {
  int count = static_cast<int>(settings.missions.size());
  if (current < count) {
    MissionBase* ended = settings.missions[current].get();
    // The bar is moved for the mission that has just ended, so this has to come before current
    // changes.
    if (ended && ended->isAProgressBarStage() && settings.progressBar) settings.progressBar->MoveToNextItem();
  }
  int next = current + 1;
  if (next < count) {
    current = next;
    PlayMission(next, false);
    return;
  }
  // The flag is set before anyone is told, so listeners that ask allCompleted() get true. The
  // scene's own listeners run first, then those added in code, ExitGame among them.
  completed = true;
  for (auto& listener : settings.onAllMissionsCompleted) {
    if (listener) listener();
  }
  OnAllMissionsCompleted();
}

void MissionHandler::ExitGame(bool) {
  if (soundController) soundController->StopSound();
}

void MissionHandler::OnDestroyed() {
  if (settings.missions.empty() || patientName.empty()) return;
  int last = static_cast<int>(settings.missions.size()) - 1;
  const char* event = current < last ? "game_incomplete" : "game_completed";
  foundation::AnalyticsLogger::LogEvent(event, foundation::Name(settings.buildingName), patientName);
}

void MissionHandlerTree::OnCreated() {
  CharactersName saved = SavedCharacter();
  // The queue is swapped before the base call because that call puts to sleep just the missions it
  // finds in settings.missions. The first matching branch wins; with no match, the queue given in
  // Settings stays.
  for (auto& branch : branches) {
    if (branch.missionsForCharacter == saved) {
      settings.missions = branch.missionsQueue;
      break;
    }
  }
  MissionHandler::OnCreated();
}

void CoinMissionHandler::ExitGame(bool completeGame) {
  if (!coins.endGameCoins) {
    ShowResults(completeGame);
    return;
  }
  engine::Object* parent = coins.burstParent ? coins.burstParent.get() : &object();
  engine::Object& made = scene().Instantiate(coins.endGameCoins, "End Game Coins", parent);
  auto* burst = made.Get<EndGameCoins>();
  if (!burst) {
    ShowResults(completeGame);
    return;
  }
  // The popup waits for the coins to finish, and the listener is in place before the routine
  // starts so that the end of the burst cannot be missed. When there is no burst to play, the
  // branches above show the results directly.
  burst->OnComplete.Add(*this, [this, completeGame] { ShowResults(completeGame); });
  glm::vec3 target = coins.coinFrame ? coins.coinFrame->transform().position() : glm::vec3(0.0f);
  StartRoutine(burst->MoveCoins(target, coins.isCoinsPointOnCanvas));
}

void CoinMissionHandler::ShowResults(bool completeGame) {
  minigames::ResultView* view = coins.resultView.get();
  if (!view) return;
  // Scaled to nothing before Show, so the popup grows in from zero instead of flashing up at full
  // size.
  view->transform().SetLocalScale(0.0f);
  view->Show(coins.coinsToAddOnEndMission, completeGame);
  if (coins.coinFrame) coins.coinFrame->IncreeseCoins(coins.coinsToAddOnEndMission);
  engine::tween::ScaleTo(view->transform(), 1.0f, coins.scaleTime).Ease(engine::Ease::InSine);
}

}  // namespace vet
