/*
 * Runs the box stage from the dragged sticker to the payment. Collider contact moves a sticker
 * between its page and the lid, and ending the drag there raises StickerSet, which StickersPages
 * passes on to the box. The box stores the sticker, and the first one stored raises the book's
 * IsComplete, on which StikerController asks the payer for the coin. When the coins arrive, the
 * controller loads the runner scene for Grizzet or hands the stored stickers to ResultScene.
 * PagesButtons stands apart from this chain and shows one page at a time.
 */
#include "minigames/pizzeria/stickers/stiker_controller.h"

#include <algorithm>

#include "characters/views/character_blueprint.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/button.h"
#include "foundation/audio/audio_service.h"
#include "minigames/framework/helper.h"
#include "minigames/pizzeria/order/client.h"
#include "minigames/pizzeria/pizza.h"
#include "minigames/pizzeria/result/result_scene.h"

namespace pizzeria {

// --- Stickers -----------------------------------------------------------------------------------

void Stickers::HandleBeginDrag() {
  if (canChangePosition) drag = true;
}

// Contact only marks the sticker as arrived and hangs it under the lid; nothing is final until
// OnEndDrag finds that mark.
void Stickers::Overlap(bool entered, DecoratePackage* box) {
  if (!box) return;
  if (entered) {
    arrivedToTarget = true;
    if (engine::Object* lid = target()) object().SetParent(lid, true);
  } else if (!set) {
    // Reached only while the sticker is not yet set, so one that was accepted is not sent back to
    // its page by losing contact.
    arrivedToTarget = false;
    if (auto* p = parts.page.get()) object().SetParent(p, true);
  }
}

void Stickers::OnEndDrag(engine::PointerEventData&) {
  // Let go away from the box, the sticker jumps back to its start and can be dragged again, since
  // its move flags are still untouched.
  if (!arrivedToTarget) {
    transform().SetPosition(_startPosition);
    return;
  }
  drag = false;
  canChangePosition = false;
  canMove = false;
  // With a target set, Overlap has already hung the sticker under the lid, so this is an offset in
  // the lid's own space.
  positionOnPackage = transform().localPosition();
  if (auto* sound = config.SoundController.get(); sound && !parts.feedbacks.empty()) {
    sound->PlaySound(parts.feedbacks[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(parts.feedbacks.size())))]);
  }
  Pizza::PlaySound("sticker");
  StickerSet();
}

void StickerTrigger::OnTriggerEnter(engine::Collider& other) {
  if (auto* s = Get<Stickers>()) s->Overlap(true, other.object().Get<DecoratePackage>());
}

void StickerTrigger::OnTriggerExit(engine::Collider& other) {
  if (auto* s = Get<Stickers>()) s->Overlap(false, other.object().Get<DecoratePackage>());
}

// --- DecoratePackage ----------------------------------------------------------------------------

void DecoratePackage::AddStickerToList(Stickers& sticker) {
  // A sticker is listed once. Entries are only ever added, so the size passes through 1 a single
  // time and IsComplete is raised once per box.
  if (std::any_of(stickers.begin(), stickers.end(), [&](const auto& e) { return e.first.get() == &sticker; })) return;
  // Raised before the collider is switched off below, so an exit caused by that finds it true and
  // leaves the sticker on the lid.
  sticker.set = true;
  if (auto* s = settings.stars.get()) {
    s->object().SetActive(true);
    s->transform().SetPosition(sticker.transform().position());
    s->Burst(20);
  }
  stickers.emplace_back(sticker, sticker.transform().localPosition());
  if (auto* box = sticker.Get<engine::BoxCollider2D>()) box->SetEnabled(false);
  if (stickers.size() == 1) {
    if (auto* book = settings.stickersObject.get()) book->IsComplete();
  }
}

void StickersPages::OnSceneStart() {
  for (auto& s : settings.allStickers) {
    Stickers* sticker = s.get();
    if (!sticker) continue;
    sticker->StickerSet.Add(*this, [this, sticker] {
      if (auto* box = settings.package.get()) box->AddStickerToList(*sticker);
    });
  }
}

