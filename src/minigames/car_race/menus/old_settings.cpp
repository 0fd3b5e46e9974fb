/*
 * Applies two stored audio switches to a settings panel and turns taps on a map picture into
 * splashes. At scene start the stored flags set the volumes and button sprites; a later press
 * changes volume, flag and sprite together, so the next start finds the same state. The panel
 * opens and closes through the enabled state of PanelOpening, whose activation shows the content
 * and plays the growth. A map tap becomes a pixel position, is tested for water colour, and is
 * answered with a cloned splash and a sound from the same helper that plays the button click.
 */
#include "minigames/car_race/menus/old_settings.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace car_race {
namespace {

constexpr float kOpenSeconds = 0.35f;
constexpr const char* kClickClip = "click";
constexpr const char* kSplashClip = "water_splash";

// Looks the audio object up by name at the moment of playing, so no pointer is kept across scene
// changes. If the object or its source is missing, the clip is skipped and the caller carries on.
void PlayOnOther(const char* clip) {
  engine::Object* other = engine::ActiveScene().FindByName(kOtherAudioSourceObject);
  engine::AudioSource* source = other ? other->Get<engine::AudioSource>() : nullptr;
  if (source) source->PlayOneShot(clip);
}

}  // namespace

void PanelOpening::OnActivated() {
  // The close button hides these children one by one, so they have to be switched on again here
  // before the growth can be seen.
  for (size_t i = 0; i < object().childCount(); ++i) object().child(i).SetActive(true);
  // Resetting the scale makes each opening start from 0.6; the OutBack ease then runs slightly
  // past 1 before settling there.
  transform().SetLocalScale(0.6f);
  engine::tween::ScaleTo(transform(), 1.0f, kOpenSeconds).Ease(engine::Ease::OutBack);
}

// --- the settings panel ------------------------------------------------------------------------

void Settings::OnSceneStart() {
  CheckSound();
  CheckMusic();
}

engine::AudioSource* Settings::Music() const {
  engine::Object* music = scene().FindByName(kBackgroundMusicObject);
  return music ? music->Get<engine::AudioSource>() : nullptr;
}

// A missing button, an empty sprite name or an object without an image leaves the present picture
// as it is.
void Settings::ShowSprite(engine::Object* button, const std::string& sprite) {
  if (button == nullptr || sprite.empty()) return;
  if (auto* image = button->Get<engine::Image>()) image->SetSprite(sprite);
}

void Settings::SetSoundVolumes(float volume) {
  for (const auto& o : parts.audioSources) {
    // Entries whose object is gone or has no audio source are passed over, and the rest still get
    // the volume.
    if (auto* source = o ? o->Get<engine::AudioSource>() : nullptr) source->SetVolume(volume);
  }
}

void Settings::CheckSound() {
  const bool spritesSet = !parts.soundSprites[0].empty() || !parts.soundSprites[1].empty();
  // The fallback of 0 makes a player with no stored choice start with the sound on.
  if (engine::Prefs::GetInt(kSoundOffKey, 0) == 1 && spritesSet) {
    if (parts.audioSources.empty()) return;
    SetSoundVolumes(0.0f);
    ShowSprite(parts.soundButton.get(), parts.soundSprites[1]);
    return;
  }
  if (parts.audioSources.empty()) return;
  SetSoundVolumes(1.0f);
  ShowSprite(parts.soundButton.get(), parts.soundSprites[0]);
}

void Settings::CheckMusic() {
  engine::AudioSource* music = Music();
  if (!music) return;
  // As with the sound, a missing key counts as on. The flag then picks both the volume, 0.6 or 0,
  // and the sprite at index 0 or 1.
  const bool off = engine::Prefs::GetInt(kMusicOffKey, 0) == 1;
  music->SetVolume(off ? 0.0f : kMusicOnVolume);
  ShowSprite(parts.musicButton.get(), parts.musicSprites[off ? 1 : 0]);
}

void Settings::PlayClick() { PlayOnOther(kClickClip); }

void Settings::SettingsButtonOnClick() {
  PlayClick();
  engine::Object* panel = parts.settingsPanel.get();
  if (!panel) return;
  PanelOpening* opening = panel->Get<PanelOpening>();
  // Enabling the component is what runs its OnActivated, so a press while the panel is already
  // open does not replay the growth.
  if (opening && !opening->enabled()) opening->SetEnabled(true);
}

void Settings::CloseButtonOnClick() {
  PlayClick();
  engine::Object* panel = parts.settingsPanel.get();
  if (!panel) return;
  // The children are hidden but the panel object is left active; its opening state is carried by
  // the component alone.
  for (size_t i = 0; i < panel->childCount(); ++i) panel->child(i).SetActive(false);
  // Switched off again, so that the gear opens it the next time.
  if (PanelOpening* opening = panel->Get<PanelOpening>()) opening->SetEnabled(false);
}

void Settings::MusicButtonOnClick() {
  PlayClick();
  engine::AudioSource* music = Music();
  // Without a music source the press ends here, before the stored flag changes, so flag and sprite
  // stay in step.
  if (!music) return;
  if (engine::Prefs::GetInt(kMusicOffKey, 0) == 1) {
    music->SetVolume(kMusicOnVolume);
    engine::Prefs::SetInt(kMusicOffKey, 0);
    ShowSprite(parts.musicButton.get(), parts.musicSprites[0]);
  } else {
    music->SetVolume(0.0f);
    engine::Prefs::SetInt(kMusicOffKey, 1);
    ShowSprite(parts.musicButton.get(), parts.musicSprites[1]);
  }
}

