/*
 * Builds the parts that several screens put on their canvas: pictures sized from their sprites, a
 * coin counter and a back button. The picture helpers turn a sprite's own size into canvas pixels,
 * and the counter is assembled from them, with its number and coin target placed by anchors stored
 * in the frame's sprite. The objects made belong to the scene, and callers get plain references to
 * them.
 */
#include "minigames/car_race/old_screens.h"

#include "engine/audio/audio_clip.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_builders.h"
#include "foundation/audio/menu_buttons.h"
#include "foundation/audio/scene_controller.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/services/ad_wrapper.h"
#include "minigames/car_race/bonus/coins_counter.h"
#include "minigames/car_race/coin_animator.h"

namespace car_race {

void AddLegacyServices(engine::Scene& s) {
  s.Create("Ad Wrapper").Add<foundation::AdWrapper>();
  foundation::MakeSoundManager(s);
}

engine::Image& AddBackdrop(engine::Object& canvas, const std::string& sprite) {
  engine::Image& backdrop = engine::MakeImage(canvas, sprite, "Backdrop");
  // Drawn 21:9 for the 1080-high screen: at that height it covers every shape from 4:3 on.
  backdrop.rect().CentreOn(engine::Anchor::Centre);
  if (const engine::Sprite* drawn = backdrop.sprite()) {
    glm::vec2 size = drawn->size() * engine::CanvasPixelsPerUnit(*drawn);
    // One factor is used for both sides, which keeps the proportions: a picture of 1260 by 540
    // canvas pixels is doubled to 2520 by 1080.
    backdrop.rect().SetSizeDelta(size * (1080.0f / size.y));
  }
  // The backdrop covers the whole screen, so it is kept from catching taps.
  backdrop.SetRaycastTarget(false);
  return backdrop;
}

engine::Image& PlacedPicture(engine::Object& parent, const std::string& sprite, const std::string& name, engine::Anchor at,
                             glm::vec2 offset, float scale) {
  engine::Image& image = engine::MakeImage(parent, sprite, name);
  image.rect().CentreOn(at, offset);
  if (const engine::Sprite* drawn = image.sprite()) image.rect().SetSizeDelta(drawn->size() * engine::CanvasPixelsPerUnit(*drawn) * scale);
  image.SetRaycastTarget(false);
  return image;
}

engine::Image& PivotedPicture(engine::Object& parent, const std::string& sprite, const std::string& name, glm::vec2 at,
                              float scale) {
  engine::Image& image = engine::MakeImage(parent, sprite, name);
  image.rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  if (const engine::Sprite* drawn = image.sprite()) {
    image.rect().SetSizeDelta(drawn->size() * engine::CanvasPixelsPerUnit(*drawn) * scale);
    // The sprite keeps its pivot in pixels while the rect wants a fraction of its size: (50, 20)
    // on a 200 by 100 sprite becomes (0.25, 0.2). Without a sprite, the size and pivot stay as
    // MakeImage left them.
    image.rect().SetPivot(drawn->pivot / glm::vec2(static_cast<float>(drawn->rect.w), static_cast<float>(drawn->rect.h)));
  }
  image.rect().SetAnchoredPosition(at);
  image.SetRaycastTarget(false);
  return image;
}

PurseCounter AddPurseCounter(engine::Object& canvas, engine::Anchor at, glm::vec2 offset) {
  engine::Image& frame = PlacedPicture(canvas, "ui/counter_coins", "Coins", at, offset, 1.3f);
  // These positions serve when the sprite is missing or lacks the named anchor.
  glm::vec2 numberAt{26.0f, 0.0f}, iconAt{-99.0f, 0.0f};
  if (const engine::Sprite* look = frame.sprite()) {
    // Anchors are scaled by the same 1.3 as the frame, so number and icon stay on their drawn
    // places. At one canvas pixel per unit, an anchor at x = 20 lands at 26.
    const float k = engine::CanvasPixelsPerUnit(*look) * 1.3f;
    if (auto a = look->Anchor("number")) numberAt = *a * k;
    if (auto a = look->Anchor("icon")) iconAt = *a * k;
  }
  engine::RectTransform& box = engine::MakeRect(frame.object(), "Number");
  box.CentreOn(engine::Anchor::Centre, numberAt);
  box.SetSizeDelta({190.0f, 80.0f});
  // The stored count is read once, while building, and shows as 0 when nothing is stored.
  const int stored = engine::Prefs::GetInt(Vantrosk::CoinsCounter::COINS_COUNT_PREFERENCE_NAME, 0);
  engine::Label& count = engine::MakeLabel(box.object(), std::to_string(stored), {.size = 56.0f, .color = engine::Color::White(), .outline = 6.0f}, "Count");
  engine::Object& target = frame.object().CreateChild("Coin Target");
  target.Add<engine::RectTransform>().CentreOn(engine::Anchor::Centre, iconAt);
  // The coin hangs on the canvas rather than in the frame, and stays hidden until something
  // switches it on. The target above is an empty object that only marks where the icon sits.
  engine::Image& flying = PlacedPicture(canvas, "ui/icon_coin", "Flying Coin", engine::Anchor::Centre, {0, 0}, 1.2f);
  flying.object().SetActive(false);
  auto& animator = engine::MakeRect(canvas, "Coin Animator").object().Add<CoinAnimator>(CoinAnimator::Settings{
      .totalCoinsText = engine::Ref(count),
      .animationTarget = engine::Ref(target),
      .animatedCoin = engine::Ref(flying),
      .coinClip = engine::AudioClip::Load("coin")});
  // The struct holds references, so it must not be used after the canvas objects are destroyed.
  return {frame, count, animator};
}

engine::Button& AddWayBack(engine::Scene& s, engine::Object& canvas, const std::string& previousScene) {
  // The destination is given to the controller; the back button below is added without one.
  s.Create("Scene Controller").Add<foundation::SceneController>(foundation::SceneController::Settings{.previousScene = previousScene});
  engine::Button& back = engine::MakeButton(canvas, "ui/button_back", nullptr, "Back");
  // With its centre 110 in and 110 down, the 130 by 145 button leaves 45 free at the left and 37.5
  // at the top.
  back.rect().CentreOn(engine::Anchor::TopLeft, {110, -110});
  back.rect().SetSizeDelta({130.0f, 145.0f});
  back.object().Add<foundation::BackButton>();
  return back;
}

}  // namespace car_race
