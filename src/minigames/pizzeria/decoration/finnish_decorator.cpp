/*
 * Runs the topping stage as a chain of events. StartState picks the list for the customer's shape,
 * shuffles it and calls SetCurrentDecoration, which lays out a pattern and deals the right and
 * wrong pieces to the two pots. A right drop raises DropToThePizza, whose handler starts the
 * SetActivePatternDecorations routine; that fills the pattern's slots, then moves `at` on to the
 * next topping or calls Finish. The item disables itself on a right drop and the routine enables
 * it again, so the two have to be changed together.
 */
#include "minigames/pizzeria/decoration/finnish_decorator.h"

#include <algorithm>

#include "characters/views/character_blueprint.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_service.h"
#include "minigames/framework/helper.h"
#include "minigames/pizzeria/order/client.h"
#include "minigames/pizzeria/pizza.h"

namespace pizzeria {

namespace {
constexpr float kPotPop = 1.4f;
constexpr float kPotSeconds = 0.4f;
constexpr float kSpentY = -0.8f;
constexpr float kSpendSeconds = 0.5f;
}  // namespace

// --- DecorationItem -----------------------------------------------------------------------------

void DecorationItem::OnSceneStart() { home = transform().position(); }

void DecorationItem::HandleBeginDrag() {
  if (auto* h = parts.hand.get(); h && h->activeSelf()) h->SetActive(false);
  transform().SetLocalScale(1.0f);
  if (auto* i = parts.image.get()) i->SetColor(engine::Color::White());
}

void DecorationItem::HandleDrop() {
  // After a drop the picture is transparent and the item doubled in scale; HandleBeginDrag sets
  // both back when the piece is picked up again.
  if (auto* i = parts.image.get()) i->SetColor(engine::Color::White().WithAlpha(0.0f));
  transform().SetLocalScale(2.0f);
}

void DecorationItem::HandPointerUp() {
  InteractableElement::HandPointerUp();
  if (auto* h = parts.hand.get(); h && h->activeSelf()) h->SetActive(false);
}

void DecorationItem::DroppedToTarget(engine::Transform&) {
  engine::log::Debug("Dropped to the target");
  if (auto* i = parts.image.get()) i->SetColor(engine::Color::White().WithAlpha(0.0f));
  // Sent home before the check, so a wrong piece is back at its starting place with nothing
  // raised, and a right one is in place for the next topping.
  transform().SetPosition(home);
  if (!rightItem) return;
  DropToThePizza();
  // No more drops until its pattern is filled.
  SetEnabled(false);
  if (auto* gas = parts.gasDecoration.get()) gas->Spend();
}

void DecorationItem::ShowPreview(engine::Transform& parent) {
  if (!parts.pattern) return;
  engine::Object& createdPattern = scene().Instantiate(parts.pattern, "Preview", &parent.object());
  preview = createdPattern;
  for (size_t i = 0; i < createdPattern.childCount(); ++i) {
    engine::Object& point = createdPattern.child(i);
    // `pieces` and `colours` grow together, so one index fits both; `places` gets an entry even
    // where no picture is made and can be longer.
    places.emplace_back(point);
    if (!parts.itemTemplate) continue;
    engine::Object& piece = scene().Instantiate(parts.itemTemplate, "Piece", &point);
    if (auto* picture = piece.Get<engine::SpriteRenderer>()) {
      pieces.emplace_back(*picture);
      colours.push_back(picture->color());
    }
  }
}

// --- GasDecoration ------------------------------------------------------------------------------

void GasDecoration::SetSprite(const std::string& sprite, const std::string& additional) {
  DecorationItem* item = settings.decorationItem.get();
  // The hand shows on the pot whose item is the right one, so SetCurrentItem has to run before
  // this call.
  if (auto* h = settings.hand.get()) h->SetActive(item && item->CurrentItem());
  // Spend may still be sinking the pot; without the cancel its tween would go on pulling the pot
  // down after the reset to zero below.
  if (tween != 0) engine::tween::Cancel(tween);
  tween = 0;
  if (auto* pot = settings.spriteRenderer.get()) {
    pot->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    pot->SetSprite(sprite);
  }
  if (auto* piece = settings.additionalImage.get()) piece->SetSprite(additional);
  if (item) {
    if (auto* i = item->image()) i->SetSprite(additional);
  }
  Scale();
}

void GasDecoration::Scale() {
  // The pot swells to 1.4 and then settles at 1.2, 0.8 s in all. The callback goes through a Ref
  // because the pot may be gone when the first half ends.
  engine::Ref<GasDecoration> self = *this;
  engine::tween::ScaleTo(transform(), kPotPop, kPotSeconds).OnComplete([self] {
    if (auto* g = self.get()) engine::tween::ScaleTo(g->transform(), GasDecoration::kRestScale, kPotSeconds);
  });
}

void GasDecoration::Spend() {
  // The id is kept so that the next SetSprite can cancel the sinking.
  if (auto* pot = settings.spriteRenderer.get()) tween = engine::tween::LocalMoveY(pot->transform(), kSpentY, kSpendSeconds).id();
}

// --- FinnishDecorator ---------------------------------------------------------------------------

void FinnishDecorator::Construct(DecorationInstaller& data, foundation::AudioService& sound) {
  decorationDatas = &data;
  soundController = sound;
}

void FinnishDecorator::OnSceneStart() {
  for (auto& i : settings.decorationItems) {
    DecorationItem* item = i.get();
    if (!item) continue;
    engine::Ref<DecorationItem> ref = *item;
    item->DropToThePizza.Add(*this, [this, ref] {
      // A drop that arrives while a pattern is still filling starts nothing, so `at` moves one
      // step for each filled pattern.
      if (!fillDecor) StartRoutine(SetActivePatternDecorations(ref));
    });
  }
}

void FinnishDecorator::StartState(std::any args) {
  // The pointer form of any_cast gives null for another type instead of throwing; the form data
  // held before then stays in use.
  if (const auto* form = std::any_cast<FormData>(&args)) cachedFormData = *form;
  auto* c = static_cast<Client*>(customer());
  if (Client* side = c ? c->CurrentSideViewClient() : nullptr) side->object().SetActive(true);
  object().SetActive(true);
  const DecorationShape* shape = nullptr;
  if (decorationDatas) {
    for (const auto& s : decorationDatas->decoration) {
      if (s.shapeType == cachedFormData.shapeType) {
        shape = &s;
        break;
      }
    }
  }
  if (!shape || shape->decorations.empty()) {
    // Nothing to lay on this shape: the stage is over and the customer pays.
    engine::log::Info("no toppings for the shape {}", Name(cachedFormData.shapeType));
    OnEndState();
    return;
  }
  // Each topping draws its random key once, before the sort, so comparisons stay consistent. Keys
  // 9, 2, 5 for toppings A, B, C give the order B, C, A.
  std::vector<std::pair<uint64_t, DecorationData>> keyed;
  for (const auto& d : shape->decorations) keyed.emplace_back(engine::Rand().Next(), d);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [key, d] : keyed) decoration.push_back(d);
  if (auto* up = settings.gasUp.get()) up->Show();
  if (auto* down = settings.gasDown.get()) down->Show();
  SetCurrentDecoration();
}

