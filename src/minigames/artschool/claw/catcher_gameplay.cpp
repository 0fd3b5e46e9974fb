/*
 * Turns what the claw reports into the outcome of a round. OnSceneStart listens to the claw, and
 * InitCatcherGameplay then picks the friend's group, deals pages onto its objects and sends the
 * claw in. A grab ends in OnCatch. A miss goes through OnFailToCatch, which ends Grizzet's round
 * at once and takes a life from the other two until OnLose. `caught`, `livesLeft` and `missedDrop`
 * decide whether a report from the claw still counts.
 */
#include "minigames/artschool/claw/catcher_gameplay.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/artschool/claw/automated_catcher.h"
#include "minigames/artschool/coloured_enough.h"
#include "minigames/coloring/records/coloring_pages_handler.h"
#include "minigames/framework/hearts_system.h"

namespace artschool {

namespace {

constexpr const char* kFlows = "art_school_flows";
constexpr size_t kDealt = 3;
constexpr float kShrinkDelay = 0.2f;
constexpr float kShrinkTime = 0.25f;

// The "start" event is logged when a round is set up and "complete" only on a grab, so Grizzet's
// missed try leaves a start without a complete.
std::string CatchingParameter(foundation::CharactersName who) {
  return "catcher_" + std::string(foundation::Name(who)) + "_catching";
}

engine::SpriteRenderer* PictureOf(engine::Object& o) { return o.Get<engine::SpriteRenderer>(); }

bool SameId(const coloring::ColoringPage& a, const coloring::ColoringPage& b) { return a.pageId == b.pageId; }

}  // namespace

void CatcherGameplay::OnSceneStart() {
  AutomatedCatcher* claw = settings.catcher.get();
  if (!claw) return;
  claw->OnCatch.Add(*this, [this](engine::Object* obj) { OnObjBeenCought(obj); });
  claw->OnCatchFailed.Add(*this, [this] { OnFailToCatch(); });
  claw->OnBeenCought.Add(*this, [this](engine::Collider& teacher) { TeacherCoughtMe(teacher); });
  claw->OnCatcherFinalReset.Add(*this, [this] { TweenMainObj(); });
}

// The HUD hangs on the overlay and not under the machine's root, so it has to be shown and hidden
// here by hand.
void CatcherGameplay::OnActivated() {
  if (engine::Object* hud = settings.hud.get()) hud->SetActive(true);
}

void CatcherGameplay::OnDeactivated() {
  if (engine::Object* hud = settings.hud.get()) hud->SetActive(false);
}

void CatcherGameplay::InitCatcherGameplay(foundation::CharactersName who, const std::vector<coloring::ColoringPage>& pages,
                                          const coloring::ColoringPage& currentPage) {
  character = who;
  livesLeft = settings.lives;
  using foundation::CharactersName;
  engine::Ref<engine::Object> group;
  if (who == CharactersName::Grizzet) group = settings.grizzetObjects;
  if (who == CharactersName::Lunabel) group = settings.lunabelObjects;
  if (who == CharactersName::Scowlox) group = settings.scowloxObjects;
  if (group) {
    group->SetActive(true);
    activeObjects = group;
  }
  // Grizzet gets no hearts because his first miss ends the round without going through
  // DecreaseLives.
  if (who == CharactersName::Lunabel || who == CharactersName::Scowlox)
    if (minigames::HeartsSystem* hearts = settings.heartsSystem.get()) hearts->Show();
  // Needs `activeObjects` set above: with no group it returns without laying anything out.
  InitObjects(pages, currentPage);
  if (AutomatedCatcher* claw = settings.catcher.get()) {
    claw->InitSettings(who);
    claw->Init();
  }
  foundation::AnalyticsLogger::LogEvent(kFlows, CatchingParameter(who), "start");
}

// The current page goes in first and unchecked, so it is dealt even when finished. With pages A,
// B, C, D, current B and A finished, the deal is B, C, D.
std::vector<coloring::ColoringPage> CatcherGameplay::DealPages(const std::vector<coloring::ColoringPage>& pages,
                                                               const coloring::ColoringPage& currentPage) const {
  const coloring::ColoringPagesHandler* records = settings.coloringPagesHandler.get();
  // Without the records no page counts as finished, and the deal simply follows the order of
  // `pages`.
  auto finished = [records](const coloring::ColoringPage& p) { return records && records->IsColoringPageCompleted(p.pageId, kColouredEnough); };
  std::vector<coloring::ColoringPage> deal{currentPage};
  for (const auto& page : pages) {
    if (deal.size() >= kDealt) break;
    if (finished(page) || SameId(page, currentPage)) continue;
    deal.push_back(page);
  }
  // Makes one random draw per page and skips the current page and repeats, so the result can stay
  // under three. The draws don't stop at three either: with five pages, all finished but the
  // current one, the deal ends up with one to five.
  if (deal.size() < kDealt && !pages.empty()) {
    // Too few unfinished pages: fill up with any others, finished ones too.
    for (size_t draw = 0; draw < pages.size(); ++draw) {
      const auto& page = pages[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(pages.size())))];
      bool dealt = std::any_of(deal.begin(), deal.end(), [&](const auto& d) { return SameId(d, page); });
      if (!SameId(page, currentPage) && !dealt) deal.push_back(page);
    }
  }
  return deal;
}

