/*
 * Runs two vet activities, washing scrapes with towels and covering wounds with plasters. A
 * CottonTowel turns collider contact into a drag state, and while that lasts CheckDragCount raises
 * OnDragging, which TowelsMiniGame counts in CheckForCompletion. One running count, rubbed,
 * decides both when a towel is used up and when the scrape at index is clean. A used-up towel
 * stays in expired until it is dropped in the trash can, which goes home once that list is empty.
 * PlasterMiniGame instead opens its wounds together and ends when they all report completed.
 * Delayed callbacks in both missions hold Refs and test them before use.
 */
#include "minigames/vet/towels.h"

#include <algorithm>
#include <cstdlib>

#include "characters/views/character_blueprint.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_service.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/interaction/action_point_base.h"
#include "minigames/vet/items.h"
#include "minigames/vet/wounds.h"

namespace vet {

namespace {

/// How far the bin's middle stays inside the screen's right edge: half its width and a margin.
constexpr float kBinInside = 1.3f;

/// The bin's place beside the bag, drawn in from the right edge on a screen narrower than the
/// room (4:3 shows less of it), so the child always sees where the used towel goes.
glm::vec3 InView(glm::vec3 place) {
  // Only x can change, and only towards the left: with the right edge at 8 the limit is 6.7, so a
  // place at 9 becomes 6.7 and one at 5 stays. With no main camera the place comes back as given.
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return place;
  float right = cam->ViewportToWorldPoint({1.0f, 0.5f, 0.0f}).x;
  place.x = std::min(place.x, right - kBinInside);
  return place;
}

}  // namespace

using minigames::ActionItemBase;
using minigames::ActionPointBase;

// The towel --------------------------------------------------------------------------------------

CottonTowel::CottonTowel(ActionItemBase::Settings s, engine::SpriteRenderer& picture, engine::Object* puff)
    : ActionItemBase(std::move(s)), spriteRenderer(picture) {
  // The puff is optional. Without one the Ref stays empty, so the particle methods test it before
  // use.
  if (puff) particles = *puff;
}

engine::Color CottonTowel::color() const { return spriteRenderer ? spriteRenderer->color() : engine::Color::White(); }

// A point that is not interactable is ignored, so scrapes still waiting their turn neither start a
// drag nor grow. Setting isDragging here is what lets CheckDragCount report strokes.
void CottonTowel::OnTriggerEnter(engine::Collider& other) {
  auto* spot = other.object().Get<ActionPointBase>();
  if (!spot || !spot->IsInteractable()) return;
  point = *spot;
  // Width and height are both scaled, so the default 2 gives four times the area to rub.
  // OnTriggerExit divides by the same factor, so the multiplier must not change between the two
  // calls.
  if (auto* box = dynamic_cast<engine::BoxCollider2D*>(&other)) box->SetSize(box->size() * easyModeMultiplier);
  isDragging = true;
}

void CottonTowel::OnTriggerExit(engine::Collider& other) {
  auto* spot = other.object().Get<ActionPointBase>();
  if (!spot || !spot->IsInteractable()) return;
  if (auto* box = dynamic_cast<engine::BoxCollider2D*>(&other)) box->SetSize(box->size() / easyModeMultiplier);
  point = engine::Ref<minigames::ActionPointBase>{};
  ShowParticles(false);
  isDragging = false;
}

void CottonTowel::CheckDragCount() {
  if (!isDragging) return;
  OnDragging(*this);
  // A handler of OnDragging can end the drag, as CheckForCompletion does for a used-up towel or a
  // finished scrape. Testing again keeps the foam it has just switched off from coming back on.
  if (!isDragging || !spriteRenderer) return;
  engine::Color c = spriteRenderer->color();
  // Red is kept while green and blue drop, so a white towel reddens: at the default 0.005, 100
  // strokes take them from 1.0 to about 0.5.
  spriteRenderer->SetColor(engine::Color{c.r, c.g - colorMultiplier, c.b - colorMultiplier, 1.0f});
  ShowParticles(true);
}

void CottonTowel::OnEndDrag(engine::PointerEventData&) {
  // The event goes out before the tween home starts, so a listener can still read where the towel
  // was let go.
  DecreaseSpriteOrder(OrderIncrementer);
  OnEndDragging(*this);
  engine::tween::MoveTo(transform(), defaultPosition, config.snapTime);
}

void CottonTowel::EnableParticles(bool) {
  // The foam is a puff shown only while the towel rubs: enabling it or not, it starts stopped.
  if (auto* puff = particles.get()) puff->SetActive(false);
}

void CottonTowel::ShowParticles(bool state) {
  if (auto* puff = particles.get()) puff->SetActive(state);
}

void CottonTowel::SetPointColor(engine::Color c) {
  // Casting a null pointer gives null, so having no current point needs no check of its own.
  if (auto* wound = dynamic_cast<WoundFadeBase*>(point.get())) wound->SetColor(c);
}

void CottonTowel::ResetColor() {
  if (spriteRenderer) spriteRenderer->SetColor(engine::Color::White());
}

// The towels step -------------------------------------------------------------------------------

void TowelsMiniGame::Construct(foundation::AudioService& audio) { audioService = audio; }

void TowelsMiniGame::Play(const engine::ClipRef& clip) {
  if (audioService && clip) audioService->PlaySound(clip);
}

void TowelsMiniGame::SetTrashSprite(size_t i) {
  auto* can = parts.references.trashcan.get();
  // An index past the end leaves the picture alone, so a can with no list of sprites keeps the one
  // it has.
  if (!can || i >= parts.trashcanSprites.size()) return;
  if (auto* picture = can->object().Get<engine::SpriteRenderer>()) picture->SetSprite(parts.trashcanSprites[i]);
}

bool TowelsMiniGame::IsExpired(const CottonTowel& towel) const {
  return std::any_of(expired.begin(), expired.end(), [&](const engine::Ref<CottonTowel>& t) { return t.get() == &towel; });
}

// The name passed in is ignored for a fixed one. The order of the bag's Wounds() becomes the order
// of washing, since index walks through points. Without a bag or a wound type, the method stops
// before it subscribes to anything.
void TowelsMiniGame::StartMission(characters::CharacterBlueprint* view, std::string) {
  PremiumMissionBase::StartMission(view, "towels_mini_game");
  References& r = parts.references;
  BruisesBagMenu* bag = r.bruisesBagMenu.get();
  if (!bag || parts.woundType.empty()) return;
  points.clear();
  for (auto& w : bag->Wounds()) {
    if (w && std::find(parts.woundType.begin(), parts.woundType.end(), w->GetWoundType()) != parts.woundType.end()) points.push_back(w);
  }
  // CheckForCompletion raises dragPointsForCompletion as it goes, so the size of one step, 250 by
  // default, is kept here while the value is still untouched.
  pointsToAdd = parts.changableValues.dragPointsForCompletion;
  TrashCanSetup();
  bag->Show(parts.step, parts.woundType.front(), true);
  pointListeners.clear();
  // All scrapes start closed and not completed, and the one at index is opened at the end of this
  // method. Listeners are stored in the order of points, which is how EndMission pairs them up
  // again.
  for (auto& p : points) {
    pointListeners.push_back(p->OnTrigger.Add(*this, [this](ActionPointBase& pt, ActionItemBase& i) { FadeOut(pt, i); }));
    p->SetInteractable(false);
    p->SetCompleted(false);
    p->SetTriggerMode(ActionPointBase::OnTriggerMode::None);
  }
  towelListeners.clear();
  for (auto& towel : r.cottonTowels) {
    // An empty slot gets no listener, so towelListeners can be shorter than cottonTowels.
    // EndMission has to skip the same slots.
    if (!towel) continue;
    towel->SetColorMultiplier(parts.changableValues.colorMultiplier);
    towel->SetEasyModeMultiplier(parts.changableValues.easyModeColliderMultiplier);
    towelListeners.push_back(towel->OnDragging.Add(*this, [this](CottonTowel& t) {
      CheckForCompletion(t);
      if (auto* hand = parts.handHelper.get()) hand->Show(false);
    }));
  }
  if (points.empty()) return;
  WoundBase& wound = *points[index];
  if (auto* hint = r.hint.get()) {
    // The random number makes the key very likely to differ from one call to the next, even for
    // the same scrape.
    hint->SetHint(minigames::ScreenPointOf(wound.transform().position()),
                  "towel_wound_" + wound.object().name() + std::to_string(index) + std::to_string(engine::Rand().Range(0, 10000)));
  }
  if (auto* hand = parts.handHelper.get(); hand && !r.cottonTowels.empty() && r.cottonTowels.front()) {
    hand->SetHint(minigames::ScreenPointOf(r.cottonTowels.front()->transform().position()), minigames::ScreenPointOf(wound.transform().position()), "clean_wound", minigames::Helper::LoopType::Restart);
  }
  wound.SetInteractable(true);
  // A second listener beside the one from TrashCanSetup, with its own id to remove. Picture 1
  // stays until MoveTrashCanAway puts picture 0 back, normally 0.2 seconds after the drop.
  if (auto* can = r.trashcan.get()) trashSpriteListener = can->OnTrigger.Add(*this, [this](ActionPointBase&, ActionItemBase&) { SetTrashSprite(1); });
}

void TowelsMiniGame::TrashCanSetup() {
  References& r = parts.references;
  auto* can = r.trashcan.get();
  if (!can) return;
  trashListener = can->OnTrigger.Add(*this, [this](ActionPointBase& p, ActionItemBase& i) { OnTrashcanTriggered(p, i); });
  // MoveTrashCanAway returns the can to this position, so it must be read before the can's first
  // trip.
  defaultTrashcanPosition = can->transform().position();
  if (auto* pointer = r.pointerTrash.get()) {
    pointer->SetHint(pointer->object(), minigames::Helper::HelperType::UpNDown, minigames::ScreenPointOf(can->transform().position() + glm::vec3(0.0f, 2.4f, 0.0f)),
                     "put_into_trashcan", false, false);
    pointer->Show(false);
  }
}

void TowelsMiniGame::FadeOut(ActionPointBase& point, ActionItemBase&) {
  if (auto* wound = dynamic_cast<WoundFadeBase*>(&point)) wound->SetFade(parts.changableValues.fadeMultiplier);
}

void TowelsMiniGame::BubbleAnimation() {
  References& r = parts.references;
  // CheckForCompletion calls this before it raises index, so index still names the scrape just
  // washed. The bubbles take its x and y but keep their own depth.
  if (index < static_cast<int>(points.size())) {
    if (auto* bubbles = r.bubbles.get()) {
      glm::vec3 at = points[index]->transform().position();
      bubbles->transform().SetPosition({at.x, at.y, bubbles->transform().position().z});
      bubbles->SetActive(false);
      bubbles->SetActive(true);
    }
  }
  if (!parts.samples.reaction.empty()) {
    // This relies on Range leaving out its upper bound for whole numbers: three clips must give 0,
    // 1 or 2.
    Play(parts.samples.reaction[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(parts.samples.reaction.size())))]);
  }
}

