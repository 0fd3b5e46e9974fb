/*
 * Runs the treadmill game and the health test that closes the visit. ThreadmilMission links the
 * phone, the game and the character through events: a click on the phone fades its screen out and
 * starts the game, whose events then change the running animation, push the character back or
 * finish the round. SetupCharacter puts the character back at the spawn point after a fall or a
 * lost game. HealthTestMission plays one timed sequence and then moves the progress bar on. Both
 * guard their delayed steps with Refs, since a tween may outlast the mission.
 */
#include "minigames/vet/treadmill.h"

#include <limits>

#include "characters/views/character_blueprint.h"
#include "engine/animation/animator.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_service.h"
#include "foundation/ui/helpers/fader.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/vet/phone.h"
#include "minigames/vet/ui_helper.h"

namespace vet {

// The given name is replaced by a fixed one. The animator is kept in dabbit for the speed and fall
// animations, which are skipped when there is none.
void ThreadmilMission::StartMission(characters::CharacterBlueprint* view, std::string) {
  MissionBase::StartMission(view, "thread_mil_mission");
  if (view && view->Animator()) dabbit = *view->Animator();
  if (auto* phone = parts.phone.get()) {
    phone->Show(true);
    phone->EnableScreen(true);
  }
  if (auto* bar = parts.progressBar.get()) {
    bar->object().SetActive(true);
    // The treadmill always builds Dabbit's stages, whoever runs.
    bar->GenerateStages(CharactersName::Dabbit, BuildingName::Vet, std::numeric_limits<int>::max());
  }
  if (!setUp) {
    // The first start also sets the scene up, before the next tick's start callback would.
    SceneSetup();
  }
}

void ThreadmilMission::OnSceneStart() {
  // Whichever of StartMission and this callback comes first does the setup; a second run would
  // subscribe the handlers twice.
  if (!setUp) SceneSetup();
}

void ThreadmilMission::SceneSetup() {
  setUp = true;
  const ChangableValues& v = parts.changableValues;
  if (auto* phone = parts.phone.get()) phone->Initialize(v.screenFadeDuration);
  TreadmilGame* game = parts.treadmilGame.get();
  if (game) {
    game->Initialize(v.screenFadeDuration, v.startSpeed, v.speedIncrementFor, v.timeForSpeedIncrement, v.footstepRandomRate, v.coinsToAddForClick,
                     v.triesToFall, v.tilePoolSize, v.timerForGame);
  }
  SetupCharacter();
  listeners.clear();
  // EndMission removes these by position: 0 is the phone's, then come speed, fall, missed tile,
  // wrong tile, game over and passed as 1 to 6. A new subscription has to be added in both places.
  if (auto* phone = parts.phone.get()) listeners.push_back(phone->OnStartClick.Add(*this, [this] { DisablePhoneStartScreen(); }));
  if (!game) return;
  listeners.push_back(game->OnSpeedAdded.Add(*this, [this](float speed) { AddSpeedToAnimation(speed); }));
  listeners.push_back(game->OnFallFromTreadmill.Add(*this, [this] { DabbitFallFromTreadmill(); }));
  if (auto* miss = game->GetMissPoint()) listeners.push_back(miss->OnTileFallOff.Add(*this, [this](Tile& t) { MoveDabbitBack(t); }));
  listeners.push_back(game->OnWrongTileClicked.Add(*this, [this] { MoveDabbitBack(); }));
  listeners.push_back(game->OnGameOver.Add(*this, [this](int score) { GameOver(score); }));
  listeners.push_back(game->OnGamePassed.Add(*this, [this](int score) { Passed(score); }));
}

void ThreadmilMission::SetupCharacter() {
  characters::CharacterBlueprint* view = character.get();
  if (!view) return;
  if (auto* spot = parts.dabbitSpawnPoint.get()) {
    view->transform().SetPosition(spot->transform().position());
    glm::vec3 scale = spot->transform().localScale();
    // Facing the other way, along the belt.
    view->transform().SetLocalScale({-scale.x, scale.y, scale.z});
  }
  MoveCameraTo(parts.camPosition.get());
  view->object().SetActive(true);
}

// Works as a chain: the phone screen fades out, the game's group fades in, and then StartGame
// runs. It also serves the restart after a fall, when the phone screen comes back. Each link tests
// its Ref again, because time passes between them.
void ThreadmilMission::DisablePhoneStartScreen() {
  DabbitPhone* phone = parts.phone.get();
  TreadmilGame* game = parts.treadmilGame.get();
  if (!phone || !game) return;
  engine::Ref<ThreadmilMission> self = *this;
  engine::Tween fade = phone->EnableScreen(false);
  auto startGame = [self] {
    if (!self || !self->parts.treadmilGame) return;
    TreadmilGame* g = self->parts.treadmilGame.get();
    engine::CanvasGroup* group = g->Group();
    auto go = [self] {
      if (self && self->parts.treadmilGame) self->parts.treadmilGame->StartGame();
    };
    if (!group) {
      go();
      return;
    }
    // The group accepts input from the start of its fade, though the game itself waits for the
    // fade to end.
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
    engine::tween::Fade(*group, 1.0f, g->FadeTime()).OnComplete(go);
  };
  // EnableScreen can return an empty tween, which would give no completion to wait for, so the
  // game is then started directly.
  if (fade) {
    fade.OnComplete(startGame);
  } else {
    startGame();
  }
}

void ThreadmilMission::AddSpeedToAnimation(float currentSpeed) {
  engine::Animator* anim = dabbit.get();
  if (!anim) return;
  const ChangableValues& v = parts.changableValues;
  int walk = anim->GetInt(parts.walkSpeedAnimation);
  // The test uses the walk value set by an earlier call. With a threshold of 5, a call that raises
  // it to 6 still walks, and the next one switches to running. From then on this method leaves the
  // walk value alone, so running stays on.
  running = v.setDabbitToRunAtWalkSpeed <= static_cast<float>(walk);
  if (running) {
    // The cast drops the fraction: a multiplier of 2 and a speed of 3.7 give 7.
    anim->SetInt(parts.runSpeedAnimation, static_cast<int>(v.animationRunSpeedMultiplier * currentSpeed));
  } else {
    anim->SetInt(parts.walkSpeedAnimation, static_cast<int>(v.animationWalkSpeedMultiplier * currentSpeed));
  }
}

void ThreadmilMission::MoveDabbitBack(Tile& tile) {
  // A tile that falls off costs ground only if it was a right one left unclicked; wrong tiles cost
  // it through OnWrongTileClicked.
  if (tile.Type() == Tile::TileType::Right && !tile.IsClicked()) MoveDabbitBack();
}

void ThreadmilMission::MoveDabbitBack() {
  TreadmilGame* game = parts.treadmilGame.get();
  characters::CharacterBlueprint* view = character.get();
  // With no tries left there is no step back.
  if (!game || !view || game->CurrentTries() <= 0) return;
  const ChangableValues& v = parts.changableValues;
  engine::tween::MoveX(view->transform(), view->transform().position().x - v.moveDabbitFor, v.dabbitMovingDuration);
}

// Stops the game and the phone's clicks at once, then leaves the fall on show for kFallenFor.
// After that the character is hidden, returned to the spawn point, which undoes the steps back,
// and the phone screen offers a new start.
void ThreadmilMission::DabbitFallFromTreadmill() {
  if (TreadmilGame* game = parts.treadmilGame.get()) game->Pause(true);
  if (auto* phone = parts.phone.get()) phone->BlockClicks(true);
  if (dabbit) dabbit->SetTrigger(parts.fallAnimation);
  engine::Ref<ThreadmilMission> self = *this;
  engine::tween::DelayedCall(kFallenFor, [self] {
    if (!self) return;
    if (auto* view = self->character.get()) view->object().SetActive(false);
    self->SetupCharacter();
    if (auto* phone = self->parts.phone.get()) phone->EnableScreen(true);
  });
}

void ThreadmilMission::StopPlay() {
  if (auto* phone = parts.phone.get()) phone->Show(false);
  if (TreadmilGame* game = parts.treadmilGame.get()) {
    game->Show(false);
    game->Pause(true);
  }
}

void ThreadmilMission::Passed(int score) {
  StopPlay();
  if (auto* helper = parts.uiHelper.get()) helper->ChangeCoinsWithoutSaving(score);
  engine::Ref<ThreadmilMission> self = *this;
  engine::tween::DelayedCall(parts.changableValues.delayBeforeEndScene, [self] {
    if (!self) return;
    // The fade takes another second after the delay, so the last step checks the mission once
    // more. Without a fade screen the mission ends straight away.
    auto end = [self] {
      if (self) self->EndMission();
    };
    if (auto* screen = self->parts.fadeScreen.get()) {
      foundation::Fader::Fade(*screen, foundation::Fader::FadeSettings::Fade, 1.0f).OnComplete(end);
    } else {
      end();
    }
  });
}

// The score is not used: the results open with 0 and false. Unlike Passed, this does not call
// EndMission.
void ThreadmilMission::GameOver(int) {
  StopPlay();
  if (auto* view = character.get()) view->object().SetActive(false);
  SetupCharacter();
  engine::Ref<ThreadmilMission> self = *this;
  engine::tween::DelayedCall(parts.changableValues.delayBeforeEndScene, [self] {
    if (self && self->parts.uiHelper) self->parts.uiHelper->OpenResults(0, false);
  });
}

void ThreadmilMission::EndMission() {
  TreadmilGame* game = parts.treadmilGame.get();
  DabbitPhone* phone = parts.phone.get();
  // Relies on the phone's listener being stored first in SceneSetup.
  if (phone && !listeners.empty()) phone->OnStartClick.Remove(listeners[0]);
  if (game && listeners.size() >= 7) {
    game->OnSpeedAdded.Remove(listeners[1]);
    game->OnFallFromTreadmill.Remove(listeners[2]);
    if (auto* miss = game->GetMissPoint()) miss->OnTileFallOff.Remove(listeners[3]);
    game->OnWrongTileClicked.Remove(listeners[4]);
    game->OnGameOver.Remove(listeners[5]);
    game->OnGamePassed.Remove(listeners[6]);
  }
  listeners.clear();
  MissionBase::EndMission();
}

void HealthTestMission::Construct(foundation::AudioService& audio) { audioService = audio; }

void HealthTestMission::StartMission(characters::CharacterBlueprint* view, std::string) {
  MissionBase::StartMission(view, "health_test_mission");
  MoveCameraTo(parts.cameraPoint.get());
  if (view) {
    if (auto* spot = parts.dabbitSpawnPoint.get()) {
      view->transform().SetPosition(spot->transform().position());
      // The spawn point's scale is used as it is here, without the mirroring of the treadmill.
      view->transform().SetLocalScale(spot->transform().localScale());
    }
    if (auto* anim = view->Animator()) anim->SetTrigger(parts.sitting);
  }
  if (auto* screen = parts.fadeScreen.get()) foundation::Fader::Fade(*screen, foundation::Fader::FadeSettings::Unfade, 1.0f);
  if (audioService && parts.machineSound) audioService->PlaySound(parts.machineSound);
  engine::Ref<HealthTestMission> self = *this;
  engine::Ref<characters::CharacterBlueprint> patientRef = view ? engine::Ref<characters::CharacterBlueprint>(*view) : engine::Ref<characters::CharacterBlueprint>{};
  // The steps run one after another: sitting, one sprite fading out, the other fading in, the
  // happy trigger, then the final wait. With both sprites present that takes timeSitting plus 2
  // seconds plus delayBeforeEnd; a missing sprite shortens it by its second.
  auto sequence = engine::tween::Sequence();
  sequence.AppendInterval(parts.timeSitting);
  if (auto* hide = parts.SpriteToHide.get()) {
    sequence.Append(engine::tween::To(*hide, [hide] { return hide->color().a; }, [hide](float a) { hide->SetColor(hide->color().WithAlpha(a)); }, 0.0f, 1.0f));
  }
  if (auto* show = parts.SpriteToShow.get()) {
    sequence.Append(engine::tween::To(*show, [show] { return show->color().a; }, [show](float a) { show->SetColor(show->color().WithAlpha(a)); }, 1.0f, 1.0f));
  }
  sequence.AppendCallback([self, patientRef] {
    // The patient's Ref is empty when the mission started without a view, and then only the
    // trigger is skipped while the sequence goes on.
    if (self && patientRef && patientRef->Animator()) patientRef->Animator()->SetTrigger(self->parts.happy);
  });
  sequence.AppendInterval(parts.delayBeforeEnd);
  // The test never ends itself: its stage is the bar's last, whose gift closes the visit.
  sequence.AppendCallback([self] {
    if (self && self->parts.progressBar) self->parts.progressBar->MoveToNextItem();
  });
}

}  // namespace vet
