/*
 * Runs the decorating parts one after another, and keeps the picture that the ladle paints. A
 * stroke that crosses the target and ends in a release raises DrawComplete on the ladle; the pot
 * passes it on to the running sauce or cheese part, which has the payer give a coin and ends when
 * the coins are done. That end reaches DecoratorController::NextState, which starts the next part
 * or, after the last, asks for the closing coin and switches to Baking. Meanwhile the painting
 * camera draws into one render texture, and ClearFlagsImageEffect decides on each tick whether
 * earlier strokes stay or fade.
 */
#include "minigames/pizzeria/decoration/decorator_controller.h"

#include <algorithm>

#include "characters/views/character_blueprint.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "foundation/audio/audio_service.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/pizzeria/oven/baking.h"
#include "minigames/pizzeria/order/client.h"
#include "minigames/pizzeria/pizza.h"

namespace pizzeria {

namespace {
// A missing view gives None, so the LogFlow calls below need no check of their own.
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
  // Once the target has been hit, enter stays true and later drag events skip the raycast. A hit
  // on a child of the target counts as well.
  engine::Object* goal = target();
  if (!goal || enter) return;
  pointerEventData = m_PointerEventData;
  for (const auto& hit : Raycast(pointerEventData)) {
    if (hit && (hit.get() == goal || hit->IsChildOf(*goal))) {
      enter = true;
      break;
    }
  }
}

void Brash::HandleDrop() {
  // Raised before DrawComplete, so the pot has stopped its sound and the draining level before the
  // stroke is reported as done.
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
    // Passed on, so that the decorating parts can listen to the pot without knowing its ladle.
    l->DrawComplete.Add(*this, [this] { DrawComplete(); });
  }
}

void Gas::Show(const std::string& sprite, engine::Color color) {
  object().SetActive(true);
  if (auto* l = settings.ladle.get()) l->Initialize(sprite, color);
  // The hand stays up until the first drag, when OnDrag hides it.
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
  // The level sinks from wherever it stands now, and each new drag gets the full eight seconds
  // again. The old tween is cancelled first, so that two never move the same level.
  if (auto* r = settings.roll.get()) {
    if (tween != 0) engine::tween::Cancel(tween);
    tween = engine::tween::LocalMoveY(r->transform(), kEmptyY, kEmptySeconds).id();
  }
}

void Gas::OnDrop() {
  // Either sound may be the one OnDrag started, so both are stopped.
  if (soundController) soundController->StopSound();
  Pizza::StopSound("pour");
  if (auto* l = settings.ladle.get()) {
    if (auto* p = l->preview()) p->SetSprite(settings.landlePart);
  }
  // Cancelling leaves the level where it is, and the next drag goes on from there. Zero means that
  // no tween is held.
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
  // Undoes the move to kReadLayer that ToTexture2D makes.
  if (auto* mask = settings.formMask.get()) mask->SetLayer(0);
}

std::shared_ptr<engine::Texture> PaintingCamera::ToTexture2D(const std::shared_ptr<engine::RenderTexture>& rTex) {
  if (!rTex) return nullptr;
  // What is there now: the drawing camera drew into it at the end of the last tick.
  engine::PixelImage pixels = rTex->ReadPixels();
  // With nothing to read, the result is still a picture of rTex's own size.
  if (pixels.empty()) pixels = engine::PixelImage(rTex->width(), rTex->height());
  if (auto* mask = settings.formMask.get()) mask->SetLayer(kReadLayer);
  auto texture = engine::Texture::FromImage(pixels, {.mipmaps = false});
  // From here on the camera paints into rTex, even if it had another target before.
  if (auto* cam = settings.drawingCamera.get()) cam->settings.target = rTex;
  return texture;
}