// Handles one stroke, whichever towel made it. With the defaults, scrapes come clean at strokes
// 250, 500 and 750, while a towel is used up at 300, 600 and 900, so the first towel change falls
// during the second scrape.
void TowelsMiniGame::CheckForCompletion(CottonTowel& towel) {
  // Strokes made during the delay before EndMission must not count, or the ending would be
  // scheduled again.
  if (ending) return;
  if (IsExpired(towel)) {
    towel.SetDragging(false);
    towel.ShowParticles(false);
    return;
  }
  const ChangableValues& v = parts.changableValues;
  Play(parts.samples.scribbing);
  if (auto* view = character.get(); view && view->Animator()) view->Animator()->SetTrigger(v.animationTrigger);
  ++rubbed;
  // The count is shared, so the towel that makes the 300th stroke is the one used up, even if
  // another did the first 299. Testing for above zero first avoids a remainder by zero and lets 0
  // mean that towels do not wear out.
  if (v.pointsBeforeExpired > 0 && rubbed % v.pointsBeforeExpired == 0) {
    towel.SetDragging(false);
    expired.emplace_back(towel);
    towel.EnableParticles(false);
    if (auto* can = parts.references.trashcan.get(); can && parts.references.trashPoint) {
      // The tween can outlast the mission or the can, so the callback holds Refs to both and gives
      // up if either is gone.
      engine::Ref<TowelsMiniGame> self = *this;
      engine::Ref<ActionPointBase> canRef = *can;
      engine::tween::MoveTo(can->transform(), InView(parts.references.trashPoint->transform().position()), v.trashcanTime)
          .Ease(engine::Ease::InElastic)
          .OnComplete([self, canRef] {
            if (!self || !canRef) return;
            // The list can empty while the can is still on its way, and then there is nothing left
            // to collect.
            if (self->expired.empty()) {
              self->MoveTrashCanAway();
              return;
            }
            canRef->SetInteractable(true);
            canRef->SetCompleted(false);
            if (auto* pointer = self->parts.references.pointerTrash.get()) {
              // The pointer was first placed over the can's resting position, so it is set again
              // from where the can has now arrived.
              pointer->SetHint(pointer->object(), minigames::Helper::HelperType::UpNDown, minigames::ScreenPointOf(canRef->transform().position() + glm::vec3(0.0f, 2.4f, 0.0f)),
                               "put_into_trashcan", false, true);
              pointer->Show(true);
            }
          });
    }
  }
  // A scrape is clean once its rubbing reaches the mark, even on the stroke that uses a towel up.
  if (rubbed < v.dragPointsForCompletion) return;
  // Because rubbed is not reset between scrapes, the mark moves up instead: 250, then 500, then
  // 750. At stroke 1500 the default numbers meet, and one stroke both uses up a towel and finishes
  // the sixth scrape.
  parts.changableValues.dragPointsForCompletion += pointsToAdd;
  BubbleAnimation();
  if (index < static_cast<int>(points.size())) {
    WoundBase& wound = *points[index];
    if (auto* fade = dynamic_cast<WoundFadeBase*>(&wound)) {
      fade->SetColor(engine::Color{0, 0, 0, 0});
      if (!parts.references.cleanSprite.empty() && fade->GetWoundType() == WoundBase::WoundType::Wound && fade->SpriteRenderer()) {
        fade->SpriteRenderer()->SetSprite(parts.references.cleanSprite);
      }
    }
    towel.ShowParticles(false);
    towel.SetDragging(false);
    // Closing and completing the scrape must come before the all_of test below, which reads the
    // completed flags.
    wound.SetInteractable(false);
    wound.SetCompleted(true);
  }
  ++index;
  // With no matching scrapes all_of is true, so the mission then ends at the first mark.
  bool all = std::all_of(points.begin(), points.end(), [](const engine::Ref<WoundBase>& w) { return w->IsCompleted(); });
  if (all) {
    ending = true;
    engine::Ref<TowelsMiniGame> self = *this;
    engine::tween::DelayedCall(v.delayBeforeEnd, [self] {
      if (self) self->EndMission();
    });
    return;
  }
  if (index >= static_cast<int>(points.size())) return;
  WoundBase& next = *points[index];
  next.SetCompleted(false);
  if (auto* hint = parts.references.hint.get()) {
    hint->SetHint(minigames::ScreenPointOf(next.transform().position()),
                  "towel_wound_" + next.object().name() + std::to_string(index) + std::to_string(engine::Rand().Range(0, 10000)));
  }
  next.SetInteractable(true);
}

