/*
 * Spills sauce over free spots and has it wiped away with a sponge. StartSpread makes the sponge,
 * then CreateSause places the spills and lists them in _sauses. While dragged, Sponge::Tick starts
 * Spread::Wipe on the spills under the pointer; a wiped one reports SpreadClean, and
 * HandleSpreadClean strikes it off. When the list empties, the sponge is destroyed and AllClean is
 * raised.
 */
#include "minigames/pizzeria/oven/sauce_spreader.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/helper.h"
#include "minigames/pizzeria/pizza.h"

namespace pizzeria {

// --- Spread -------------------------------------------------------------------------------------

engine::SpriteRenderer* Spread::Picture() {
  if (auto* p = settings.image.get()) return p;
  return Get<engine::SpriteRenderer>();
}

// A spill without a renderer counts as fully wiped, so Wipe's loop ends at once instead of waiting
// forever.
float Spread::strength() const {
  const engine::SpriteRenderer* p = settings.image.get();
  if (!p) p = Get<engine::SpriteRenderer>();
  return p ? p->color().a : 0.0f;
}

void Spread::OnSceneStart() {
  if (auto* p = Picture()) p->SetColor(p->color().WithAlpha(1.0f));
}

// Takes one step at once and then one a second until the alpha is gone. Sponge::Tick starts
// another run each tick over the spill, and the runs add up: three together take off three steps a
// second, so longer rubbing cleans faster. A finished run raises SpreadClean, so one spill can
// report more than once.
engine::Routine Spread::Wipe() {
  SpreadTouched();
  if (strength() <= 0.0f) co_await engine::NextFrame{};
  Pizza::PlaySound("sponge", 0.0f, true);
  while (strength() > 0.0001f) {
    if (auto* p = Picture()) p->SetColor(p->color().WithAlpha(std::max(0.0f, p->color().a - kWipeStep)));
    co_await engine::Seconds{1.0};
  }
  Pizza::StopSound("sponge");
  SpreadClean();
}

// --- Sponge -------------------------------------------------------------------------------------

void Sponge::Tick() {
  if (!isDrag) return;
  // Overlapping spills under the pointer are wiped together.
  for (const engine::PointerHit& hit : engine::Input::RaycastAll(engine::Input::PointerPosition())) {
    engine::Object* o = hit.object.get();
    if (!o) continue;
    if (auto* spill = o->Get<Spread>()) StartRoutine(spill->Wipe());
  }
}

void Sponge::MouseReleased() { Pizza::StopSound("sponge"); }

void Sponge::OnDeactivated() { Pizza::StopSound("sponge"); }

// --- SauceSpreader ------------------------------------------------------------------------------

std::vector<engine::Ref<engine::Object>> SauceSpreader::StartSpread(std::vector<engine::Ref<engine::Object>> points) {
  if (settings.sponge) {
    engine::Object& made = scene().Instantiate(settings.sponge, "Sponge", &object());
    if (auto* at = settings.spongePos.get()) made.transform().SetPosition(at->transform().position());
    if (auto* s = made.Get<Sponge>()) {
      _sponge = *s;
      if (settings.raycaster) s->SetWorldRaycaster(settings.raycaster);
    }
  }
  return CreateSause(settings.countSause, std::move(points));
}

std::vector<engine::Ref<engine::Object>> SauceSpreader::CreateSause(int count, std::vector<engine::Ref<engine::Object>> points) {
  if (settings.sauses.empty()) return points;
  // A spot is taken out of the list even if it is null, so with two spots and a count of three at
  // most two spills appear.
  for (int n = 0; n < count && !points.empty(); ++n) {
    int t = engine::Rand().Range(0, static_cast<int>(settings.sauses.size()));
    int spot = engine::Rand().Range(0, static_cast<int>(points.size()));
    engine::Object* place = points[static_cast<size_t>(spot)].get();
    points.erase(points.begin() + spot);
    if (!place) continue;
    engine::Object& made = scene().Instantiate(settings.sauses[static_cast<size_t>(t)], "Spill", place);
    made.transform().SetPosition(place->transform().position());
    Spread* spill = made.Get<Spread>();
    if (!spill) continue;
    spill->SpreadClean.Add(*this, [this, spill] { HandleSpreadClean(*spill); });
    spill->SpreadTouched.Add(*this, [this] {
      if (auto* pizza = settings.pizza.get(); pizza && pizza->Pointer()) pizza->Pointer()->Show(false);
    });
    _sauses.emplace_back(*spill);
  }
  // Things may have changed during the delay: the hint needs a sponge that still exists and a
  // spill still to wipe.
  engine::tween::DelayedCall(kHintAfter, [this] {
    Pizza* pizza = settings.pizza.get();
    Sponge* s = _sponge.get();
    if (!pizza || !pizza->Pointer() || !s || _sauses.empty() || !_sauses.front()) return;
    HintAt(*pizza->Pointer(), s->object(), static_cast<int>(minigames::Helper::HelperType::DragNDrop), _sauses.front()->transform().position(),
           "clean_sause", false, false);
  });
  return points;
}

void SauceSpreader::HandleSpreadClean(Spread& spread) {
  auto it = std::find_if(_sauses.begin(), _sauses.end(), [&](const auto& s) { return s.get() == &spread; });
  // A spill reported clean again after it was counted changes nothing more.
  if (it == _sauses.end()) return;
  _sauses.erase(it);
  if (_sauses.empty()) {
    // The sponge goes before AllClean, so it is already given up when the listeners run.
    if (auto* s = _sponge.get()) s->object().Destroy();
    _sponge = nullptr;
    AllClean();
  }
}

}  // namespace pizzeria
