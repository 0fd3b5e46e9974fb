/*
 * Runs the splinter pulling from the first hint to the end of the mission. StartMission collects
 * the wounds and bag items and gives each wound a listener for either the ordinary or the shy
 * patient. Both routes lead to Pull, which waits for the next update, then plays the sounds, marks
 * the wound completed, shakes the pliers and tests for the end. The pliers' return calls
 * ShowHelper, which opens the next unfinished wound. Delayed steps hold references and check them
 * first, because the mission or its objects may be gone by then.
 */
#include "minigames/vet/splinters.h"

#include "characters/views/character_blueprint.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/render/screen.h"
#include "foundation/audio/audio_service.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/interaction/action_item_base.h"
#include "minigames/vet/items.h"

namespace vet {

using minigames::ActionItemBase;
using minigames::ActionPointBase;

void BruiseMiniGame::Construct(foundation::AudioService& audio) { audioService = audio; }

void BruiseMiniGame::Play(const engine::ClipRef& clip) {
  if (audioService && clip) audioService->PlaySound(clip);
}

void BruiseMiniGame::StartMission(characters::CharacterBlueprint* view, std::string) {
  PremiumMissionBase::StartMission(view, "bruise_mini_game");
  const ChangableValues& v = parts.changableValues;
  BruisesBagMenu* bag = parts.references.bruisesBagMenu.get();
  if (!bag) return;
  wounds.clear();
  for (WoundBase* w : bag->WoundsOf(v.woundType)) wounds.emplace_back(*w);
  items.clear();
  if (const auto* page = bag->StateOf(v.step)) items = page->bagItems;
  bool scary = view && view->CharacterName() == v.characterToScare;
  // The two modes go together. An ordinary patient gets drag and drop with the item sticking to
  // the point; the shy one gets continuous dragging without sticking, and its handler judges the
  // drag step at the moment of the trigger.
  auto mode = scary ? ActionPointBase::OnTriggerMode::None : ActionPointBase::OnTriggerMode::StickToPoint;
  auto condition = scary ? ActionItemBase::ActionCondition::ContinuousDragging : ActionItemBase::ActionCondition::DragNDrop;
  woundListeners.clear();
  for (auto& w : wounds) {
    w->SetInteractable(true);
    w->SetCompleted(false);
    w->SetTriggerMode(mode);
    // Ids are kept in the order of wounds, since CheckEnd removes them by index.
    woundListeners.push_back(w->OnTrigger.Add(*this, [this, scary](ActionPointBase& point, ActionItemBase& item) {
      if (scary) {
        CheckForCompletionScary(point, item);
      } else {
        CheckForCompletionDefault(point, item);
      }
    }));
  }
  for (auto& item : items) {
    if (item) item->SetCondition(condition);
  }
  bag->Show(v.step, v.woundType, true);
  WoundBase* first = nullptr;
  for (auto& w : wounds) {
    if (!w->IsCompleted()) {
      first = w.get();
      break;
    }
  }
  if (!first) return;
  current = *first;
  if (auto* helper = parts.references.helper.get()) helper->SetHint(minigames::ScreenPointOf(first->transform().position()), "clean_wound_" + first->object().name());
  if (auto* hand = parts.handHelper.get(); hand && !items.empty() && items.front()) {
    hand->SetHint(minigames::ScreenPointOf(items.front()->transform().position()), minigames::ScreenPointOf(first->transform().position()), "remove_sharp_from_wound", minigames::Helper::LoopType::Restart);
    hand->Show(true);
  }
  // The loop above opened all wounds; this call closes them again and leaves only the first
  // unfinished one open.
  ShowHelper(true);
}

// Moves the hint to the first unfinished wound and opens it if state is true. With no unfinished
// wound it returns early and changes nothing.
void BruiseMiniGame::ShowHelper(bool state) {
  WoundBase* next = nullptr;
  for (auto& w : wounds) {
    if (w && !w->IsCompleted()) {
      next = w.get();
      break;
    }
  }
  if (!next) return;
  current = *next;
  // Closing all wounds before opening the next keeps at most one of them ready for the pliers.
  for (auto& w : wounds) w->SetInteractable(false);
  if (auto* helper = parts.references.helper.get()) helper->SetHint(minigames::ScreenPointOf(next->transform().position()), "clean_wound_" + next->object().name());
  next->SetInteractable(state);
}

void BruiseMiniGame::CheckForCompletionDefault(ActionPointBase& point, ActionItemBase& item) { Pull(point, item, false); }

void BruiseMiniGame::CheckForCompletionScary(ActionPointBase& point, ActionItemBase& item) {
  // The shy friend's rule counts the finger's last step in the window's own pixels: on the logical
  // screen a one-pixel creep in a small window is already too long a step to scare.
  glm::vec2 d = item.DragDelta() * engine::Screen::layout().scale;
  // This is a squared length, so the default limit of 2 means a step of about 1.41 pixels. A step
  // of (1, 1) gives 2 and still scares; a step of (2, 0) gives 4 and pulls.
  float s = d.x * d.x + d.y * d.y;
  auto* wound = dynamic_cast<WoundBase*>(&point);
  // With maxScaryTimes at 3, three slow approaches scare and the fourth pulls even if slow. At the
  // default of 0 no approach scares.
  if (s <= parts.changableValues.dragDeltaForDunmo && scares < parts.maxScaryTimes && wound) {
    ++scares;
    switch (wound->GetWoundSpot()) {
      case WoundBase::WoundSpot::Head:
        currentAnimation = parts.animations.scaryHead;
        break;
      case WoundBase::WoundSpot::Hand:
        currentAnimation = parts.animations.scaryHand;
        break;
      case WoundBase::WoundSpot::Body:
        currentAnimation = parts.animations.scaryBody;
        break;
    }
    Play(parts.samples.dunmoHideSound);
    DunmoAnimation(true);
    engine::Ref<BruiseMiniGame> self = *this;
    // With the defaults the patient hides for 3 seconds, then DunmoAnimation(false) waits another
    // 1.4 before the wounds return, about 4.4 seconds after the scare.
    engine::tween::DelayedCall(parts.changableValues.secondsScared, [self] {
      if (self) self->DunmoAnimation(false);
    });
    return;
  }
  // A pull starts the count afresh, so the next splinter can scare the full number of times again.
  scares = 0;
  Pull(point, item, true);
}

void BruiseMiniGame::Pull(ActionPointBase& point, ActionItemBase& item, bool) {
  if (auto* hand = parts.handHelper.get()) hand->Show(false);
  engine::Ref<BruiseMiniGame> self = *this;
  engine::Ref<ActionPointBase> pointRef = point;
  engine::Ref<ActionItemBase> itemRef = item;
  // The pull's steps follow on the next update, one after the other.
  engine::tween::DelayedCall(0.0f, [self, pointRef, itemRef] {
    if (!self || !pointRef || !itemRef) return;
    self->PlaySpikeAudio();
    // This marks the wound completed, so it has to run before CheckEnd, which would otherwise
    // still count the wound as unfinished.
    self->SetPlierAnimation(*pointRef, *itemRef);
    self->PlayDamagedAnimation();
    self->CheckEnd();
  });
}

void BruiseMiniGame::PlayDamagedAnimation() {
  if (auto* view = character.get(); view && view->Animator()) view->Animator()->SetTrigger(parts.animations.pullTrigger);
}

void BruiseMiniGame::PlaySpikeAudio() {
  Play(parts.samples.spikePull);
  const auto& reacts = parts.samples.characterReact;
  if (!reacts.empty()) Play(reacts[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(reacts.size())))]);
  engine::Ref<BruiseMiniGame> self = *this;
  // The sound of the splinter coming out is timed to the end of the shake: 4 loops of 0.3 seconds
  // make 1.2 seconds by default.
  engine::tween::DelayedCall(ShakeDuration(), [self] {
    if (self) self->Play(self->parts.samples.spikeOut);
  });
}

