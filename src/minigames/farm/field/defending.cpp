/*
 * Runs the raids on the plants by crows and moles, and the farmer's defence against them. Each
 * controller picks a random hole, sends its animal there and waits for an event before choosing
 * again, until its visit counter or its list of holes runs out. A crow looks once, after hovering,
 * whether the hole is saved; a mole can be struck until it has sunk with the plant. A tap on a
 * mole stores its hole in PlantHole::currentPlant, which the farmer's hammer moment reads to find
 * whom to hit. The long actions are chains of tweens whose callbacks look their object up again
 * through a handle.
 */
#include "minigames/farm/field/defending.h"

#include "engine/animation/rig_data.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/audio/audio_service.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/farm/farmer.h"
#include "minigames/farm/field/plants.h"
#include "minigames/framework/helper.h"

namespace farm {

namespace {

constexpr float kGrabSeconds = 0.3f;
constexpr float kSinkSeconds = 4.0f;
constexpr float kPlantBackSeconds = 0.5f;
constexpr float kWalkToMoleSeconds = 2.0f;
constexpr float kBesideMole = 1.0f;

}  // namespace

// --- A hole's mole -------------------------------------------------------------------------------

void Mole::OnCreated() {
  if (auto* a = Get<engine::Animator>()) {
    animator = *a;
    a->OnEvent.Add(*this, [this](const engine::ClipEvent& e) { OnClipEvent(e); });
  }
  if (auto* b = Get<engine::BoxCollider2D>()) box = *b;
  if (auto* hole = object().GetInParent<PlantHole>()) plantHole = *hole;
}

void Mole::OnClipEvent(const engine::ClipEvent& e) {
  // The clip event's integer is the enum value itself, so the numbers in the clips and the enum's
  // order must stay in step.
  if (e.name == kClipEvent) AnimationCallBack(static_cast<MoleAnimationCallBack>(e.intValue));
}

void Mole::AnimationCallBack(MoleAnimationCallBack event) {
  switch (event) {
    case MoleAnimationCallBack::MOLE_STARTED_GOING_DOWN:
      Farm::PlaySound("mole_falling");
      break;
    case MoleAnimationCallBack::MOLE_DISSAPEARED:
      OnMoleDissapeared();
      break;
    case MoleAnimationCallBack::MOLE_APPEARED:
      OnMoleShowen();
      break;
    // Nothing to do here: the blow arrives through Farmer::OnHammerHitMole, which calls Hit.
    case MoleAnimationCallBack::HAMMER_HIT:
      break;
  }
}

// Brings the mole up, with the plant it is to take or with null. With null it still rises, but
// Grab returns at once and nothing is stolen.
void Mole::Show(engine::SpriteRenderer* grabbed) {
  isShown = true;
  plant = grabbed ? engine::Ref<engine::SpriteRenderer>(*grabbed) : engine::Ref<engine::SpriteRenderer>();
  object().SetActive(true);
  if (engine::SpriteRenderer* p = plant.get()) {
    // Kept for ResetPlant. The plant is drawn one above the mole's group meanwhile: group order 12
    // gives 13, and no group gives 1.
    sortingOrder = p->sortingOrder();
    auto* group = Get<engine::SortingGroup>();
    p->SetSortingOrder((group ? group->sortingOrder() : 0) + 1);
    p->SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
  }
  // Show can run again for the same mole; a second subscription would run Grab twice for one
  // appearance.
  if (!listening) {
    listening = true;
    OnMoleShowen.Add(*this, [this] { Grab(); });
  }
  if (auto* a = animator.get()) a->SetTrigger("Above");
}

// Shrinks or grows the plant to scalePlant, hangs it on the mole and sinks both. The child has
// about 4.3 seconds from the mole's appearance: 0.3 for the grab and 4 for the sinking.
void Mole::Grab() {
  engine::SpriteRenderer* p = plant.get();
  if (!p) return;
  startScale = p->transform().localScale();
  engine::Ref<Mole> self = *this;
  Scale(settings.scalePlant, [self] {
    Mole* m = self.get();
    engine::SpriteRenderer* held = m ? m->plant.get() : nullptr;
    if (!held) return;
    held->object().SetParent(&m->object(), true);
    m->MoveDown(kSinkSeconds, [self] {
      Mole* mole = self.get();
      // SavePlant may leave the sinking running, so a mole hit on the way down still reaches this
      // point and must not take the plant.
      if (!mole || mole->isSavedFlag) return;
      // From here SavePlant refuses, so a stolen plant can't be saved as well.
      mole->stealPlant = true;
      if (auto* taken = mole->plant.get()) taken->object().Destroy();
      mole->OnPlantStealed();
    });
  });
}

void Mole::Scale(glm::vec3 scale, std::function<void()> callback) {
  engine::SpriteRenderer* p = plant.get();
  if (!p) return;
  // The grab and the sinking share this id, so SavePlant cancels whichever of them was started
  // last.
  tween = engine::tween::ScaleTo(p->transform(), scale, kGrabSeconds).Owner(object())
              .OnComplete([callback] {
                if (callback) callback();
              })
              .id();
}

void Mole::MoveDown(float time, std::function<void()> callback) {
  tween = engine::tween::LocalMoveY(transform(), settings.hidePosition, time).Owner(object())
              .OnComplete([callback] {
                if (callback) callback();
              })
              .id();
}

// Undoes what Show and Grab did to the plant: parent, sorting order, place and mask. It slides to
// the hole's origin over half a second, while the mask is lifted at once so that it shows outside
// the hole.
void Mole::ResetPlant() {
  engine::SpriteRenderer* p = plant.get();
  PlantHole* hole = plantHole.get();
  if (!p || !hole) return;
  p->object().SetParent(&hole->object(), true);
  p->SetSortingOrder(sortingOrder);
  engine::tween::LocalMoveTo(p->transform(), glm::vec3(0.0f), kPlantBackSeconds).Owner(object()).Ease(engine::Ease::InElastic);
  p->SetMaskInteraction(engine::MaskInteraction::None);
}

// Sends the farmer to strike; it does not free the plant itself. That happens in Hit, when the
// hammer moment comes. A mole that has stolen, or is already being saved, is left alone.
void Mole::SavePlant(bool move, bool stopMoleStealing) {
  if (stealPlant || isSaving || isSavedFlag) return;
  isSaving = true;
  if (stopMoleStealing && tween) engine::tween::Cancel(tween);
  if (auto* b = box.get()) b->SetEnabled(false);
  // A drag off the hole and back runs this again; the mole still counts as saved once.
  if (!savingHooked) {
    savingHooked = true;
    // The save is announced when the mole has gone down, not when it is hit. As the hook is added
    // here, a mole nobody tried to save disappears without announcing one.
    OnMoleDissapeared.Add(*this, [this] {
      OnPlantSaved();
      object().SetActive(false);
    });
  }
  Farmer* f = farmer.get();
  PlantHole* hole = plantHole.get();
  if (!f || !hole) return;
  if (move) {
    glm::vec3 at = hole->Position();
    engine::Ref<Farmer> worker = *f;
    // The farmer stops one unit left of the hole and then faces right: for a hole at x = 3 he
    // stands at x = 2.
    f->MoveToMole({at.x - kBesideMole, at.y, at.z}, 0, [worker] {
      if (Farmer* w = worker.get()) {
        w->FlipX(false);
        w->OneTimeWork();
      }
    });
  } else {
    // He is not walked here, so he turns towards the hole from where he stands: at x = 5 with the
    // hole at x = 3 he faces left.
    f->FlipX(f->transform().position().x > hole->Position().x);
    f->OneTimeWork();
  }
}

void Mole::MousePressed() {
  PlantHole* hole = plantHole.get();
  Farmer* f = farmer.get();
  if (!hole || !f || !hole->hasMole()) return;
  // Both this flag and currentPlant must be set before the stroke, or OnHammerHitMole finds no
  // mole to hit.
  f->onTopOfMole = true;
  PlantHole::currentPlant = *hole;
  SavePlant(true, true);
}

void Mole::Hit() {
  // These two flags make OnHammerHitMole pass over the mole if a further hammer moment arrives,
  // and stop Grab's last callback from taking the plant.
  isShown = false;
  isSavedFlag = true;
  Farmer* f = farmer.get();
  if (f) f->onTopOfMole = false;
  engine::log::Info("current Mole = {}", object().name());
  Farm::PlaySound("mole_hit");
  if (auto* a = animator.get()) a->SetTrigger("Hit");
  if (f) {
    if (auto* hint = f->Pointer()) hint->Show(false);
  }
  ResetPlant();
  if (engine::SpriteRenderer* p = plant.get()) engine::tween::ScaleTo(p->transform(), startScale, kGrabSeconds).Owner(object());
}

// --- The hammer ------------------------------------------------------------------------------------

void Farmer::OnHammerHitMole() {
  PlantHole* hole = PlantHole::currentPlant.get();
  Mole* m = hole ? hole->mole() : nullptr;
  if (!onTopOfMole || !m || !m->shown() || m->saved()) return;
  engine::log::Info("current Plant = {}", hole->object().name());
  m->Hit();
}

}  // namespace farm

