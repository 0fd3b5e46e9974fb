#include "minigames/pizzeria/decoration/decorator_controller.h"

#include "characters/views/character_blueprint.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_service.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/pizzeria/oven/baking.h"
#include "minigames/pizzeria/order/client.h"
#include "minigames/pizzeria/pizza.h"

namespace pizzeria {

namespace {
foundation::CharactersName WhoIs(const characters::CharacterBlueprint* view) {
  return view ? view->CharacterName() : foundation::CharactersName::None;
}
}  // namespace

// --- Brash --------------------------------------------------------------------------------------

void Brash::HandleBeginDrag() {
  if (auto* fx = parts.effect.get()) {
    fx->object().SetActive(true);
    fx->Play();
  }
  OnDragged();
}

void Brash::HandleDrag() {
  engine::Object* goal = target();
  if (!goal || enter) return;
  for (const auto& hit : Raycast(m_PointerEventData)) {
    if (hit && (hit.get() == goal || hit->IsChildOf(*goal))) {
      enter = true;
      break;
    }
  }
}

void Brash::HandleDrop() {
  OnDropped();
  if (auto* fx = parts.effect.get()) fx->object().SetActive(false);
  // One pass over the pizza and a release spreads the pot, once in the ladle's life.
  if (enter && !createCoin) {
    createCoin = true;
    DrawComplete();
  }
}

void Brash::Initialize(const std::string& sprite, engine::Color color) {
  if (auto* b = parts.brashRenderer.get()) {
    b->SetSprite(sprite);
    b->SetColor(color);
  }
}

void Brash::SetPreviewSprite(const std::string& sprite) {
  if (auto* p = parts.previewRenderer.get()) p->SetSprite(sprite);
  if (auto* b = parts.brashRenderer.get()) b->object().SetActive(true);
}

// --- Gas ----------------------------------------------------------------------------------------

void Gas::OnSceneStart() {
  if (auto* l = settings.ladle.get()) {
    l->OnDragged.Add(*this, &Gas::OnDrag);
    l->OnDropped.Add(*this, &Gas::OnDrop);
    l->DrawComplete.Add(*this, [this] { DrawComplete(); });
  }
}

void Gas::Show(const std::string& sprite, engine::Color color) {
  object().SetActive(true);
  if (auto* l = settings.ladle.get()) l->Initialize(sprite, color);
  if (auto* h = settings.hand.get()) h->SetActive(true);
}

void Gas::Hide() {
  engine::log::Debug("Hide");
  object().SetActive(false);
}

void Gas::OnDrag() {
  if (soundController && settings.audio) {
    soundController->PlaySound(settings.audio, 0.0f, true);
  } else {
    Pizza::PlaySound("pour", 0.0f, true);
  }
  if (auto* h = settings.hand.get()) h->SetActive(false);
  if (auto* l = settings.ladle.get()) {
    if (auto* p = l->preview()) p->SetSprite(settings.landleFull);
    if (auto* b = l->brush()) b->object().SetActive(true);
  }
  if (auto* r = settings.roll.get()) {
    if (tween != 0) engine::tween::Cancel(tween);
    tween = engine::tween::LocalMoveY(r->transform(), kEmptyY, kEmptySeconds).id();
  }
}

void Gas::OnDrop() {
  if (soundController) soundController->StopSound();
  Pizza::StopSound("pour");
  if (auto* l = settings.ladle.get()) {
    if (auto* p = l->preview()) p->SetSprite(settings.landlePart);
  }
  if (tween != 0) engine::tween::Cancel(tween);
  tween = 0;
}

// --- PaintingCamera -----------------------------------------------------------------------------

void PaintingCamera::OnCreated() {
  target = engine::RenderTexture::Create(settings.size, settings.size);
  if (auto* cam = settings.drawingCamera.get()) cam->settings.target = target;
}

void PaintingCamera::NewPainting() {
  object().SetActive(true);
  if (auto* cam = settings.drawingCamera.get()) cam->object().SetActive(true);
  if (auto* image = settings.image.get()) {
    image->object().SetActive(true);
    image->SetColor(settings.activeColor);
    if (target) image->SetSprite(target->AsSprite());
  }
  if (auto* mask = settings.formMask.get()) mask->SetLayer(0);
}

void ClearFlagsImageEffect::OnSceneStart() {
  // The camera keeps its last picture and paints over it.
  if (auto* cam = Get<engine::Camera>()) cam->settings.clear = engine::Camera::ClearMode::None;
}

// --- SauceDecorator -----------------------------------------------------------------------------

std::string SauceDecorator::step() const {
  std::string name = settings.brashSprite;
  if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
  return name + "_decoration";
}

void SauceDecorator::StartState(std::any) {
  auto* c = static_cast<Client*>(customer());
  Client* side = c ? c->CurrentSideViewClient() : nullptr;
  payer = side ? engine::Ref<Client>(*side) : engine::Ref<Client>(c);
  if (auto* p = payer.get()) p->object().SetActive(true);
  if (auto* gas = settings.brash.get()) {
    gas->Show(settings.brashSprite, settings.color);
    gas->DrawComplete.Add(*this, &SauceDecorator::ActivateCoin);
  }
}

void SauceDecorator::ActivateCoin() {
  engine::tween::DelayedCall(kBeforeCoin, [this] {
    if (auto* p = payer.get()) {
      p->GiveCoin();
      p->OnCompleteCoins.Add(*this, &SauceDecorator::EndState);
    }
  });
}

void SauceDecorator::EndState() {
  LogFlow(WhoIs(character.get()), step());
  State::EndState();
  if (auto* gas = settings.brash.get()) {
    gas->Hide();
    gas->DrawComplete.Remove(*this, &SauceDecorator::ActivateCoin);
  }
  if (auto* p = payer.get()) p->OnCompleteCoins.Remove(*this, &SauceDecorator::EndState);
  OnEndState();
}

// --- DecoratorController ------------------------------------------------------------------------

void DecoratorController::Init(minigames::StateSwitcher& switcher, characters::CharacterBlueprint& view, minigames::Client& c) {
  State::Init(switcher, view, c);
  for (auto& s : settings.states) {
    minigames::State* sub = s.get();
    if (!sub) continue;
    sub->Init(switcher, view, c);
    sub->OnEndState.Add(*this, &DecoratorController::NextState);
    if (dynamic_cast<CheeseDecorator*>(sub)) {
      sub->OnEndState.Add(*this, [this] {
        if (auto* p = settings.pizza.get()) p->OnStageFinished();
      });
    }
  }
}

void DecoratorController::StartState(std::any args) {
  auto* c = static_cast<Client*>(customer());
  if (c) {
    c->object().SetActive(false);
    if (auto* side = c->CurrentSideViewClient()) payer = *side;
  }
  if (!payer) payer = c;
  if (const auto* form = std::any_cast<FormData>(&args)) cachedFormData = *form;
  Show(cachedFormData.sprite);
}

void DecoratorController::Show(const std::string& sprite) {
  at = 0;
  object().SetActive(true);
  if (auto* r = settings.spriteRenderer.get()) {
    r->object().SetActive(true);
    r->SetSprite(sprite);
    r->SetColor(cachedFormData.color);
  }
  if (auto* painting = settings.paintingCamera.get()) painting->NewPainting();
  if (!settings.states.empty() && settings.states.front()) SwitchState(*settings.states.front(), cachedFormData);
  if (auto* crust = settings.crast.get()) crust->SetActive(true);
  if (auto* p = payer.get()) p->object().SetActive(true);
}

void DecoratorController::NextState() {
  int count = static_cast<int>(settings.states.size());
  if (at < count) ++at;
  if (at == count) {
    ActivateCoin();
    return;
  }
  if (auto* next = settings.states[static_cast<size_t>(at)].get()) SwitchState(*next, cachedFormData);
  if (auto* shapes = settings.formCreator.get()) shapes->SetActive(false);
}

void DecoratorController::SwitchState(minigames::State& state, std::any args) {
  _state = state;
  state.StartState(std::move(args));
}

void DecoratorController::ActivateCoin() {
  if (auto* p = payer.get()) {
    p->GiveCoin();
    p->OnCompleteCoins.Add(*this, &DecoratorController::EndState);
  }
}

void DecoratorController::EndState() {
  LogFlow(WhoIs(character.get()), "decoration");
  if (auto* pizza = settings.pizza.get()) pizza->OnStageFinished();
  OnEndState();
  if (auto* p = payer.get()) p->OnCompleteCoins.Remove(*this, &DecoratorController::EndState);
  HandleCoinPressed();
}

void DecoratorController::HandleCoinPressed() {
  if (_stateSwitcher) _stateSwitcher->SwitchState<Baking>(std::any{});
}

}  // namespace pizzeria
