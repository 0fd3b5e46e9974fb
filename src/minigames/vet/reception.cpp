/*
 * Plays the opening and closing scenes of a visit as timed chains of callbacks and moves.
 * Vet::StartMission builds one tween sequence that ends by calling EndMission once the screen is
 * dark; EndMission then places the patient indoors and starts a separate timer that clears the
 * screen and brings up the progress bar. EndingMission chains delayed calls instead: happy
 * animation, coins, results, then its own EndMission. Both depend on Construct for sound and go on
 * silently without it. The callbacks outlive the call that makes them, so they hold references and
 * test them before use.
 */
#include "minigames/vet/reception.h"

#include <limits>

#include "characters/views/character_blueprint.h"
#include "characters/views/character_sprite_resolver.h"
#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "foundation/audio/audio_service.h"
#include "foundation/ui/helpers/fader.h"
#include "minigames/framework/achievements/achievements_controller.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/vet/bag.h"
#include "minigames/vet/ui_helper.h"
#include "minigames/vet/wounds.h"

namespace vet {

void Vet::Construct(foundation::AudioService& audio) { audioService = audio; }

void EndingMission::Construct(foundation::AudioService& audio) { audioService = audio; }

void Vet::Play(const engine::ClipRef& clip, bool loop) {
  if (audioService && clip) audioService->PlaySound(clip, 0.0f, loop);
}

// Queues the whole walk and returns at once. With the default durations the bird comes out at 2 s,
// the jump starts at 4 s, the walk at 5.5 s, the patient reaches the door at 9.5 s and the fade
// begins at 10.5 s. The name passed in is ignored: the mission always registers as "reception".
// Without a view nothing is queued, so EndMission is not reached from here.
void Vet::StartMission(characters::CharacterBlueprint* view, std::string) {
  MissionBase::StartMission(view, "reception");
  if (!view) return;
  if (auto* disabler = view->object().Get<SpriteDisabler>()) spriteDisabler = *disabler;
  engine::Transform& t = view->transform();
  if (auto* spawn = parts.positions.spawn.get()) {
    t.SetPosition(spawn->transform().position());
    t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(spawn->transform().localScale());
  }
  if (auto* armature = view->AnimationComponent()) animatorArmature = *armature;
  if (auto* anim = view->Animator()) animator = *anim;

  const Animations& a = parts.animations;
  const Durations& d = parts.durations;
  engine::Ref<Vet> self = *this;
  engine::Ref<characters::CharacterBlueprint> patientRef = *view;
  auto sequence = engine::tween::Sequence();
  // The animation names are captured by value, so the callback doesn't depend on the local
  // reference `a`, which is gone when it runs.
  sequence.AppendCallback([self, a] {
    if (!self) return;
    if (self->animator) self->animator->SetBool(a.sitting, true);
    self->Play(self->parts.samples.sitting, true);
  });
  sequence.AppendInterval(d.sitting);
  sequence.AppendCallback([self, a] {
    if (!self) return;
    if (self->audioService) self->audioService->StopSound();
    // The bird sings twice while it is out.
    if (self->audioService && self->parts.samples.clock) {
      const engine::ClipRef& clip = self->parts.samples.clock;
      self->audioService->PlaySound(clip, 0.0f, false);
      // The second play is put off by the clip's own length, so a clip of 0.8 s starts at 0 and
      // again at 0.8 s.
      self->audioService->PlaySound(clip, static_cast<float>(clip->length()), false);
    }
    if (auto* clock = self->parts.references.clock.get()) {
      clock->SetBool(a.clock, true);
      engine::Ref<engine::Animator> clockRef = *clock;
      // This timer runs beside the sequence and holds nothing up. It keeps the clock and not the
      // mission, so the bird still goes back in if the mission is gone by then.
      engine::tween::DelayedCall(ClockSoundDuration, [clockRef, a] {
        if (clockRef) clockRef->SetBool(a.clock, false);
      });
    }
    // The door's animator is built disabled; it has to be on before the closing trigger is sent to
    // it later in the sequence.
    if (auto* door = self->parts.references.animator.get()) door->SetEnabled(true);
  });
  sequence.AppendInterval(d.sitting);
  sequence.AppendCallback([self, a] {
    if (!self) return;
    self->Play(self->parts.samples.comeIn);
    if (self->animator) {
      self->animator->SetBool(a.sitting, false);
      self->animator->SetTrigger(a.jump);
    }
  });
  if (auto* to = parts.positions.jumpOffTo.get()) {
    sequence.Append(engine::tween::MoveTo(t, to->transform().position(), d.jump).Ease(engine::Ease::Linear));
  } else {
    // A missing marker still costs the same time, so the sounds and animations that follow keep
    // their place.
    sequence.AppendInterval(d.jump);
  }
  sequence.AppendInterval(d.delayAfterJump);
  sequence.AppendCallback([self, a] {
    if (!self) return;
    if (self->animator) self->animator->SetBool(a.walking, true);
    self->Play(self->parts.samples.walking);
  });
  if (auto* to = parts.positions.endPoint.get()) {
    sequence.Append(engine::tween::MoveTo(t, to->transform().position(), d.move).Ease(engine::Ease::Linear));
  } else {
    sequence.AppendInterval(d.move);
  }
  sequence.AppendCallback([self, patientRef, a] {
    if (!self) return;
    // The patient vanishes as the door closes, and is made active again only after the fade, when
    // the change of room can't be seen.
    if (patientRef) patientRef->object().SetActive(false);
    self->Play(self->parts.samples.closeDoor);
    if (auto* door = self->parts.references.animator.get()) door->SetTrigger(a.closeDoor);
  });
  sequence.AppendInterval(d.waitBeforeTransition);
  if (auto* screen = parts.references.fadeScreen.get()) {
    sequence.Append(foundation::Fader::Fade(*screen, foundation::Fader::FadeSettings::Fade, 1.0f));
  } else {
    sequence.AppendInterval(foundation::Fader::Duration);
  }
  sequence.AppendCallback([self, patientRef, a] {
    if (!self) return;
    if (self->audioService) self->audioService->StopSound();
    if (self->animator) {
      self->animator->SetBool(a.walking, false);
      self->animator->SetBool(a.sitting, true);
      self->animator->object().SetActive(true);
    }
    if (patientRef) {
      if (auto* resolver = patientRef->object().Get<characters::CharacterSpriteResolver>()) {
        // Sets the hat, outfit and other categories to label "0" while the patient is still
        // inactive, so it reappears with that look already loaded.
        resolver->LoadAvatarFromJson(kTempLook, "temp", "", true);
      }
      patientRef->object().SetActive(true);
    }
    self->EndMission();
  });
}

// Runs with the screen dark. The patient is moved and scaled before the bag is initialized with
// it, and the camera call comes before the screen begins to clear, because the unfade waits for
// `waitBeforeTransition`.
void Vet::EndMission() {
  characters::CharacterBlueprint* view = character.get();
  if (view) {
    engine::Transform& t = view->transform();
    if (auto* indoor = parts.positions.spawnPointIndoor.get()) {
      t.SetPosition(indoor->transform().position());
      t.SetRotation(indoor->transform().rotation());
    }
    t.SetLocalScale(parts.positions.indoorScale);
    if (auto* bag = parts.references.bagMenu.get()) bag->Initialize(*view);
  }
  MissionBase::EndMission();

  engine::Ref<engine::RectTransform> screen = parts.references.fadeScreen;
  engine::Ref<minigames::ActivityProgressBar> bar = parts.progressBar;
  engine::Ref<characters::CharacterBlueprint> patientRef = character;
  // Captures the screen, bar and patient rather than the mission, so the screen clears even if
  // this object is gone. The bar waits for the unfade to complete; with no fade screen it is shown
  // as soon as the delay is over.
  engine::tween::DelayedCall(parts.durations.waitBeforeTransition, [screen, bar, patientRef] {
    auto showBar = [bar, patientRef] {
      if (!bar || !patientRef) return;
      bar->object().SetActive(true);
      bar->GenerateStages(patientRef->CharacterName(), foundation::BuildingName::Vet, std::numeric_limits<int>::max());
    };
    if (!screen) {
      showBar();
      return;
    }
    foundation::Fader::Fade(*screen, foundation::Fader::FadeSettings::Unfade, 1.0f).OnComplete(showBar);
  });
  if (animator) animator->SetBool(parts.animations.afterTransition, true);
  MoveCameraTo(parts.positions.camPointIndoor.get());
  if (spriteDisabler) spriteDisabler->Show(false);
}

// With the default values the happy animation has 1 s, the coins follow with no further delay, and
// EndMission comes 0.3 s after the results helper reports back. Without a UI helper the chain
// stops before the results, and EndMission is not called from here.
void EndingMission::StartMission(characters::CharacterBlueprint* view, std::string) {
  MissionBase::StartMission(view, "ending_mission");
  const ChangableValues& v = parts.changableValues;
  if (view && view->Animator()) view->Animator()->SetTrigger(v.happyAnimation);
  engine::Ref<EndingMission> self = *this;
  engine::tween::DelayedCall(v.happyFor, [self] {
    if (!self) return;
    const ChangableValues& values = self->parts.changableValues;
    if (auto* patientView = self->character.get(); patientView && patientView->Animator()) {
      patientView->Animator()->SetTrigger(values.triggerCoinAnimation);
    }
    if (self->audioService && self->parts.samples.coins) self->audioService->PlaySound(self->parts.samples.coins, 0.0f, false);
    engine::tween::DelayedCall(values.delayBeforeSpawn, [self] {
      if (!self || !self->parts.uiHelper) return;
      // Coins start from the mission's own position when no spawn point is set.
      glm::vec3 at = self->parts.spawnCoinsPoint ? self->parts.spawnCoinsPoint->transform().position() : self->transform().position();
      self->parts.uiHelper->OpenResultsWithCoins(self->parts.changableValues.coinsForMission, at, [self] {
        engine::tween::DelayedCall(kAfterCoins, [self] {
          if (self) self->EndMission();
        });
      });
    });
  });
}

void EndingMission::EndMission() {
  // The clinic has no score banner; a scene that has one gets its mark.
  if (auto* helper = parts.uiHelper.get()) {
    if (auto* achievements = helper->AchievementsController()) achievements->CompleteAgentAchievement();
  }
  if (audioService && parts.samples.finish) audioService->PlaySound(parts.samples.finish, 0.0f, false);
  MissionBase::EndMission();
}

}  // namespace vet