// Hands page k to the k-th child that has a picture; the first one filled carries the current page
// and becomes `mainObject`. While pages remain, a child without a picture is passed over and uses
// none up. With two pages and three pictured children, the third is hidden.
void CatcherGameplay::InitObjects(const std::vector<coloring::ColoringPage>& pages, const coloring::ColoringPage& currentPage) {
  std::vector<coloring::ColoringPage> deal = DealPages(pages, currentPage);
  engine::Object* group = activeObjects.get();
  if (!group) return;
  mainObject = nullptr;
  size_t k = 0;
  for (size_t i = 0; i < group->childCount(); ++i) {
    engine::Object& child = group->child(i);
    engine::SpriteRenderer* picture = PictureOf(child);
    if (k < deal.size()) {
      if (!picture) continue;
      picture->SetSprite(deal[k].objectRelated);
      child.SetActive(true);
      if (!mainObject) mainObject = child;
    } else if (picture) {
      child.SetActive(false);
    }
    ++k;
  }
}

void CatcherGameplay::OnObjBeenCought(engine::Object* obj) {
  // Set before anything else, so a miss reported after the grab is ignored by OnFailToCatch and a
  // listener of OnCatch already reads objectBeenCought as true.
  caught = true;
  if (engine::Object* group = activeObjects.get(); group && obj) {
    engine::SpriteRenderer* grabbed = PictureOf(*obj);
    std::string sprite = grabbed ? grabbed->spriteName() : std::string{};
    for (size_t i = 0; i < group->childCount(); ++i) {
      engine::Object& child = group->child(i);
      engine::SpriteRenderer* picture = PictureOf(child);
      if (!picture) continue;
      // Compares by sprite name, so an object left in the group stays visible if it shows the same
      // picture as the grabbed one.
      if (picture->spriteName() != sprite) child.SetActive(false);
    }
    // The grabbed object has left the group for the claw; it stands for the page from now on.
    mainObject = obj;
  }
  foundation::AnalyticsLogger::LogEvent(kFlows, CatchingParameter(character), "complete");
  OnCatch();
}

void CatcherGameplay::OnFailToCatch() {
  AutomatedCatcher* claw = settings.catcher.get();
  if (!claw || caught) return;
  // A drop that meets the teacher and then the dead line, or the teacher again on its way up,
  // is still one miss.
  if (missedDrop == claw->drops()) return;
  missedDrop = claw->drops();
  using foundation::CharactersName;
  if (character == CharactersName::Scowlox || character == CharactersName::Lunabel) {
    DecreaseLives(1);
    return;
  }
  claw->PullOutCatcher(mainObject.get(), settings.pullOutShare * claw->GetMaxY(), true);
  DisableObjs(true);
  caught = true;
  // Grizzet's one try is over: the classroom points at the easel as after a grab.
  OnCatch();
}

// Costs one life per call whatever amount is passed. From three lives, the first two misses pull
// the claw part of the way up for another drop, and the third ends the round. Once at zero,
// further calls return early, so OnLose isn't raised again.
void CatcherGameplay::DecreaseLives(int /*decreaseAmount*/) {
  AutomatedCatcher* claw = settings.catcher.get();
  if (!claw || livesLeft <= 0) return;
  --livesLeft;
  if (livesLeft > 0) {
    if (minigames::HeartsSystem* hearts = settings.heartsSystem.get()) hearts->LoseHeart();
    claw->PullOutCatcher(nullptr, settings.pullUpShare * claw->GetMaxY(), false);
    return;
  }
  claw->CancleHorizontalTween();
  // Out of hearts: the claw leaves and swings no more.
  claw->OnCatcherReset.Clear();
  claw->PullOutCatcher(nullptr, settings.pullOutShare * claw->GetMaxY(), true);
  DisableObjs(true);
  OnLose();
}

void CatcherGameplay::DisableObjs(bool execludeFirst) {
  engine::Object* group = activeObjects.get();
  if (!group) return;
  bool spared = !execludeFirst;
  for (size_t i = 0; i < group->childCount(); ++i) {
    engine::Object& child = group->child(i);
    if (!PictureOf(child)) continue;
    if (!spared) {
      spared = true;
      continue;
    }
    engine::tween::ScaleTo(child.transform(), glm::vec3(0.0f), kShrinkTime).Delay(kShrinkDelay);
  }
}

// Runs on the claw's final reset. By then `mainObject` is the grabbed object after a grab, or the
// current page's object after a lost round.
void CatcherGameplay::TweenMainObj() {
  if (AutomatedCatcher* claw = settings.catcher.get()) claw->ObjectScalingAnimation(mainObject.get(), 0.0f);
}

// Shares the path of a failed drop, so the one-miss-per-drop rule covers both.
void CatcherGameplay::TeacherCoughtMe(engine::Collider& /*teacher*/) { OnFailToCatch(); }

}  // namespace artschool
