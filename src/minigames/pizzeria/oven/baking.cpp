/*
 * Bakes a picture of the pizza in place of the real one and hands the result to CutPizza. The dial
 * enables the start button, which runs StartBakingProcess; the tray then delivers the pizza and
 * raises MoveToOven, and StartBake sends the picture through the oven. When it arrives the tray
 * fetches it, and its OnComplete leads to HandleFinnishBaking. For some friends a mishap clears
 * isBaking and pauses the picture until ResumeBaking, unless the timer runs out first and EndGame
 * closes the stage.
 */
#include "minigames/pizzeria/oven/baking.h"

#include <algorithm>

#include "characters/views/character_blueprint.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "foundation/audio/audio_service.h"
#include "minigames/framework/burn_timer.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/result_view.h"
#include "minigames/pizzeria/cooking.h"
#include "minigames/pizzeria/cutting/cut_pizza.h"
#include "minigames/pizzeria/oven/broken_mechanism.h"
#include "minigames/pizzeria/oven/sauce_spreader.h"
#include "minigames/pizzeria/order/client.h"
#include "minigames/pizzeria/pizza.h"
#include "minigames/pizzeria/tappable.h"

namespace pizzeria {

namespace {
constexpr float kZoomStep = 0.02f;
constexpr float kZoomWait = 0.01f;
constexpr float kPizzaRise = 0.2f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kOvercookStep = 0.05f;
}  // namespace

// --- BakingLine ---------------------------------------------------------------------------------

void BakingLine::StartMove() {
  Travel(settings.line);
  Travel(settings.lineRight);
}

// Drives one line piece to targetX and calls itself again when it arrives. The ids of finished
// travels stay in the list, so Pause and Resume hand those to the engine as well.
void BakingLine::Travel(engine::Ref<engine::Object> line) {
  engine::Object* o = line.get();
  if (!o) return;
  engine::log::Debug("Tween movement");
  // The callback holds a Ref and not this, so a travel that ends after the line is gone starts no
  // new one.
  engine::Ref<BakingLine> self = *this;
  tweens.push_back(engine::tween::LocalMoveX(o->transform(), settings.targetX, kTravelSeconds)
                       .OnComplete([self, line] {
                         if (auto* b = self.get()) b->Travel(line);
                       })
                       .id());
}

void BakingLine::Pause() {
  for (auto id : tweens) engine::tween::Pause(id);
}

void BakingLine::Resume() {
  for (auto id : tweens) engine::tween::Resume(id);
}

// --- TrayMovement -------------------------------------------------------------------------------

void TrayMovement::SetPizzaToOven() {
  // First of two legs: reach startGetPoint with the pizza, then leave for endGetPoint without it.
  // traySpeed is passed as the tween's duration, so a larger value makes the tray slower.
  engine::tween::LocalMoveX(transform(), settings.startGetPoint, settings.traySpeed).OnComplete([this] { HandlePizzaInOven(); });
}

void TrayMovement::HandlePizzaInOven() {
  if (auto* p = settings.pizza.get()) {
    // The pizza leaves the tray before the second leg, or it would be carried off again. Its fixed
    // place among the siblings depends on how the tray's parent is laid out.
    p->SetParent(object().parent(), true);
    p->SetSiblingIndex(3);
  }
  engine::tween::LocalMoveX(transform(), settings.endGetPoint, settings.traySpeed).OnComplete([this] { MoveToOven(); });
}

// The way back: the tray jumps to its start, keeping y and z, drives to the picture, takes the
// pizza and returns. OnComplete comes only after the return leg.
void TrayMovement::MoveBakedPizza() {
  glm::vec3 at = transform().localPosition();
  transform().SetLocalPosition({settings.startMoveBakedPoint, at.y, at.z});
  engine::tween::LocalMoveX(transform(), settings.endMoveBakedPoint, settings.traySpeed).OnComplete([this] { HandleGetPizzaFromOven(); });
}

void TrayMovement::HandleGetPizzaFromOven() {
  // As a child of the tray the pizza rides along on the last leg.
  if (auto* p = settings.pizza.get()) p->SetParent(&object(), true);
  engine::tween::LocalMoveX(transform(), settings.startMoveBakedPoint, settings.traySpeed).OnComplete([this] { OnComplete(); });
}

// --- OvenSlider ---------------------------------------------------------------------------------

void OvenSlider::OnPointerDown(engine::PointerEventData&) {
  // A plain press is enough to turn the dial. MoveToEnd clears interactable, so drag events that
  // follow the same press are ignored.
  if (interactable && !setSlider) MoveToEnd();
}

void OvenSlider::OnBeginDrag(engine::PointerEventData& e) {
  if (interactable) beginPosition = e.position;
}

void OvenSlider::OnDrag(engine::PointerEventData& e) {
  if (!interactable || setSlider) return;
  engine::Object* needle = settings.pointer.get();
  if (!needle) return;
  // The angle is tested before it is stepped, so the dial finishes on the drag event after the one
  // that enters the range. For example, with a range of 10 to 20 and a step of 5, a needle at 22
  // moves to 17, and the next event finishes. A step wider than the range could jump over it.
  if (angle >= settings.minAngle && angle <= settings.maxAngle) {
    Finish();
    return;
  }
  // The distance is measured from where the drag began, not from the last event, so the needle
  // keeps turning while the finger is anywhere to the right of that point.
  if (e.position.x - beginPosition.x > 0.0f) {
    angle -= kDragStep;
    needle->transform().SetLocalAngle(angle);
  }
}

void OvenSlider::OnEndDrag(engine::PointerEventData&) {
  if (interactable && !setSlider) MoveToEnd();
}

void OvenSlider::MoveToEnd() {
  // Cleared at once so that a second press during the turn does not start another tween.
  interactable = false;
  engine::Object* needle = settings.pointer.get();
  // With no needle to turn, the dial still counts as set, since the start button waits for it.
  if (!needle) {
    Finish();
    return;
  }
  angle = settings.maxAngle;
  engine::tween::LocalRotateZ(needle->transform(), settings.maxAngle, kTurnSeconds).OnComplete([this] { Finish(); });
}

void OvenSlider::Finish() {
  if (auto* h = settings.pointerHand.get()) h->SetActive(false);
  if (auto* t = settings.tutorialAnimation.get()) t->SetActive(false);
  interactable = false;
  // Listeners run while setSlider is still false; interactable, cleared just before, is what keeps
  // new input out.
  SetSlider();
  setSlider = true;
}

// --- Baking -------------------------------------------------------------------------------------

void Baking::OnSceneStart() {
  if (auto* start = settings.startBaking.get()) {
    // The button stays off until SliderSet. After that, pressed lets the baking start only once,
    // however often the button is clicked.
    start->SetInteractable(false);
    start->OnClick.Add(*this, [this] {
      if (pressed) return;
      pressed = true;
      StartRoutine(StartBakingProcess());
    });
  }
  if (auto* dial = settings.ovenSlider.get()) dial->SetSlider.Add(*this, &Baking::SliderSet);
  if (auto* tray = settings.trayMovement.get()) {
    tray->MoveToOven.Add(*this, &Baking::StartBake);
    tray->OnComplete.Add(*this, &Baking::HandleFinnishBaking);
  }
  if (auto* t = settings.timer.get()) t->Burned.Add(*this, &Baking::EndGame);
  if (auto* bar = settings.progressBar.get()) {
    // The children are kept in their order under the bar, which is the order in which
    // BakingProgress lights them.
    for (size_t i = 0; i < bar->childCount(); ++i) progress.emplace_back(bar->child(i));
  }
}

void Baking::StartState(std::any) {
  if (auto* shapes = settings.formCreator.get()) shapes->SetActive(false);
  // The shot has to be taken while the baking camera and the form are still on, as both are
  // switched off below. The shapes are hidden first.
  shot = TakeScreenShot();
  // Taken once: from now on the pizza is this picture.
  if (auto* cam = settings.bakingCamera.get()) cam->object().SetActive(false);
  if (auto* f = settings.form.get()) f->SetActive(false);
  if (auto* c = settings.crast.get()) c->SetActive(false);
  if (auto* t = settings.table.get()) t->SetActive(false);
  if (auto* c = static_cast<Client*>(customer())) {
    if (auto* side = c->CurrentSideView()) side->object().SetActive(false);
  }
  if (auto* oven = settings.baking.get()) oven->SetActive(true);
  if (auto* image = settings.image.get()) {
    image->object().SetActive(true);
    // With an empty shot the image keeps the sprite it already has.
    if (!shot.empty()) {
      picture = engine::Texture::FromImage(shot, {.mipmaps = false});
      image->SetSprite(engine::Sprite::FromTexture(picture, {0, 0, shot.width(), shot.height()},
                                                   {shot.width() / 2.0f, shot.height() / 2.0f}));
    }
  }
  if (auto* cam = settings.mainCamera.get()) {
    // The full size is saved before zooming in, because StartBakingProcess zooms back out to it
    // and HandleFinnishBaking restores it. With a size of 5 and a zoom of 1, the stage starts at
    // 4.
    cachedOrthographicSize = cam->settings.orthographicSize;
    cam->settings.orthographicSize -= settings.zoom;
  }
}

// Returns an empty image if there is no camera or target. If only the read fails, an image of the
// target's size is returned, so StartState still builds a sprite of the right dimensions.
engine::PixelImage Baking::TakeScreenShot() {
  object().SetActive(true);
  engine::Camera* cam = settings.bakingCamera.get();
  if (!cam || !cam->settings.target) return {};
  // The picture is as big as the camera's own target, not the screen.
  engine::PixelImage pixels = cam->settings.target->ReadPixels();
  if (pixels.empty()) pixels = engine::PixelImage(cam->settings.target->width(), cam->settings.target->height());
  return pixels;
}

void Baking::SliderSet() {
  if (sliderSet) return;
  sliderSet = true;
  if (auto* start = settings.startBaking.get()) {
    if (start->object().childCount() > 0) start->object().child(0).SetActive(true);
    start->SetInteractable(true);
  }
  LogFlow(settings.pizzaConfig ? settings.pizzaConfig->character : foundation::CharactersName::None, "oven_dial");
}

// Lifts the oven, zooms the camera out and only then sends the tray. A sound goes through the
// controller only if both it and the clip are set; otherwise the named sound is played.
engine::Routine Baking::StartBakingProcess() {
  if (soundController && settings.ovenButton) {
    soundController->PlaySound(settings.ovenButton);
  } else {
    Pizza::PlaySound("oven_button");
  }
  if (soundController && settings.ovenWorking) {
    soundController->PlaySound(settings.ovenWorking, 0.0f, true);
  } else {
    Pizza::PlaySound("oven_hum", 0.0f, true);
  }
  if (auto* start = settings.startBaking.get()) {
    start->SetInteractable(false);
    if (start->object().childCount() > 0) start->object().child(0).SetActive(false);
  }
  if (auto* oven = settings.baking.get()) {
    engine::tween::LocalMoveY(oven->transform(), oven->transform().localPosition().y + kPizzaRise, kRiseSeconds);
  }
  if (auto* cam = settings.mainCamera.get()) {
    // Going from 4 back to 5 takes about 50 steps of 0.02, and the min stops it exactly at the
    // saved size. Without a camera the tray starts at once.
    while (cam->settings.orthographicSize < cachedOrthographicSize) {
      cam->settings.orthographicSize = std::min(cachedOrthographicSize, cam->settings.orthographicSize + kZoomStep);
      co_await engine::Seconds{kZoomWait};
    }
  }
  if (auto* tray = settings.trayMovement.get()) tray->SetPizzaToOven();
}

// Runs when the tray has left the pizza. The picture's travel, the mishap, the browning and the
// progress bar then run side by side. The stage ends with the travel and the tray's return, not
// with the bar.
void Baking::StartBake() {
  isBaking = true;
  if (auto* image = settings.image.get()) {
    // The id is kept so that a mishap can pause the travel and ResumeBaking can continue it;
    // pizzaSpeed is its duration.
    tween = engine::tween::LocalMoveX(image->transform(), settings.travelEnd, settings.pizzaSpeed)
                .OnComplete([this] {
                  if (auto* tray = settings.trayMovement.get()) tray->MoveBakedPizza();
                })
                .id();
  }
  StartRoutine(StartAditionalGameplay(settings.pizzaConfig ? settings.pizzaConfig->character : foundation::CharactersName::None));
  StartRoutine(ChangeColor());
  StartRoutine(BakingProgress());
  if (auto* lines = settings.bakingLine.get()) lines->StartMove();
}

// Browns the picture after a one-second wait. It does not look at isBaking, so the colour goes on
// changing during a mishap. A bakedSpeed of zero skips the loop and with it the division.
engine::Routine Baking::ChangeColor() {
  co_await engine::Seconds{1.0};
  float elapsed = 0.0f;
  while (elapsed < settings.bakedSpeed) {
    elapsed += engine::Time::delta();
    if (auto* image = settings.image.get()) {
      float k = std::clamp(elapsed / settings.bakedSpeed, 0.0f, 1.0f);
      // The blend starts from the current colour, not the first one, so the change builds up
      // faster than evenly. With steps of a tenth, the first leaves 0.9 of the difference, the
      // second 0.9 * 0.8 = 0.72, and the last, at k = 1, lands on bakedColor.
      engine::Color from = image->color();
      engine::Color to = settings.bakedColor;
      image->SetColor({from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
                       from.a + (to.a - from.a) * k});
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine Baking::BakingProgress() {
  int index = 0;
  while (index <= kCells - 1) {
    // Checked before each wait and not during it, so a cell whose wait has begun still lights up
    // if a mishap starts meanwhile. Later cells hold until isBaking is true again.
    if (isBaking) {
      co_await engine::Seconds{kCellSeconds};
      // A bar with fewer than kCells children still takes the full time; the extra steps light
      // nothing.
      if (static_cast<size_t>(index) < progress.size()) {
        if (auto* cell = progress[static_cast<size_t>(index)].get()) cell->SetActive(true);
      }
      ++index;
      lit = index;
    } else {
      co_await engine::NextFrame{};
    }
  }
  foundation::CharactersName who = character ? character->CharacterName() : foundation::CharactersName::None;
  LogFlow(who, "baking");
  if (auto* pizza = settings.pizza.get()) pizza->OnStageFinished();
}

// Gives two of the friends a mishap after kMishapAfter seconds; for others the routine simply
// ends. Both branches hold the bar through isBaking and the picture through its tween, then wait
// for the repair event to call ResumeBaking.
engine::Routine Baking::StartAditionalGameplay(foundation::CharactersName who) {
  co_await engine::Seconds{kMishapAfter};
  if (who == foundation::CharactersName::Scowlox && settings.brokenMechanism) {
    // The points are moved into the mishap and its return value is stored back, so settings.points
    // must be assigned again before anything else uses it.
    settings.points = settings.brokenMechanism->Broke(std::move(settings.points));
    isBaking = false;
    engine::tween::Pause(tween);
    settings.brokenMechanism->MechamizmsFixed.Add(*this, &Baking::ResumeBaking);
    baker = StartRoutine(PizzaFire());
  } else if (who == foundation::CharactersName::Fennaby && settings.sauceSpreader) {
    isBaking = false;
    engine::tween::Pause(tween);
    settings.points = settings.sauceSpreader->StartSpread(std::move(settings.points));
    settings.sauceSpreader->AllClean.Add(*this, &Baking::ResumeBaking);
    baker = StartRoutine(PizzaFire());
  }
}

// Shows the burning while the mishap lasts. The game is lost by the timer's Burned event, not by
// the burnt picture becoming opaque.
engine::Routine Baking::PizzaFire() {
  engine::SpriteRenderer* burnt = settings.pizzaOvercooked.get();
  if (burnt) burnt->object().SetActive(true);
  if (auto* t = settings.timer.get()) t->StartTimer();
  if (auto* lines = settings.bakingLine.get()) lines->Pause();
  if (auto* s = settings.smoke.get()) s->SetActive(true);
  // The renderer is fetched again after each wait, as it may have gone while the routine slept.
  // Starting from clear, steps of 0.05 a second take about twenty seconds.
  while ((burnt = settings.pizzaOvercooked.get()) && burnt->color().a < 1.0f) {
    engine::Color c = burnt->color();
    burnt->SetColor(c.WithAlpha(std::min(1.0f, c.a + kOvercookStep)));
    co_await engine::Seconds{1.0};
  }
}

void Baking::ResumeBaking() {
  if (soundController && settings.ovenEnd) {
    soundController->PlaySound(settings.ovenEnd);
  } else {
    Pizza::PlaySound("oven_restart");
  }
  // A repair that comes after EndGame must not set the oven going again behind the result.
  if (isGameOver) return;
  isBaking = true;
  engine::tween::Resume(tween);
  if (auto* burnt = settings.pizzaOvercooked.get()) burnt->object().SetActive(false);
  // Without this the burnt picture would go on gaining opacity while hidden. The routine may
  // already have ended by itself, hence the check.
  if (baker.running()) StopRoutine(baker);
  if (auto* s = settings.smoke.get()) s->SetActive(false);
  if (auto* t = settings.timer.get()) t->Hide();
  if (auto* lines = settings.bakingLine.get()) lines->Resume();
}

// Reached when the timer runs out. It leaves isBaking and the picture's tween as the mishap set
// them, and isGameOver keeps ResumeBaking from undoing that.
void Baking::EndGame() {
  if (auto* oven = settings.baking.get()) oven->SetActive(false);
  isGameOver = true;
  if (auto* s = settings.smoke.get()) s->SetActive(false);
  if (soundController) soundController->StopSound();
  // No hint points past the popup at the works behind it.
  if (auto* pizza = settings.pizza.get(); pizza && pizza->Pointer()) pizza->Pointer()->Show(false);
  if (auto* result = settings.resultView.get()) result->Show(0, false);
}

void Baking::HandleFinnishBaking() {
  if (soundController) soundController->StopSound();
  BakingArgs args;
  if (auto* image = settings.image.get()) {
    // The browning exists only as the image's colour, while shot still holds the unbaked pixels,
    // so CutPizza is given both. The colour is whatever ChangeColor has reached by now.
    args.Color = image->color();
    image->object().SetActive(false);
  }
  args.Texture = shot;
  object().SetActive(false);
  if (auto* oven = settings.baking.get()) oven->SetActive(false);
  if (auto* t = settings.table.get()) t->SetActive(true);
  if (auto* lines = settings.bakingLine.get()) lines->Pause();
  if (auto* cam = settings.mainCamera.get()) cam->settings.orthographicSize = cachedOrthographicSize;
  // The arguments are moved away here, so this has to stay the last use of them.
  if (_stateSwitcher) _stateSwitcher->SwitchState<CutPizza>(std::move(args));
}

}  // namespace pizzeria