namespace farm {

namespace {

constexpr float kBannerSeconds = 4.0f;
// A crow's round with a theft takes about ten seconds: 3 to the hole, 2 hovering, 1 down, 1 up, 2
// home and 1 before the next visit. Finding the plant saved leaves out the dive and the climb,
// which makes eight.
constexpr float kToHoleSeconds = 3.0f;
constexpr float kHoverSeconds = 2.0f;
constexpr float kDiveSeconds = 1.0f;
constexpr float kHomeSeconds = 2.0f;
constexpr float kNextVisitSeconds = 1.0f;
constexpr float kDigSeconds = 3.0f;
constexpr float kUpAfterDigSeconds = 0.5f;
constexpr float kCarriedScale = 0.5f;

}  // namespace

// --- The banner ----------------------------------------------------------------------------------

void BewareView::Show(BewareType type) {
  object().SetActive(true);
  bool mole = type == BewareType::Mole;
  if (auto* label = settings.title.get()) label->SetText(mole ? "Beware of \n Moles!" : "Beware of \n Crows!");
  if (auto* icon = settings.icon.get()) icon->SetSprite(mole ? settings.mole : settings.crow);
  engine::Ref<BewareView> self = *this;
  engine::tween::DelayedCall(kBannerSeconds, [self] {
    if (BewareView* v = self.get()) v->Hide();
  }).Owner(object());
}

// --- Crows ---------------------------------------------------------------------------------------

void ShadowMovement::Tick() {
  engine::Object* c = crow.get();
  if (!c) return;
  glm::vec3 at = c->transform().position();
  // Until a height has been given, the shadow takes the crow's own from the first tick; after that
  // it follows x and z but not the dive.
  if (plantY == kNotSet) plantY = at.y;
  transform().SetPosition({at.x, plantY, at.z});
}

void Crow::OnCreated() {
  if (auto* a = Get<engine::Animator>()) animator = *a;
  startPosition = transform().position();
}

void Crow::Play(const engine::ClipRef& clip) {
  if (auto* s = soundController.get(); s && clip) s->PlaySound(clip);
}

// The argument is ignored and each call mirrors the crow, so calls must come in pairs.
// MoveToStartPosition turns it on leaving and again on arrival.
void Crow::FlipX(bool) {
  glm::vec3 s = transform().localScale();
  transform().SetLocalScale({-s.x, s.y, s.z});
}

void Crow::MoveTo(PlantHole& hole) {
  Play(settings.crowVoice);
  plantHole = hole;
  glm::vec3 at = hole.Position();
  if (auto* shadow = settings.shadow.get()) shadow->SetY(at.y);
  engine::Ref<Crow> self = *this;
  MoveTo(Movement::X, at.x, kToHoleSeconds, [self, at] {
    Crow* c = self.get();
    PlantHole* target = c ? c->plantHole.get() : nullptr;
    if (!c || !target) return;
    c->StartRoutine(c->CallbackAttack(at.y));
    // Raised as the hover begins, so listeners have those two seconds before CallbackAttack asks
    // whether the plant is saved.
    c->MovingCrow(*target);
  }, false);
}

// One leg along a single axis; the other coordinate is left as it was. Longer flights are chained
// through the callback.
void Crow::MoveTo(Movement axis, float value, float time, std::function<void()> callback, bool) {
  Play(settings.crowFlying);
  engine::Ref<Crow> self = *this;
  auto done = [self, callback] {
    if (callback) callback();
    // A crow's flight ends every sound it started, and every other one with it.
    if (Crow* c = self.get(); c && c->soundController) c->soundController->StopSound();
  };
  if (axis == Movement::X) {
    engine::tween::MoveX(transform(), value, time).Owner(object()).OnComplete(done);
  } else {
    engine::tween::MoveY(transform(), value, time).Owner(object()).OnComplete(done);
  }
}

engine::Routine Crow::CallbackAttack(float y) {
  co_await engine::Seconds{kHoverSeconds};
  PlantHole* hole = plantHole.get();
  // Asked once, after the hover. Saving the plant during the dive no longer turns the crow back,
  // while a hole that has gone counts as saved.
  if (!hole || hole->IsSaved()) {
    Play(settings.crowScared);
    if (auto* a = animator.get()) a->SetTrigger("scared");
    engine::log::Info("It`s plant saved");
    MoveToStartPosition();
    co_return;
  }
  engine::log::Info("It`s plant free");
  engine::Ref<Crow> self = *this;
  MoveTo(Movement::Y, y + settings.crowOffset.y, kDiveSeconds, [self] {
    Crow* c = self.get();
    PlantHole* target = c ? c->plantHole.get() : nullptr;
    if (!c || !target) return;
    if (auto* a = c->animator.get()) a->SetTrigger("taking_vegetables");
    // With nothing to take, the crow still climbs and flies home, and currentPlant stays empty.
    if (engine::Transform* taken = target->VegetableStealing()) {
      engine::Object& plant = taken->object();
      c->currentPlant = plant;
      if (engine::Object* hold = c->settings.plantPos.get()) {
        plant.SetParent(hold, true);
        plant.transform().SetPosition(hold->transform().position());
      }
      // Halves whatever scale the plant has at this point: 0.8 becomes 0.4.
      plant.transform().SetLocalScale(plant.transform().localScale() * kCarriedScale);
    }
    c->MoveTo(Movement::Y, c->startPosition.y, kDiveSeconds, [self] {
      Crow* back = self.get();
      if (!back) return;
      back->MoveToStartPosition();
      if (auto* a = back->animator.get()) a->SetTrigger("flying_with_vegetables");
    }, false);
  }, false);
}

void Crow::MoveToStartPosition() {
  FlipX(true);
  engine::Ref<Crow> self = *this;
  MoveTo(Movement::X, startPosition.x, kHomeSeconds, [self] {
    Crow* c = self.get();
    if (!c) return;
    c->FlipX(false);
    if (engine::Object* plant = c->currentPlant.get()) plant->Destroy();
    c->currentPlant = engine::Ref<engine::Object>();
    // Raised after every flight home, with or without a plant, because CrowController waits for it
    // to plan the next visit.
    c->OnPlantStealing();
  }, false);
}

void CrowController::OnSceneStart() {
  Crow* c = crowRef.get();
  if (!c) return;
  c->OnPlantStealing.Add(*this, [this] {
    if (isGameOver) return;
    // The counter drops when a visit starts, so it gives the number of visits. From 3 it reads 2,
    // 1 and 0 on the three returns, and the third completes the stage.
    if (countCrow > 0) {
      engine::Ref<CrowController> self = *this;
      engine::tween::DelayedCall(kNextVisitSeconds, [self] {
        if (CrowController* s = self.get()) s->SelectPlantHole();
      }).Owner(object());
    } else {
      OnCompleted();
    }
  });
}

void CrowController::StartCrowFly(const std::vector<engine::Ref<PlantHole>>& holes) {
  plantHoles = holes;
  for (auto& h : plantHoles) {
    PlantHole* hole = h.get();
    if (!hole) continue;
    hole->OnPlantStealing.Add(*this, [this, hole] {
      // A robbed hole leaves both the shared list and this controller's own. A saved one stays and
      // may be chosen again.
      std::erase_if(PlantHole::allPlants, [hole](const engine::Ref<PlantHole>& p) { return !p || p.get() == hole; });
      std::erase_if(plantHoles, [hole](const engine::Ref<PlantHole>& p) { return !p || p.get() == hole; });
    });
  }
  if (Crow* c = crowRef.get()) c->Show();
  SelectPlantHole();
}

void CrowController::SelectPlantHole() {
  engine::log::Info("Select plant");
  std::erase_if(plantHoles, [](const engine::Ref<PlantHole>& p) { return !p; });
  Crow* c = crowRef.get();
  if (!c || plantHoles.empty()) {
    OnCompleted();
    return;
  }
  PlantHole& hole = *plantHoles[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(plantHoles.size())))];
  c->MoveTo(hole);
  --countCrow;
}