// --- PagesButtons -------------------------------------------------------------------------------

void PagesButtons::OnSceneStart() {
  if (auto* b = settings.back.get()) b->OnClick.Add(*this, &PagesButtons::OnBackClicked);
  if (auto* f = settings.fwd.get()) f->OnClick.Add(*this, &PagesButtons::OnFwdClicked);
  Turn(index);
}

// With three pages, page 0 turns back off, page 1 leaves both buttons on and page 2 turns fwd off.
// With no pages both are off, as 0 < -1 fails.
void PagesButtons::Turn(int to) {
  int count = static_cast<int>(settings.pages.size());
  for (int i = 0; i < count; ++i) {
    if (auto* p = settings.pages[static_cast<size_t>(i)].get()) p->SetActive(i == to);
  }
  index = to;
  if (auto* b = settings.back.get()) b->SetInteractable(index > 0);
  if (auto* f = settings.fwd.get()) f->SetInteractable(index < count - 1);
}

void PagesButtons::OnBackClicked() {
  if (soundController && settings.click) soundController->PlaySound(settings.click);
  Pizza::PlaySound("page");
  if (index > 0) Turn(index - 1);
}

void PagesButtons::OnFwdClicked() {
  if (soundController && settings.click) soundController->PlaySound(settings.click);
  Pizza::PlaySound("page");
  if (index < static_cast<int>(settings.pages.size()) - 1) Turn(index + 1);
}

// --- StikerController ---------------------------------------------------------------------------

void StikerController::StartState(std::any) {
  auto* c = static_cast<Client*>(customer());
  if (c) c->object().SetActive(false);
  Client* side = c ? c->CurrentSideViewClient() : nullptr;
  // Without a side view the customer itself pays. It was hidden just above, so activating the
  // payer is what shows it again.
  payer = side ? engine::Ref<Client>(*side) : engine::Ref<Client>(c);
  if (auto* p = payer.get()) p->object().SetActive(true);
  if (c) {
    if (auto* view = c->CurrentSideView()) view->object().SetActive(true);
  }
  object().SetActive(true);
  if (auto* book = settings.stickersObject.get()) book->object().SetActive(true);
  if (auto* box = settings.package.get()) box->object().SetActive(true);
  Pizza* pizza = settings.pizza.get();
  if (pizza && pizza->Pointer() && settings.firstSticker && settings.package) {
    HintAt(*pizza->Pointer(), settings.firstSticker->object(), static_cast<int>(minigames::Helper::HelperType::DragNDrop),
           settings.package->transform().position(), "stickers", false, false);
  }
  if (auto* book = settings.stickersObject.get()) book->IsComplete.Add(*this, &StikerController::ActivateCoin);
}

void StikerController::ActivateCoin() {
  if (auto* pizza = settings.pizza.get(); pizza && pizza->Pointer()) pizza->Pointer()->Show(false);
  if (auto* p = payer.get()) {
    p->GiveCoin();
    p->OnCompleteCoins.Add(*this, &StikerController::CoinsArrived);
  }
}

void StikerController::CoinsArrived() {
  // A repeated coin event is ignored, so the next scene or stage is started once.
  if (paid) return;
  paid = true;
  foundation::CharactersName who = character ? character->CharacterName() : foundation::CharactersName::None;
  LogFlow(who, "sticker_controller");
  if (auto* book = settings.stickersObject.get()) book->object().SetActive(false);
  if (who == foundation::CharactersName::Grizzet) {
    engine::LoadScene(kPizzaRunnerScene);
  } else {
    EndState();
  }
  if (auto* pizza = settings.pizza.get()) pizza->OnStageFinished();
}

void StikerController::EndState() {
  State::EndState();
  // Filled with a copy of the box's list, which is then moved into the next stage's argument; the
  // box keeps its own. With no box the result stage gets an empty list.
  PackageStickers stickers;
  if (auto* box = settings.package.get()) stickers = box->GetPackageStickers();
  if (_stateSwitcher) _stateSwitcher->SwitchState<ResultScene>(std::move(stickers));
}

}  // namespace pizzeria