void TowelsMiniGame::OnTrashcanTriggered(ActionPointBase&, ActionItemBase& item) {
  RestoreItem(item);
  engine::Ref<TowelsMiniGame> self = *this;
  // RestoreItem returns early for an item that is not a towel, so this call sends the can home in
  // that case too.
  engine::tween::DelayedCall(0.2f, [self] {
    if (self) self->MoveTrashCanAway();
  });
}

void TowelsMiniGame::RestoreItem(ActionItemBase& item) {
  if (auto* pointer = parts.references.pointerTrash.get()) pointer->Show(false);
  auto* towel = dynamic_cast<CottonTowel*>(&item);
  if (!towel) return;
  // Leaving the list is what makes the towel usable again, since CheckForCompletion turns away a
  // listed one. It also lets the can go home, but rubbed carries on, so wear is still counted from
  // the shared total.
  std::erase_if(expired, [&](const engine::Ref<CottonTowel>& t) { return t.get() == towel; });
  towel->ShowParticles(false);
  towel->ResetColor();
  towel->ResetDragPoints();
  towel->SetDragging(false);
  engine::Ref<TowelsMiniGame> self = *this;
  engine::tween::DelayedCall(0.2f, [self] {
    if (self) self->MoveTrashCanAway();
  });
  towel->EnableParticles(true);
  towel->SetInteractable(true);
}