// --- Moles ---------------------------------------------------------------------------------------

void MovingMoleController::OnCreated() {
  if (auto* a = Get<engine::Animator>()) {
    animator = *a;
    a->OnEvent.Add(*this, [this](const engine::ClipEvent& e) {
      if (e.name == kClipEvent) AnimationCallBack(static_cast<MovingMoleEvents>(e.intValue));
    });
  }
}

void MovingMoleController::AnimationCallBack(MovingMoleEvents event) {
  if (event == MovingMoleEvents::STARTED) OnMoleReadyToMove();
}

// The first trip waits for the start clip: it sets the trigger, subscribes and returns, and the
// STARTED event calls GoTo again with the same arguments. Later trips leave at once, as isStarted
// stays true.
void MovingMoleController::GoTo(glm::vec3 position, float time, std::function<void()> onReach) {
  if (!isStarted) {
    if (auto* a = animator.get()) a->SetTrigger("Start");
    OnMoleReadyToMove.Add(*this, [this, position, time, onReach] {
      isStarted = true;
      GoTo(position, time, onReach);
    });
    return;
  }
  // Drops the waiting subscription; otherwise another STARTED event would send the mole to the old
  // target again.
  OnMoleReadyToMove.RemoveAll(*this);
  if (auto* a = animator.get()) a->SetBool("Digging", true);
  Farm::PlaySound("mole_digging");
  engine::Ref<MovingMoleController> self = *this;
  // Keeps the digger's own z, so the trip doesn't change its depth.
  glm::vec3 to{position.x, position.y, transform().position().z};
  engine::tween::MoveTo(transform(), to, time).Owner(object()).OnComplete([self, onReach] {
    if (onReach) onReach();
    if (MovingMoleController* m = self.get()) {
      if (auto* a = m->animator.get()) a->SetBool("Digging", false);
    }
    Farm::StopSound("mole_digging");
  });
}

