/*
 * Scatters oven parts over free spots and tracks them until the last is mended. Broke draws parts
 * and spots at random, sends them off with Mechanism::Move and listens to their events. A part
 * dropped on its target ends in PutHome, whose MechanismFixed leads back to MechanizmFixed and
 * shortens brokenMechanizms. A cork instead waits for its Bottle, whose pour brings it to PutHome
 * through MoveToTarget. StartPart must run before a part moves, since it records the scale and
 * sibling index restored later.
 */
#include "minigames/pizzeria/oven/broken_mechanism.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_service.h"
#include "minigames/framework/helper.h"
#include "minigames/pizzeria/pizza.h"

namespace pizzeria {

namespace {
constexpr float kScaleBack = 0.3f;
constexpr float kEndDragScale = 0.2f;
constexpr float kOilLow = -0.8f;
constexpr float kOilFull = -0.2f;
constexpr float kCorkHides = 1.0f;
constexpr float kBottleHint = 0.5f;
constexpr float kPourAfter = 1.0f;
constexpr float kCorkBack = 2.2f;

// The height stops at 0, since a negative scale would flip the picture; the y has no floor here,
// so Drain and Pour check it themselves.
void SetLevel(engine::Object& liquid, float dy, float dh) {
  glm::vec3 p = liquid.transform().localPosition();
  glm::vec3 s = liquid.transform().localScale();
  liquid.transform().SetLocalPosition({p.x, p.y + dy, p.z});
  liquid.transform().SetLocalScale({s.x, std::max(0.0f, s.y + dh), s.z});
}
}  // namespace

// --- Mechanism ----------------------------------------------------------------------------------

void Mechanism::OnSceneStart() { StartPart(); }

void Mechanism::StartPart() {
  _startPosition = transform().position();
  if (auto* box = Get<engine::BoxCollider2D>()) boxCollider2D = *box;
  setNewPosition = true;
  index = object().siblingIndex();
  scale = transform().localScale();
  if (!parts.animator) {
    if (auto* a = object().GetInParent<engine::Animator>()) parts.animator = *a;
  }
  MechanismFixed.Add(*this, [this] {
    if (auto* a = parts.animator.get()) a->SetEnabled(false);
  });
}

void Mechanism::SetInteractable(bool on) {
  if (auto* a = parts.animator.get()) a->SetEnabled(on);
  if (boxCollider2D) boxCollider2D->SetEnabled(on);
}

// Home is read before the tween starts, since PutHome returns the part to exactly this point. On
// landing, _startPosition becomes the scattered spot, so a failed drag goes back there and not
// home.
void Mechanism::Move(glm::vec3 to) {
  position = transform().position();
  isBroken = true;
  if (auto* s = parts.smoke.get()) s->SetActive(true);
  engine::tween::MoveTo(transform(), to, kFlightSeconds).OnComplete([this] {
    _startPosition = transform().position();
    OnPlaced();
  });
  HandleMove();
}

void Mechanism::HandlePointerDown() {
  MechanismMoved();
  engine::tween::ScaleTo(transform(), scale, kScaleBack);
}

// With setNewPosition off the drag still records its start, so the part can be put back, but it
// neither grows nor makes its target glow.
void Mechanism::HandleBeginDrag() {
  if (auto* a = parts.animator.get()) a->SetEnabled(false);
  isDrag = true;
  dragStart = _startPosition;
  if (!setNewPosition) return;
  object().SetAsLastSibling();
  engine::tween::ScaleTo(transform(), transform().localScale() * kGrabbedScale, kScaleBack);
  // Its place starts to glow.
  engine::Object* place = target();
  if (!place) return;
  engine::Ref<engine::Object> ref = *place;
  engine::tween::DelayedCall(0.0f, [this, ref] {
    engine::Object* p = ref.get();
    if (!p) return;
    auto* glow = p->Get<engine::Animator>();
    // Read while the glow is running, the colour could be a half-lit tint, which HandleEndDrag
    // would then leave on the target.
    if (glow && !glow->enabled()) {
      if (auto* picture = p->Get<engine::SpriteRenderer>()) originalTargetColor = picture->color();
    }
    if (glow) glow->SetEnabled(true);
  });
}

void Mechanism::BackToDragStart() { transform().SetPosition(dragStart); }

void Mechanism::HandPointerUp() {
  if (isDrag) {
    BackToDragStart();
    return;
  }
  InteractableElement::HandPointerUp();
}

void Mechanism::HandleEndDrag() {
  // PutHome switches the animator off again if CheckTarget below ends there.
  if (auto* a = parts.animator.get(); a && isBroken) a->SetEnabled(true);
  if (engine::Object* place = target()) {
    if (auto* glow = place->Get<engine::Animator>()) glow->SetEnabled(false);
    if (auto* picture = place->Get<engine::SpriteRenderer>()) picture->SetColor(originalTargetColor);
  }
  isDrag = false;
  // Let go over its place, it goes home.
  CheckTarget(false);
  engine::tween::ScaleTo(transform(), scale, kEndDragScale);
}

void Mechanism::HandleDrop() {
  engine::log::Debug("Handle drop = {}", index);
  object().SetSiblingIndex(index);
  engine::tween::ScaleTo(transform(), scale, kScaleBack);
}

void Mechanism::HandleSloothMove(glm::vec3 to) {
  engine::log::Debug("bool = {}", setNewPosition ? "True" : "False");
  if (!setNewPosition) {
    BackToDragStart();
    return;
  }
  InteractableElement::HandleSloothMove(to);
}

void Mechanism::DroppedToTarget(engine::Transform&) {
  if (!setNewPosition) {
    BackToDragStart();
    return;
  }
  PutHome();
}

// Dragged parts and the cork both end here. The collider goes off so a mended part can't be
// grabbed again. MechanismFixed comes last, so its listeners find the part home and isBroken
// false.
void Mechanism::PutHome() {
  if (auto* s = parts.smoke.get()) s->SetActive(false);
  transform().SetPosition(position);
  isBroken = false;
  if (auto* a = parts.animator.get()) a->SetEnabled(false);
  if (boxCollider2D) boxCollider2D->SetEnabled(false);
  object().SetSiblingIndex(index);
  engine::tween::ScaleTo(transform(), scale, kScaleBack);
  MechanismFixed();
}

// --- Cork ---------------------------------------------------------------------------------------

void Cork::OnSceneStart() {
  StartPart();
  if (auto* b = oil.get()) b->BottleDropped.Add(*this, [this] { setNewPosition = true; });
  _startPosition = transform().position();
}

void Cork::HandleMove() {
  StartRoutine(Drain());
  engine::Ref<Cork> self = *this;
  engine::tween::DelayedCall(kCorkHides, [self] {
    if (auto* c = self.get()) c->object().SetActive(false);
  });
}

// The level is checked before each step, so it can end below the limit: from -0.25 it reaches
// -0.75, still above -0.8, and one more step leaves it at -0.85. Without a liquid the loop is
// skipped, yet the bottle is still hidden.
engine::Routine Cork::Drain() {
  co_await engine::Seconds{0.5};
  Bottle* b = oil.get();
  engine::Object* level = b ? b->liquid() : nullptr;
  while (level && level->transform().localPosition().y > kOilLow) {
    SetLevel(*level, -0.1f, -0.08f);
    co_await engine::Seconds{0.1};
  }
  if (b) b->object().SetActive(false);
}

// While the bottle is out, a press on the cork repeats the bottle's hint, since pouring is what
// brings the cork back.
void Cork::HandlePointerDown() {
  if (Bottle* b = oil.get(); b && b->isActiveAndEnabled()) {
    b->ShowHint();
    return;
  }
  Mechanism::HandlePointerDown();
}

void Cork::HandPointerUp() {
  if (Bottle* b = oil.get(); b && b->isActiveAndEnabled()) {
    b->ShowHint();
    return;
  }
  Mechanism::HandPointerUp();
}

// Going through DroppedToTarget counts the cork as mended like a dragged part. That needs
// setNewPosition on, which the BottleDropped handler has seen to; otherwise the cork would return
// to dragStart.
void Cork::MoveToTarget() {
  engine::tween::MoveTo(transform(), position, 1.0f);
  if (engine::Object* place = target()) DroppedToTarget(place->transform());
}

void Cork::SetActiveOilBottle(bool on) {
  if (auto* b = oil.get()) b->object().SetActive(on);
}

// --- Bottle -------------------------------------------------------------------------------------

void Bottle::OnSceneStart() {
  rectTransform = &transform();
  _startPosition = rectTransform->position();
  ShowHint();
}

void Bottle::ShowHint() {
  if (!isActiveAndEnabled()) return;
  engine::Ref<Bottle> self = *this;
  engine::tween::DelayedCall(kBottleHint, [self] {
    Bottle* b = self.get();
    if (!b || !b->parts.hand || !b->target()) return;
    HintAt(*b->parts.hand, b->object(), static_cast<int>(minigames::Helper::HelperType::DragNDrop), b->target()->transform().position(),
           "swx_fix_oil", false, true);
  });
}

void Bottle::HandlePointerDown() {
  if (auto* h = parts.hand.get()) h->Show(false);
  dragStart = transform().position();
}

void Bottle::HandPointerUp() {
  if (isDrag) {
    transform().SetPosition(dragStart);
    return;
  }
  InteractableElement::HandPointerUp();
}

void Bottle::HandleEndDrag() {
  isDrag = false;
  CheckTarget(false);
}

void Bottle::DroppedToTarget(engine::Transform&) {
  // A repeated drop would start both routines again.
  if (poured) return;
  poured = true;
  canMove = false;
  if (auto* a = parts.animator.get()) a->SetBool("Bottle", true);
  (rectTransform ? *rectTransform : transform()).SetPosition(parts.pouringPosition);
  BottleDropped();
  StartRoutine(Pour());
  StartRoutine(FinishPouring());
}

engine::Routine Bottle::Pour() {
  co_await engine::Seconds{kPourAfter};
  if (soundController && parts.addOil) soundController->PlaySound(parts.addOil);
  Pizza::PlaySound("oil");
  while (auto* level = parts.liquid.get()) {
    if (level->transform().localPosition().y >= kOilFull) break;
    SetLevel(*level, 0.05f, 0.08f);
    co_await engine::Seconds{0.1};
  }
}

// Counted from the drop, not from the end of Pour: filling starts at 1.0 s and the cork returns at
// 2.2 s, which leaves about 1.2 s for the level to rise. The cork hid itself in HandleMove, so it
// is switched on before it moves.
engine::Routine Bottle::FinishPouring() {
  co_await engine::Seconds{kCorkBack};
  if (auto* c = parts.cork.get()) {
    c->object().SetActive(true);
    c->MoveToTarget();
  }
  object().SetActive(false);
}

// --- BrokenMechanism ----------------------------------------------------------------------------

std::vector<engine::Ref<engine::Object>> BrokenMechanism::Broke(std::vector<engine::Ref<engine::Object>> points) {
  if (soundController && settings.clip) soundController->PlaySound(settings.clip);
  Pizza::PlaySound("break");
  const auto& parts = settings.interactableObjects;
  if (parts.empty()) return points;
  std::vector<int> picked;
  bool hinted = false;
  // A drawn spot is removed, so a later pick can't take it, while a part may be drawn again. The
  // loop ends early when spots run out, and a null part or spot uses up its pick, so countSause is
  // an upper limit.
  for (int n = 0; n < settings.countSause && !points.empty(); ++n) {
    int p = engine::Rand().Range(0, static_cast<int>(parts.size()));
    int spot = engine::Rand().Range(0, static_cast<int>(points.size()));
    Mechanism* part = parts[static_cast<size_t>(p)].get();
    engine::Object* place = points[static_cast<size_t>(spot)].get();
    points.erase(points.begin() + spot);
    if (!part || !place) continue;
    part->SetInteractable(true);
    part->Move(place->transform().position());
    // One hint per breakage, for the first part that isn't a cork, as a cork is brought back by
    // its bottle. At 1.5 s it comes after the 1 s flight, and it is dropped if the part was mended
    // meanwhile.
    if (!hinted && !dynamic_cast<Cork*>(part)) {
      hinted = true;
      engine::Ref<Mechanism> ref = *part;
      engine::tween::DelayedCall(kHintAfter, [this, ref] {
        Mechanism* m = ref.get();
        if (!m || !settings.helper || !m->target() || !m->broken()) return;
        HintAt(*settings.helper, m->object(), static_cast<int>(minigames::Helper::HelperType::DragNDrop), m->target()->transform().position(),
               "swx_fix_missing_part", false, true);
      });
    }
    // Listed once however often it was drawn, so a single repair removes it: picks 2, 0, 2 leave
    // two entries.
    if (std::find(picked.begin(), picked.end(), p) == picked.end()) {
      picked.push_back(p);
      brokenMechanizms.emplace_back(*part);
    }
    part->MechanismFixed.Add(*this, [this, part] { MechanizmFixed(*part); });
    part->MechanismMoved.Add(*this, [this] {
      if (auto* pizza = settings.pizza.get(); pizza && pizza->Pointer()) pizza->Pointer()->Show(false);
      if (auto* h = settings.helper.get()) h->Show(false);
    });
  }
  // A cork knocked out on its own would leave nothing to mend: its bottle comes once it has hidden.
  bool onlyCorks = !brokenMechanizms.empty() && std::all_of(brokenMechanizms.begin(), brokenMechanizms.end(), [](const auto& m) {
    return dynamic_cast<Cork*>(m.get()) != nullptr;
  });
  if (onlyCorks) {
    engine::Ref<Cork> cork = *static_cast<Cork*>(brokenMechanizms.front().get());
    engine::tween::DelayedCall(Mechanism::kFlightSeconds + 0.1f, [cork] {
      if (auto* c = cork.get()) c->SetActiveOilBottle(true);
    });
  }
  return points;
}

// Removes the part and looks at what is left. With a plain part and a cork broken, mending the
// first leaves the cork alone and brings out its bottle; the cork's own return then empties the
// list and raises MechamizmsFixed.
void BrokenMechanism::MechanizmFixed(Mechanism& part) {
  auto it = std::find_if(brokenMechanizms.begin(), brokenMechanizms.end(), [&](const auto& m) { return m.get() == &part; });
  if (it != brokenMechanizms.end()) brokenMechanizms.erase(it);
  if (brokenMechanizms.size() == 1) {
    if (auto* cork = dynamic_cast<Cork*>(brokenMechanizms.front().get())) {
      cork->SetActiveOilBottle(true);
      return;
    }
  }
  if (brokenMechanizms.empty()) MechamizmsFixed();
}

}  // namespace pizzeria
