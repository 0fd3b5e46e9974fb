/*
 * Runs the hall twice: first for the call and the dressing, later for the trophy walk. StartAction
 * rings the bell and shows the arrows, a click leads on to the phone, and the accepted call swaps
 * the hall for the clothes scene until the closet is complete. StartGetTrophy then brings the hall
 * back and sends the carrier to the shelf. The steps are reported through events, which the game's
 * controller hooks to move the friend and the cameras.
 */
#include "minigames/firestation/hall/firestation_scene.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "foundation/services/ads_service.h"
#include "minigames/firestation/dressing/closet.h"
#include "minigames/firestation/firestation_runner.h"
#include "minigames/firestation/flows.h"
#include "minigames/firestation/hall/character_movement.h"
#include "minigames/firestation/hall/phone.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/input_controller.h"

namespace firestation {

using minigames::Helper;

void FirestationScene::Construct(foundation::AdsService& ads) { adsService = ads; }

void FirestationScene::OnSceneStart() {
  if (auto* closet = settings.closet.get()) {
    closet->Complete.Add(*this, [this] { DressingFinished(); });
    closet->SetWear.Add(*this, [this] { PlayWearClip(); });
  }
  if (auto* phone = settings.phone.get()) {
    phone->CompleteCall.Add(*this, [this] { HandleAccept(); });
    phone->ApplyCall.Add(*this, [this] { CallAccepted(); });
  }
  if (auto* carrier = settings.characterMovement.get()) carrier->SetTrophy.Add(*this, [this] { SetTrophy(); });
  FirestationRunner::PlaySound("EmergencyAlarm");
  if (auto* helper = settings.pointerHelper.get(); helper && settings.arrows) {
    helper->SetHint(*settings.arrows, Helper::HelperType::Scale, minigames::ScreenPointOf(settings.arrows->transform().position()),
                    "arrows_hint", true, false);
  }
}

void FirestationScene::StartAction(foundation::CharactersName character) {
  GameAction::StartAction(character);
  LogFlow(character, "phone_scene_start");
  if (auto* phone = settings.phone.get()) phone->Init(character);
  if (auto* objects = settings.startSceneObjects.get()) objects->SetActive(true);
  PlayMusic(engine::AudioClip::Load(settings.background));
  PlayAudio(engine::AudioClip::Load(settings.bellClip), 0.0f, true);
  StartRoutine(ShowArrows());
}

engine::Routine FirestationScene::ShowArrows() {
  co_await engine::Seconds{kArrowsDelay};
  if (auto* arrows = settings.arrows.get()) arrows->SetActive(true);
  // Clicks are heard only from here on, after the delay. The flag keeps a second StartAction from
  // adding the handler again, which would run HandleClick twice per click.
  if (auto* input = settings.inputController.get(); input && !listening) {
    listening = true;
    input->OnClick.Add(*this, [this] { HandleClick(); });
  }
}

// The visible arrows act as the gate: the first click hides them, and further clicks return early,
// so onClick is raised once for each showing.
void FirestationScene::HandleClick() {
  engine::Object* arrows = settings.arrows.get();
  if (!arrows || !arrows->activeSelf()) return;
  arrows->SetActive(false);
  if (auto* helper = settings.pointerHelper.get()) {
    // One helper serves both hints, so the arrows' hint is put away before the pointer is set on
    // the button that takes the call.
    helper->Show(false);
    if (auto* target = settings.applyCall.get()) {
      helper->SetHint(target->object(), Helper::HelperType::Scale, minigames::ScreenPointOf(target->transform().position()),
                      "apply_call_hint", true, false);
    }
  }
  onClick();
  FirestationRunner::PlaySound("Walking");
}

void FirestationScene::CallAccepted() {
  StopSound();
  LogFlow(charactersName, "phone_call_accepted");
  engine::ClipRef pickUp = engine::AudioClip::Load(settings.applyClip);
  PlayAudio(pickUp, 0.0f, false);
  // The talk is held back by the length of the pick-up clip: a 1.5 s clip puts it at 1.5 s. If
  // that clip is empty, the delay is 0.
  PlayAudio(engine::AudioClip::Load(settings.talkingClip), pickUp ? static_cast<float>(pickUp->length()) : 0.0f, false);
}

// The clothes scene is on before onPhoneCallFinished is raised, so the controller places the
// friend and starts the dressing in a scene that is already showing.
void FirestationScene::HandleAccept() {
  StopSound();
  if (auto* phone = settings.phone.get()) phone->Hide();
  if (auto* hall = settings.firstScene.get()) hall->SetActive(false);
  if (auto* clothes = settings.clothesScene.get()) clothes->SetActive(true);
  onPhoneCallFinished();
  LogFlow(charactersName, "phone_scene_complete");
}

void FirestationScene::PlayWearClip() {
  // An empty list has to leave here, since the pick is used directly as an index.
  if (settings.wearCompleteClips.empty()) return;
  int pick = engine::Rand().Range(0, static_cast<int>(settings.wearCompleteClips.size()));
  PlayAudio(engine::AudioClip::Load(settings.wearCompleteClips[static_cast<size_t>(pick)]), 0.0f, false);
}

// Listeners hear of the dressing at once, but the scene ends only after kAfterDressing. Complete
// is raised before the objects are switched off, so the controller has already turned to the
// runner camera when the hall goes.
void FirestationScene::DressingFinished() {
  onDressingFinished();
  engine::tween::DelayedCall(kAfterDressing, [this] {
    if (auto* ads = adsService.get()) ads->HideBanner();
    Complete();
    if (auto* objects = settings.startSceneObjects.get()) objects->SetActive(false);
    if (auto* clothes = settings.clothesScene.get()) clothes->SetActive(false);
  });
  LogFlow(charactersName, "wear_clothes_complete");
}

engine::Routine FirestationScene::GetTrophy(int Id) {
  if (auto* phone = settings.phone.get()) phone->Hide();
  // The hall is back before the carrier comes in, so the carrier walks in it from the start.
  if (auto* objects = settings.startSceneObjects.get()) objects->SetActive(true);
  if (auto* hall = settings.firstScene.get()) hall->SetActive(true);
  if (auto* clothes = settings.clothesScene.get()) clothes->SetActive(false);
  if (auto* shelf = settings.shelfTrophy.get()) shelf->SetActive(true);
  if (auto* carrier = settings.characterMovement.get()) {
    // The order matters: SetStartPos resets the walk, CreateTrophy finds the shelf, and
    // MoveToTarget needs that shelf, or it would report the walk as complete at once.
    carrier->object().SetActive(true);
    carrier->SetStartPos();
    carrier->CreateTrophy(Id);
    carrier->MoveToTarget(kTrophyWalk);
  }
  if (auto* bell = settings.bell.get()) {
    // Running tweens are cancelled before the rotation is reset; one left alive would turn the
    // bell away from upright again.
    engine::tween::CancelAll(*bell);
    bell->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    for (size_t i = 0; i < bell->childCount(); ++i) bell->child(i).SetActive(false);
  }
  co_await engine::Seconds{1.0f};
}

void FirestationScene::StartGetTrophy(int Id) { StartRoutine(GetTrophy(Id)); }

// Moves the friend in two legs, the second started when the first ends. Its goal counts from the
// end of the step, so the whole way along x is kStep.x + kWalk. The first leg also brings z to 0,
// whatever it was.
void OnCallRecieved::StateEntered(engine::Animator& animator, const std::string&) {
  engine::Transform& t = animator.transform();
  glm::vec3 at = t.position();
  glm::vec3 step{at.x + kStep.x, at.y + kStep.y, 0.0f};
  engine::tween::MoveTo(t, step, kStepTime).OnComplete([&t, step] { engine::tween::MoveX(t, step.x + kWalk, kWalkTime); });
}

}  // namespace firestation