void BruiseMiniGame::SetPlierAnimation(ActionPointBase& point, ActionItemBase& item) {
  point.SetCompleted(true);
  point.SetInteractable(false);
  // The pliers stay locked through the shake and the flight home; the last callback below unlocks
  // them.
  item.SetInteractable(false);
  auto* pliers = dynamic_cast<Piler*>(&item);
  if (!pliers) return;
  const ChangableValues& v = parts.changableValues;
  if (auto* anim = pliers->Animator()) anim->SetBool(parts.animations.plierAnimation, true);
  if (auto* splinterAnim = point.object().Get<engine::Animator>()) splinterAnim->SetTrigger(parts.animations.plierAnimation);
  glm::vec3 p = point.transform().position();
  // The shake is centred on the wound's height and set 0.5 to its right, while the pliers keep
  // their own depth. For a wound at (2, 1) and a shake of 0.3, they start at (2.5, 0.85) and move
  // up to 1.15.
  glm::vec3 start{p.x + 0.5f, p.y - v.shakeStrange * 0.5f, pliers->transform().position().z};
  pliers->transform().SetPosition(start);
  if (auto* puff = pliers->Particles()) {
    puff->transform().SetPosition({start.x, start.y, puff->transform().position().z});
    puff->SetActive(true);
  }
  engine::Ref<BruiseMiniGame> self = *this;
  engine::Ref<Piler> pliersRef = *pliers;
  engine::tween::MoveY(pliers->transform(), p.y + v.shakeStrange * 0.5f, v.duration)
      .Loops(v.shakeCount, engine::Loop::PingPong)
      .Ease(engine::Ease::InOutSine)
      .OnComplete([self, pliersRef] {
        if (!self || !pliersRef) return;
        if (auto* puff = pliersRef->Particles()) puff->SetActive(false);
        if (auto* anim = pliersRef->Animator()) anim->SetBool(self->parts.animations.plierAnimation, false);
        // The pliers fly home out of reach: on the way they pass over the other splinters, which
        // the shy friend opens all at once when it comes out of hiding, and pull none.
        engine::tween::MoveTo(pliersRef->transform(), pliersRef->DefaultPosition(), pliersRef->settings().snapTime).OnComplete([self, pliersRef] {
          // Unlocking comes before the mission check, so the pliers become usable again even when
          // the mission is over or gone.
          if (pliersRef) pliersRef->SetInteractable(true);
          // Once the step is over the splinters belong to the next one: the return opens none.
          if (!self || self->ended) return;
          bool open = false;
          for (auto& w : self->wounds) open = open || (w && !w->IsCompleted());
          self->ShowHelper(open);
        });
      });
}