void TowelsMiniGame::MoveTrashCanAway() {
  SetTrashSprite(0);
  // With another used-up towel waiting, the can gets its resting picture back but stays in place
  // and open to drops.
  if (!expired.empty()) return;
  if (auto* pointer = parts.references.pointerTrash.get()) pointer->Show(false);
  auto* can = parts.references.trashcan.get();
  if (!can) return;
  // Closed before it moves, so a towel cannot be dropped in on the way home.
  can->SetInteractable(false);
  engine::tween::MoveTo(can->transform(), defaultTrashcanPosition, parts.changableValues.trashcanTime).Ease(engine::Ease::OutElastic);
}

void TowelsMiniGame::EndMission() {
  References& r = parts.references;
  if (auto* hint = r.hint.get()) hint->Show(false);
  if (auto* can = r.trashcan.get()) {
    can->OnTrigger.Remove(trashListener);
    can->OnTrigger.Remove(trashSpriteListener);
  }
  size_t t = 0;
  for (auto& towel : r.cottonTowels) {
    // t advances only for filled slots, matching StartMission: for towels A, empty, B the stored
    // ids are A's and B's, and B is reached with t at 1.
    if (towel && t < towelListeners.size()) towel->OnDragging.Remove(towelListeners[t++]);
  }
  for (size_t i = 0; i < points.size() && i < pointListeners.size(); ++i) points[i]->OnTrigger.Remove(pointListeners[i]);
  PremiumMissionBase::EndMission();
}