void Settings::SoundButtonOnClick() {
  PlayClick();
  if (parts.audioSources.empty()) return;
  // The stored flag, not the current volume, decides which way the switch goes. With an empty
  // source list this point is not reached and the flag is kept.
  if (engine::Prefs::GetInt(kSoundOffKey, 0) == 1) {
    SetSoundVolumes(1.0f);
    engine::Prefs::SetInt(kSoundOffKey, 0);
    ShowSprite(parts.soundButton.get(), parts.soundSprites[0]);
  } else {
    SetSoundVolumes(0.0f);
    engine::Prefs::SetInt(kSoundOffKey, 1);
    ShowSprite(parts.soundButton.get(), parts.soundSprites[1]);
  }
}

void Settings::ExitButtonOnClick() {
  PlayClick();
  // The time scale is put back to 1 before the scene change, so a paused or slowed screen does not
  // pass its pace on to the start screen.
  engine::Engine::Current().SetTimeScale(1.0f);
  engine::LoadScene(kIntroScene);
}

// --- the water map ---------------------------------------------------------------------------------

bool MapController::IsWater(engine::Rgba8 c) {
  // In byte values this means red at most 38, green at least 166 and blue at least 217. For
  // example (30, 180, 230) is water, while (39, 180, 230) is not, since 39 / 255 is about 0.153.
  return c.r / 255.0f < 0.15f && c.g / 255.0f > 0.65f && c.b / 255.0f > 0.85f;
}

void MapController::PointerClicked(glm::vec2 screenPosition) {
  if (parts.pixels.empty()) return;
  auto* rect = Get<engine::RectTransform>();
  engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
  glm::vec2 local{0.0f};
  if (!canvas || !canvas->ScreenToLocal(transform(), screenPosition, local)) return;
  // The cast drops the fraction, so a tap at 12.7 reads pixel 12, and the splash is later placed
  // at 12 as well.
  const int px = static_cast<int>(local.x);
  const int py = static_cast<int>(local.y);
  engine::log::Info("Texture 1 : {}", parts.textureName);
  engine::log::Info("px , py : {} {}", px, py);
  const engine::Rgba8 colour = parts.pixels.Get(px, py);
  engine::log::Info("col: RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f);
  if (!IsWater(colour)) return;
  engine::log::Info("Detecting blue color, creating water splash ");
  if (engine::Object* splash = parts.waterSplashPref.get()) {
    // The copy becomes a child of the map, so the pixel position can serve directly as its local
    // position. It is placed before being switched on, so a copy made from an inactive pattern
    // starts in the right spot.
    engine::Object& made = scene().Clone(*splash, &object());
    made.SetName("Splash");
    made.transform().SetLocalPosition({static_cast<float>(px), static_cast<float>(py), 0.0f});
    made.SetActive(true);
  }
  // The count and the sound follow a tap on water even when there is no splash object to clone.
  ++splashCount;
  PlayOnOther(kSplashClip);
}

bool MapController::GetPositionOnImage01(engine::Image& image, glm::vec2 screenPosition, glm::vec2& position) {
  engine::RectTransform& rect = image.rect();
  engine::Canvas* canvas = rect.canvas();
  glm::vec2 local{0.0f};
  // On failure neither the output position nor mousePosInImage is changed, so callers must check
  // the result before using them.
  if (!canvas || !canvas->ScreenToLocal(image.transform(), screenPosition, local)) return false;
  const engine::Rect box = rect.rect();
  const float x = local.x - box.min.x;
  const float y = local.y - box.min.y;
  const engine::Sprite* sprite = image.sprite();
  if (image.preserveAspect() && sprite && sprite->rect.w > 0 && box.size.x > 0.0f) {
    const float spriteRatio = static_cast<float>(sprite->rect.h) / static_cast<float>(sprite->rect.w);
    const float rectRatio = box.size.y / box.size.x;
    float drawnWidth = 0.0f, drawnHeight = 0.0f, offsetX = 0.0f, offsetY = 0.0f;
    // A sprite taller in proportion than its box fills the height and leaves margins at the sides,
    // shared out by the pivot. A square sprite in a 200 by 100 box is drawn 100 wide; with pivot
    // 0.5 the offset is (200 - 0.5 * 200) * 0.5 = 50, so x = 100 gives (100 - 50) / 100 = 0.5.
    if (spriteRatio > rectRatio) {
      drawnWidth = box.size.y / spriteRatio;
      drawnHeight = box.size.y;
      offsetX = (box.size.x - rectRatio / spriteRatio * box.size.x) * rect.pivot().x;
    } else {
      drawnWidth = box.size.x;
      drawnHeight = spriteRatio * box.size.x;
      offsetY = (box.size.y - spriteRatio / rectRatio * box.size.y) * rect.pivot().y;
    }
    position = {(x - offsetX) / drawnWidth, (y - offsetY) / drawnHeight};
  } else {
    position = {x / box.size.x, y / box.size.y};
  }
  // The result is not clamped: a point in a margin comes out below 0 or above 1, such as -0.25 for
  // x = 25 in a square sprite centred in a 200 by 100 box.
  mousePosInImage = position;
  return true;
}

void WaterSplash::OnActivated() {
  transform().SetLocalScale(0.3f);
  engine::tween::ScaleTo(transform(), 1.0f, 0.35f).Ease(engine::Ease::OutBack);
  // The growth takes 0.35 seconds, so the splash stands at full size for about 0.45 before it is
  // destroyed. The handle covers the case where the object has already gone by then.
  engine::tween::DelayedCall(0.8f, [o = engine::Ref<engine::Object>(object())] {
    if (o) o->Destroy();
  });
}

}  // namespace car_race
