/*
 * Runs the preview as a chain of timed steps, each started by the end of the one before.
 * InitPreview picks the actor and lets the coach point, a delayed call plays the answer, and Leave
 * moves the figure out by its idle mode. Each way through ends in EndPreivew, also when the figure
 * is missing, so the listeners waiting for the end are still told.
 */
#include "minigames/soccer/soccer_preview_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/sorting_group.h"
#include "foundation/audio/audio_service.h"
#include "foundation/services/analytics_logger.h"

namespace soccer {

namespace {
constexpr const char* kFlows = "soccer_flows";

std::string Choosing(foundation::CharactersName c) { return "choosing_" + std::string(foundation::Name(c)); }

// The shift is relative to the order the figure already has; without a sorting group nothing
// changes.
void ShiftOrder(engine::Object& figure, int by) {
  if (auto* group = figure.GetInChildren<engine::SortingGroup>(true)) group->SetSortingOrder(group->sortingOrder() + by);
}
}  // namespace

// The first entry with the name wins. Without a match the result has the name None and empty
// handles, which InitPreview recognises by the empty figure.
SoccerPreviewController::CharacterData SoccerPreviewController::GetCharacterByName(foundation::CharactersName character) const {
  for (const auto& c : settings.characters)
    if (c.name == character) return c;
  return {};
}

// The index follows the order of the clip list, not the enum's values. With three clips, Jelvy's
// index 3 is out of range and gives an empty clip, which Play skips.
engine::ClipRef SoccerPreviewController::GetSoundByCharacter(foundation::CharactersName character) const {
  int index = -1;
  switch (character) {
    case foundation::CharactersName::Dunmo: index = 0; break;
    case foundation::CharactersName::Torvik: index = 1; break;
    case foundation::CharactersName::Dabbit: index = 2; break;
    case foundation::CharactersName::Jelvy: index = 3; break;
    default: break;
  }
  if (index < 0 || index >= static_cast<int>(settings.pickSounds.size())) return {};
  return settings.pickSounds[static_cast<size_t>(index)];
}

void SoccerPreviewController::Play(const engine::ClipRef& clip) {
  if (audioService && clip) audioService->PlaySound(clip);
}

void SoccerPreviewController::InitPreview(foundation::CharactersName character) {
  actor = GetCharacterByName(character);
  foundation::AnalyticsLogger::LogEvent(kFlows, Choosing(actor.name), "start");
  settings.coatch.IfAlive([](engine::Animator& a) { a.SetTrigger("point"); });
  Play(settings.coatchPointingSound);
  engine::tween::DelayedCall(kPointSeconds, [this, character] {
    if (!actor.transform) {
      // Nobody of the bench to send off: the shots start once Posy has pointed.
      engine::log::Warning("{} has no place in the soccer preview", foundation::Name(character));
      EndPreivew();
      return;
    }
    actor.animator.IfAlive([](engine::Animator& a) { a.SetBool("idle", false); });
    Play(GetSoundByCharacter(character));
    // The friend's own delay comes on top of the pointing: a sitting friend with a delay of 1 s is
    // gone after 2 + 1 + 0.5 + 4 = 7.5 s, a standing or flying one after 7 s.
    engine::tween::DelayedCall(actor.delayUntilMove, [this] { Leave(); }).Owner(object());
  }).Owner(object());
}

void SoccerPreviewController::Leave() {
  engine::Object* figure = actor.transform.get();
  // The figure is looked up afresh, as it may have gone during the delay.
  if (!figure) return EndPreivew();
  engine::Transform& t = figure->transform();
  using Mode = CharacterData::IdleMode;
  switch (actor.idleMode) {
    case Mode::sitting: {
      ShiftOrder(*figure, 1);
      glm::vec3 at = t.localPosition();
      // Getting up is a diagonal move, from (2, -1) to (1, -2) with z set to 0. The walk starts on
      // its completion, so the two moves never pull at the same position, and it ends at local x =
      // -10 wherever it began.
      engine::tween::LocalMoveTo(t, glm::vec3{at.x - 1.0f, at.y - 1.0f, 0.0f}, kStandUpSeconds).OnComplete([this, &t] {
        Play(settings.walkingSOund);
        engine::tween::LocalMoveX(t, -kOutOfView, kLeaveSeconds).OnComplete([this] { EndPreivew(); });
      });
      break;
    }
    case Mode::flying:
      Play(settings.jelvyOpenParasolSound);
      Play(settings.jelvyFlyingSound);
      settings.parasolClosed.IfAlive([](engine::Object& o) { o.SetActive(false); });
      settings.parasolOpen.IfAlive([](engine::Object& o) { o.SetActive(true); });
      ShiftOrder(*figure, -1);
      engine::tween::LocalMoveY(t, kOutOfView, kLeaveSeconds).Ease(engine::Ease::InSine).OnComplete([this] { EndPreivew(); });
      break;
    default:
      Play(settings.standingSound);
      Play(settings.walkingSOund);
      ShiftOrder(*figure, 1);
      engine::tween::LocalMoveX(t, -kOutOfView, kLeaveSeconds).OnComplete([this] { EndPreivew(); });
      break;
  }
}

void SoccerPreviewController::EndPreivew() {
  // Sound is stopped before the event, so that this can't cut off anything a listener starts. The
  // object is switched off last, after the listeners and the log.
  if (audioService) audioService->StopSound();
  OnEndPreview();
  foundation::AnalyticsLogger::LogEvent(kFlows, Choosing(actor.name), "complete");
  object().SetActive(false);
}

}  // namespace soccer