// Plasters --------------------------------------------------------------------------------------

void PlasterMiniGame::Construct(foundation::AudioService& audio) { audioService = audio; }

void PlasterMiniGame::Play(const engine::ClipRef& clip) {
  if (audioService && clip) audioService->PlaySound(clip);
}

// Unlike the towels step, this opens all its wounds at once, so they can be covered in any order.
void PlasterMiniGame::StartMission(characters::CharacterBlueprint* view, std::string) {
  PremiumMissionBase::StartMission(view, "plaster_mini_game");
  BruisesBagMenu* bag = parts.bruisesBagMenu.get();
  if (!bag) return;
  wounds.clear();
  woundListeners.clear();
  for (WoundBase* w : bag->WoundsOf(parts.woundType)) wounds.emplace_back(*w);
  bag->Show(parts.step, parts.woundType, true);
  for (auto& w : wounds) {
    w->SetInteractable(true);
    w->SetCompleted(false);
    w->SetTriggerMode(ActionPointBase::OnTriggerMode::StickToPoint);
    woundListeners.push_back(w->OnTrigger.Add(*this, [this](ActionPointBase& p, ActionItemBase& i) {
      CheckForCompletion(p, i);
      if (auto* hand = parts.handHelper.get()) hand->Show(false);
    }));
  }
  const auto& states = bag->BruisesStates();
  if (auto* hand = parts.handHelper.get(); hand && !wounds.empty() && !states.empty() && !states.front().bagItems.empty() && states.front().bagItems.front()) {
    // The hand starts from the first item on this step's own page; the outer check on the bag's
    // first state only decides whether to show it.
    if (const auto* page = bag->StateOf(parts.step); page && !page->bagItems.empty() && page->bagItems.front()) {
      hand->SetHint(minigames::ScreenPointOf(page->bagItems.front()->transform().position()), minigames::ScreenPointOf(wounds.front()->transform().position()), "plaster", minigames::Helper::LoopType::Restart);
    }
  }
}