void FinnishDecorator::SetCurrentDecoration() {
  // Needs a non-empty list with `at` inside it; StartState returns early on an empty one, and the
  // routine checks for a next entry before it steps.
  const DecorationData& d = decoration[static_cast<size_t>(at)];
  if (d.pattern && settings.decorationParent) {
    currentPattern = scene().Instantiate(d.pattern, "Pattern", settings.decorationParent.get());
  }
  // The upper bound is exclusive, so this is 0 or 1. With 1, item 0 and the upper pot get the
  // right topping and the lower pot the other; with 0 it is the reverse.
  int a = engine::Rand().Range(0, 2);
  DecorationItem* first = settings.decorationItems.size() > 0 ? settings.decorationItems[0].get() : nullptr;
  DecorationItem* second = settings.decorationItems.size() > 1 ? settings.decorationItems[1].get() : nullptr;
  if (first) first->SetCurrentItem(a == 1);
  if (second) second->SetCurrentItem(a == 0);
  GasDecoration* wrong = a == 1 ? settings.gasDown.get() : settings.gasUp.get();
  GasDecoration* right = a == 1 ? settings.gasUp.get() : settings.gasDown.get();
  if (wrong) wrong->SetSprite(d.additionalGas, d.additionalDraggable);
  if (right) right->SetSprite(d.currentGas, d.currentDraggable);
  activeDecoration = d.activeDecoration;
  if (auto* pointer = settings.pointer.get()) {
    DecorationItem* rightItem = a == 1 ? first : second;
    if (rightItem && settings.decorationParent) {
      HintAt(*pointer, rightItem->object(), static_cast<int>(minigames::Helper::HelperType::DragNDrop),
             settings.decorationParent->transform().position(), "toppings", false, false);
    }
  }
}

engine::Routine FinnishDecorator::SetActivePatternDecorations(engine::Ref<DecorationItem> item) {
  if (auto* pointer = settings.pointer.get()) pointer->Show(false);
  if (auto* s = settings.stars.get()) {
    s->object().SetActive(true);
    s->Burst(20);
  }
  if (soundController && !settings.feedbacks.empty()) {
    soundController->PlayRandomSound(settings.feedbacks);
  } else {
    Pizza::PlaySound("praise");
  }
  // Stays set until the next topping is laid out or the stage has finished, which closes the
  // handler in OnSceneStart for that time.
  fillDecor = true;
  if (auto* pattern = currentPattern.get()) {
    for (size_t i = 0; i < pattern->childCount(); ++i) {
      co_await engine::Seconds{kSlotSeconds};
      // The pattern may have been destroyed or have lost children during the wait, so it is
      // fetched and measured again before use. Four slots take 4 x 0.15 = 0.6 s.
      pattern = currentPattern.get();
      if (!pattern || i >= pattern->childCount()) break;
      if (auto* slot = pattern->child(i).Get<engine::SpriteRenderer>()) {
        slot->SetSprite(activeDecoration);
        slot->SetColor(engine::Color::White());
        slot->SetEnabled(true);
      }
    }
  }
  // Even a missing or childless pattern costs one frame here, so the item is enabled after
  // DroppedToTarget has disabled it, not before.
  co_await engine::NextFrame{};
  if (auto* i = item.get()) i->SetEnabled(true);
  // With three toppings `at` runs 0, 1, 2; at 2 there is no next entry and the stage ends.
  if (at < static_cast<int>(decoration.size()) - 1) {
    ++at;
    SetCurrentDecoration();
  } else {
    Finish();
  }
  fillDecor = false;
}

void FinnishDecorator::Finish() {
  if (auto* up = settings.gasUp.get()) up->object().SetActive(false);
  if (auto* down = settings.gasDown.get()) down->object().SetActive(false);
  OnEndState();
  LogFlow(character ? character->CharacterName() : foundation::CharactersName::None, "finnish_decoration");
}

void FinnishDecorator::EndState() { State::EndState(); }

}  // namespace pizzeria