void BruiseMiniGame::CheckEnd() {
  for (auto& w : wounds) {
    if (w && !w->IsCompleted()) return;
  }
  // Guards against scheduling the ending twice. It differs from ended, which is set only when
  // EndMission runs after the delay.
  if (ending) return;
  ending = true;
  for (size_t i = 0; i < wounds.size() && i < woundListeners.size(); ++i) wounds[i]->OnTrigger.Remove(woundListeners[i]);
  woundListeners.clear();
  engine::Ref<BruiseMiniGame> self = *this;
  // With the defaults this fires after 1 second, before the last 1.2-second shake is over, so the
  // pliers' return then finds ended already set.
  engine::tween::DelayedCall(parts.changableValues.delayBeforeEnd, [self] {
    if (self) self->EndMission();
  });
}

// Hiding shows the wounds first and removes them through a zero-delay call; coming out removes
// them at once and restores them after HideShellDuration, when the patient has had time to emerge.
// An empty animation name is skipped.
void BruiseMiniGame::DunmoAnimation(bool hide) {
  EnableWounds(hide);
  if (auto* view = character.get(); view && view->Animator() && !currentAnimation.empty()) view->Animator()->SetBool(currentAnimation, hide);
  engine::Ref<BruiseMiniGame> self = *this;
  engine::tween::DelayedCall(hide ? 0.0f : HideShellDuration, [self, hide] {
    // After the end the wounds are left as they are, so a late call cannot reopen them.
    if (self && !self->ended) self->EnableWounds(!hide);
  });
}

void BruiseMiniGame::EnableWounds(bool state) {
  for (auto& w : wounds) {
    if (!w) continue;
    w->object().SetActive(state);
    w->SetInteractable(state);
  }
}

void BruiseMiniGame::EndMission() {
  // Set before the base ending runs, so callbacks still pending from the pliers or the hiding see
  // it and leave the wounds alone.
  ended = true;
  if (auto* helper = parts.references.helper.get()) helper->Show(false);
  PremiumMissionBase::EndMission();
}

}  // namespace vet