// Runs when an item triggers a wound. It leaves a copy of the plaster on the wound, sends the item
// itself back to its place and then checks for the end. The copy keeps the item's x and y angles,
// while z is drawn between rotationMin and rotationMax, -30 to 30 by default.
void PlasterMiniGame::CheckForCompletion(ActionPointBase& point, ActionItemBase& item) {
  const ChangableValues& v = parts.changableValues;
  glm::vec3 e = item.transform().euler();
  glm::vec3 turn{e.x, e.y, engine::Rand().Range(v.rotationMin, v.rotationMax)};
  if (!parts.plaster) {
    engine::log::Info("The stuck plaster's template {} is missing; the wound counts as covered", kPlasterTemplate);
  } else if (auto* plaster = dynamic_cast<Plaster*>(&item)) {
    engine::Object& stuck = scene().Instantiate(parts.plaster, "Stuck Plaster");
    stuck.transform().SetPosition(item.transform().position());
    stuck.transform().SetEuler(turn);
    if (!parts.plasterSounds.empty()) Play(parts.plasterSounds[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(parts.plasterSounds.size())))]);
    auto* picture = stuck.Get<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* reference = plaster->SpriteRenderer(); picture && reference) SpriteSetup(*picture, *reference);
    stuck.SetParent(&point.object(), true);
    // The local scale is read after parenting, so the 0.8 applies to the scale the copy has under
    // the wound.
    stuck.transform().SetLocalScale(stuck.transform().localScale() * 0.8f);
  }
  if (auto* puff = parts.particles.get()) ParticlesSetup(*puff, item.object());
  // The item cannot be picked up while it travels back; the tween's end opens it again for the
  // next wound.
  item.SetInteractable(false);
  engine::Ref<ActionItemBase> itemRef = item;
  engine::tween::MoveTo(item.transform(), item.DefaultPosition(), v.comeBackTime).Ease(engine::Ease::OutSine).OnComplete([itemRef] {
    if (itemRef) itemRef->SetInteractable(true);
  });
  EndGameChecker();
}

void PlasterMiniGame::SpriteSetup(engine::SpriteRenderer& created, const engine::SpriteRenderer& reference) {
  created.SetSprite(reference.spriteName());
  created.SetColor(reference.color());
  // A drawn-to-size plaster keeps its size on the wound too.
  created.SetDrawMode(reference.drawMode());
  created.SetSize(reference.size());
  created.SetSortingLayer(engine::kSortingLayers[static_cast<size_t>(reference.sortingLayer())]);
  // The order comes from the settings, 15 by default, and is the one value here not taken from the
  // reference.
  created.SetSortingOrder(parts.changableValues.setOrder);
}

void PlasterMiniGame::ParticlesSetup(engine::Object& particles, const engine::Object& target) {
  glm::vec3 at = target.transform().position();
  particles.transform().SetPosition({at.x, at.y, particles.transform().position().z});
  // Switching the burst off and on plays it from its start.
  particles.SetActive(false);
  particles.SetActive(true);
}

void PlasterMiniGame::EndGameChecker() {
  bool all = std::all_of(wounds.begin(), wounds.end(), [](const engine::Ref<WoundBase>& w) { return w->IsCompleted(); });
  if (!all || ending) return;
  // Set before the delay, so a later call cannot schedule a second ending. The listeners go now
  // too, so the wounds stop reporting during the wait.
  ending = true;
  for (size_t i = 0; i < wounds.size() && i < woundListeners.size(); ++i) wounds[i]->OnTrigger.Remove(woundListeners[i]);
  if (auto* bag = parts.bruisesBagMenu.get()) bag->Show(parts.step, parts.woundType, false);
  engine::Ref<PlasterMiniGame> self = *this;
  engine::tween::DelayedCall(parts.changableValues.delayBeforeEnd, [self] {
    if (self) self->EndMission();
  });
}

void PlasterMiniGame::EndMission() {
  Play(parts.reaction);
  PremiumMissionBase::EndMission();
  if (auto* puff = parts.particles.get()) puff->SetActive(false);
}

}  // namespace vet