void MoleController::StartMoveGameplay(const std::vector<engine::Ref<PlantHole>>& holes) {
  plantHoles = holes;
  for (auto& h : plantHoles) {
    PlantHole* hole = h.get();
    if (!hole) continue;
    auto done = [this, hole] {
      // Must be cleared when a visit ends, stolen or saved, or SelectPlantHole would return early
      // from then on.
      moleOnScreen = false;
      CompletePlant(*hole);
    };
    hole->OnPlantStealing.Add(*this, done);
    hole->OnPlantSaved.Add(*this, done);
  }
  SelectLater();
}

void MoleController::SelectLater() {
  engine::Ref<MoleController> self = *this;
  engine::tween::DelayedCall(kNextVisitSeconds, [self] {
    if (MoleController* s = self.get()) s->SelectPlantHole();
  }).Owner(object());
}

void MoleController::SelectPlantHole() {
  if (isGameOver || moleOnScreen) return;
  // Dead handles go first, because the loop below uses each one without testing it.
  std::erase_if(plantHoles, [](const engine::Ref<PlantHole>& p) { return !p; });
  if (plantHoles.empty()) {
    OnCompleted();
    return;
  }
  std::vector<PlantHole*> candidates;
  for (auto& h : plantHoles) {
    if (!h->IsSaved()) candidates.push_back(h.get());
  }
  // Every plant left stands under the scarecrow's zone: this mole waits and tries again.
  if (candidates.empty()) {
    // Waiting does not use up a visit: countMole is untouched and the search repeats a second
    // later until a plant is free.
    SelectLater();
    return;
  }
  moleOnScreen = true;
  PlantHole* hole = candidates[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(candidates.size())))];
  engine::Ref<PlantHole> target = *hole;
  if (MovingMoleController* digger = movingMole.get()) {
    engine::Ref<MoleController> self = *this;
    digger->GoTo(hole->Position(), kDigSeconds, [self, target] {
      MoleController* s = self.get();
      if (!s) return;
      // The hole's mole comes up half a second after the digger arrives, 3.5 seconds after it set
      // off. The call belongs to the controller, while the hole is looked up again when it fires.
      engine::tween::DelayedCall(kUpAfterDigSeconds, [target] {
        if (PlantHole* h = target.get()) h->ShowMole();
      }).Owner(s->object());
    });
  }
  --countMole;
}

void MoleController::CompletePlant(PlantHole& hole) {
  // After the last heart nothing more happens: no next mole, no harvest.
  if (isGameOver) return;
  // Unlike with the crows, a saved hole leaves the list too, so no plant is visited twice. With
  // countMole at 2, the first visit ends at 1 and plans another; the second ends at 0 and
  // completes the stage.
  std::erase_if(plantHoles, [&hole](const engine::Ref<PlantHole>& p) { return !p || p.get() == &hole; });
  if (countMole > 0) {
    SelectLater();
  } else {
    OnCompleted();
  }
}

}  // namespace farm