void ClearFlagsImageEffect::OnSceneStart() {
  auto* cam = Get<engine::Camera>();
  if (!cam) return;
  // The camera keeps its last picture and paints over it.
  cam->settings.clear = engine::Camera::ClearMode::None;
  // A target set earlier, such as the painting camera's square one, is kept; the screen-sized one
  // is only for a camera without any.
  if (!cam->settings.target) {
    glm::vec2 screen = engine::Screen::size();
    cam->settings.target = engine::RenderTexture::Create(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }
  _pastFrame = cam->settings.target;
  // The dimmed last frame lies on the first layer the camera sees, drawn before all else.
  int layer = 0;
  while (layer < 31 && !(cam->settings.cullingMask & (1u << layer))) ++layer;
  // The layer is the lowest bit set in the culling mask: 0x300 gives 8. If none of bits 0 to 30 is
  // set, the search ends at 31.
  engine::Object& cover = scene().Create("Last Frame", &object());
  cover.SetLayer(layer);
  cover.transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
  auto& picture = cover.Add<engine::SpriteRenderer>();
  picture.SetSortingLayer("Background");
  picture.SetSortingOrder(-1000);
  // Hidden until ImageRendered finds that the picture should fade.
  cover.SetActive(false);
  dimmed = picture;
  ImageRendered();
}

void ClearFlagsImageEffect::ImageRendered() {
  auto* cam = Get<engine::Camera>();
  // The last frame is whatever the camera draws into now: a painting read back may have moved it.
  if (cam && cam->settings.target) _pastFrame = cam->settings.target;
  // One material serves every effect, so it holds the values of whichever ran last. It is made
  // again here after OnDeactivated has dropped it.
  if (!shared) shared = std::make_unique<Material>();
  shared->_PrevFrame = _pastFrame;
  shared->_MaxTransparency = std::clamp(_maxTransparency, 0.0f, 1.0f);
  const float keep = shared->_MaxTransparency;
  const bool fading = cam && _pastFrame && keep < 1.0f;
  // When fading, the picture must be cleared first, or the undimmed strokes would still lie under
  // the dimmed copy. At a share of 1 nothing is cleared, and the costly read of the pixels below
  // is skipped.
  if (cam) cam->settings.clear = fading ? engine::Camera::ClearMode::Transparent : engine::Camera::ClearMode::None;
  auto* picture = dimmed.get();
  if (!picture) return;
  picture->object().SetActive(fading);
  if (!fading) return;
  engine::PixelImage last = _pastFrame->ReadPixels();
  if (last.empty()) return;
  for (int y = 0; y < last.height(); ++y) {
    // Adding 0.5 rounds to the nearest whole alpha: 255 at a share of 0.5 gives 127.5, then 128.
    // Only alpha changes; the colour stays.
    for (engine::Rgba8& p : last.Row(y)) p.a = static_cast<uint8_t>(static_cast<float>(p.a) * keep + 0.5f);
  }
  // A new texture and sprite are needed only at first or when the size changes; otherwise the
  // pixels are replaced in place.
  if (!dimmedPixels || dimmedPixels->width() != last.width() || dimmedPixels->height() != last.height()) {
    dimmedPixels = engine::Texture::FromImage(last, {.mipmaps = false});
    picture->SetSprite(engine::Sprite::FromTexture(dimmedPixels, {0, 0, last.width(), last.height()},
                                                   {last.width() / 2.0f, last.height() / 2.0f}));
  } else {
    dimmedPixels->Update(last);
  }
  // At a hundred pixels to a unit, stretched over the camera's view.
  glm::vec2 half = cam->HalfExtent(1.0f);
  // For example, 512 pixels are 5.12 units wide; with a half extent of 5 the scale is 1000 / 512,
  // about 1.95, which makes the cover 10 units wide.
  picture->transform().SetLocalScale({half.x * 200.0f / static_cast<float>(last.width()), half.y * 200.0f / static_cast<float>(last.height()), 1.0f});
}

// A pointer taken from material() must not be used after this.
void ClearFlagsImageEffect::OnDeactivated() { shared.reset(); }

// --- SauceDecorator -----------------------------------------------------------------------------

std::string SauceDecorator::step() const {
  // Cuts after the last slash; a name without one is used whole, so "cheese" gives
  // "cheese_decoration".
  std::string name = settings.brashSprite;
  if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
  return name + "_decoration";
}

void SauceDecorator::StartState(std::any) {
  // The cast is unchecked, so the customer of this stage has to be a pizzeria Client. Its side
  // view pays if there is one, otherwise the client itself.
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
      // The listener is added after GiveCoin, so the coins must complete after that call has
      // returned.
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
  // Removed before OnEndState is raised, because that may start a part paid by the same client,
  // whose coin would otherwise end this part again.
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
    // Cheese gets a second listener, which moves the pizza's stage on; a plain SauceDecorator
    // fails this cast and only leads to NextState.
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
    // The customer is hidden first. If it has no side view and becomes the payer itself, Show
    // turns it back on.
    c->object().SetActive(false);
    if (auto* side = c->CurrentSideViewClient()) payer = *side;
  }
  if (!payer) payer = c;
  // Arguments of another type leave the shape from an earlier start in place.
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
  // The parts begin again from index 0, each handed the same shape data.
  if (!settings.states.empty() && settings.states.front()) SwitchState(*settings.states.front(), cachedFormData);
  if (auto* crust = settings.crast.get()) crust->SetActive(true);
  if (auto* p = payer.get()) p->object().SetActive(true);
}

void DecoratorController::NextState() {
  int count = static_cast<int>(settings.states.size());
  // With three parts, at goes 1, 2, 3; at 3 there is no part left and the closing coin is due. The
  // check keeps at from passing the count.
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
  // Counts the whole decoration as a finished stage, apart from the call made when the cheese
  // ends.
  if (auto* pizza = settings.pizza.get()) pizza->OnStageFinished();
  OnEndState();
  if (auto* p = payer.get()) p->OnCompleteCoins.Remove(*this, &DecoratorController::EndState);
  // Comes last, so the log entry, the stage count and the listeners are settled before the switch
  // to Baking.
  HandleCoinPressed();
}

void DecoratorController::HandleCoinPressed() {
  if (_stateSwitcher) _stateSwitcher->SwitchState<Baking>(std::any{});
}

}  // namespace pizzeria
