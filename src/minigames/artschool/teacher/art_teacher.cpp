/*
 * Walks the teacher to and fro between two local x values and lets other code stop her or make her
 * react. Tick moves her through Step only while she has a direction, the game is not over and
 * standing is false; the reaction methods work by setting those flags and playing an animator
 * state. She turns at an end of the walk, or by a delayed call that follows an alert. The delayed
 * calls hold a handle to her and check it, since she may be destroyed first.
 */
#include "minigames/artschool/teacher/art_teacher.h"

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "foundation/audio/named_sound.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/scene/scene_pieces.h"

namespace artschool {

namespace {

foundation::SoundManager& Sounds() { return foundation::SoundManager::Instance(); }

}  // namespace

// Until this runs the direction is zero and Tick does not move her. Right matches the unmirrored
// scale that AddArtTeacher gives her.
void ArtTeacher::OnSceneStart() { walkDirection = {1.0f, 0.0f}; }

void ArtTeacher::Tick() {
  if (walkDirection != glm::vec2(0.0f) && !gameOver && !standing) {
    Step();
  } else if (standing) {
    Sounds().StopAmbienceSound();
  }
  if (engine::Object* view = settings.fieldOfView.get()) view->SetActive(!standing);
}

void ArtTeacher::Step() {
  float x = transform().localPosition().x;
  if (walkDirection.x < 0.0f) {
    if (x >= settings.minValueX) {
      canMove = true;
    } else {
      Mirror();
      walkDirection = {1.0f, 0.0f};
      switchedOnThisWalk = false;
    }
  } else if (walkDirection.x > 0.0f) {
    if (x <= settings.maxValueX) {
      canMove = true;
    } else {
      walkDirection = {-1.0f, 0.0f};
      Mirror();
      switchedOnThisWalk = false;
    }
  } else {
    canMove = false;
  }
  // She walks along her own axes, so the step is along x whichever way she faces.
  if (canMove) transform().Translate(glm::vec3(walkDirection * settings.speed * engine::Time::delta(), 0.0f));
  Sounds().PlayAmbienceSound(foundation::LoadClip(settings.walkingSound));
  MaybeAnnounceTurn();
}

// Tested on each walking frame, so a higher frame rate means more alerts. With switchWhenReachEnd
// set, one alert blocks the next until Step clears the flag at an end of the walk; the announced
// turn itself does not clear it.
void ArtTeacher::MaybeAnnounceTurn() {
  if (settings.switchWhenReachEnd && switchedOnThisWalk) return;
  if (engine::Rand().Value() > settings.switchMoveChance) return;
  switchedOnThisWalk = true;
  Sounds().PlaySound(foundation::LoadClip(settings.turnAlert), true);
  engine::Ref<ArtTeacher> self(*this);
  engine::tween::DelayedCall(settings.turnDelay, [self] {
    if (!self) return;
    // The direction is read when the delay ends, not when the alert sounds. If she turned at an
    // end meanwhile, this sends her back towards it and Step turns her there again.
    self->walkDirection = self->walkDirection.x > 0.0f ? glm::vec2(-1.0f, 0.0f) : glm::vec2(1.0f, 0.0f);
    self->Mirror();
  });
}

// Flips her children too, such as the view cone. Each call toggles, so it must come once with each
// change of direction, or she would walk backwards.
void ArtTeacher::Mirror() {
  glm::vec3 scale = transform().localScale();
  scale.x = -scale.x;
  transform().SetLocalScale(scale);
}

void ArtTeacher::PlayState(const char* state) {
  if (engine::Animator* animator = settings.characterAnimator.get()) animator->Play(state, 1.0f);
}

void ArtTeacher::PlayConfusedAnimation() {
  // Drops the earlier pause so its callback cannot end this one early. With a pause of 2 seconds,
  // caught at 0 and again at 1.5, she walks on at 3.5 and not at 2.
  engine::tween::Cancel(pauseCall);
  standing = true;
  Sounds().PlaySound(foundation::LoadClip(settings.ohnoSound), true);
  if (engine::Animator* animator = settings.characterAnimator.get()) animator->Play(kCaught);
  engine::Ref<ArtTeacher> self(*this);
  pauseCall = engine::tween::DelayedCall(settings.caughtPause, [self] {
                if (!self) return;
                self->PlayState(kWalking);
                self->standing = false;
                self->pauseCall = 0;
              }).id();
}

void ArtTeacher::DisableCharacterMoving(bool enable) {
  standing = enable;
  PlayState(enable ? kPleased : kWalking);
}

void ArtTeacher::PlayHappyAtEndGame() {
  standing = true;
  Sounds().PlaySound(foundation::LoadClip(settings.happySound), true);
  if (engine::Animator* animator = settings.characterAnimator.get()) animator->Play(kClapping);
}

void ArtTeacher::GameEnd() { gameOver = true; }

void ArtTeacher::OnDestroyed() { engine::tween::Cancel(pauseCall); }

ArtTeacher& AddArtTeacher(engine::Object& room, glm::vec2 feetAt, float minLocalX, float maxLocalX) {
  constexpr float kScale = 0.55f;
  // Her body, in the cast's pixels at her size: what a claw or a friend bumps into.
  constexpr glm::vec2 kBody{1.6f, 4.2f};
  constexpr glm::vec2 kEyes{0.3f, 3.25f};
  // Divides out her own scale, which the cone inherits as her child: 0.9 / 0.55 is about 1.64, and
  // 1.64 times 0.55 is 0.9 again in the room.
  constexpr float kViewScale = 0.9f / kScale;

  engine::Object& teacher = foundation::Child(room, ArtTeacher::kColliderName, feetAt, kScale);
  teacher.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = "tinta", .sortingLayer = "Characters", .order = 2});
  engine::Animator& animator = teacher.Add<engine::Animator>(engine::Animator::Settings{.controller = "teacher"});
  // The offset of half the height puts the lower edge of the box at her feet: a height of 4.2
  // centred at 2.1 spans 0 to 4.2.
  teacher.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = kBody, .offset = {0.0f, kBody.y * 0.5f}, .isTrigger = true});

  engine::Object& view = foundation::Child(teacher, "FieldOfView", kEyes, kViewScale);
  foundation::Picture(view, "artschool/as_view_cone", "Characters", 1);

  ArtTeacher::Settings s;
  s.minValueX = minLocalX;
  s.maxValueX = maxLocalX;
  s.characterAnimator = animator;
  s.fieldOfView = view;
  return teacher.Add<ArtTeacher>(std::move(s));
}

}  // namespace artschool
