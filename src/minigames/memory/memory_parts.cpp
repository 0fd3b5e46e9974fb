/*
 * Holds the small components around the memory game: colour cycling, music that outlives its
 * scene, delayed scene changes, pair lists, sounds, button selection and a stored sound switch.
 * Several of them find their partners by tag through Tagged. The pair lists are handed to the
 * controller in OnCreated and must arrive before its OnSceneStart, which shuffles and deals them.
 * Scene changes all pass through Leave, and the sound switch applies and saves its state in
 * SetSound.
 */
#include "minigames/memory/memory_parts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/services/open_address.h"
#include "minigames/memory/memory_game.h"

namespace QuoppleGame {

// Gives the first match in the active scene, or null when the tag is empty, no scene is active or
// nothing carries the tag. Persistent objects are not asked for separately here, as QPLGlobalMusic
// does.
engine::Object* Tagged(const std::string& tag) {
  if (tag.empty()) return nullptr;
  auto& e = engine::Engine::Current();
  if (!e.hasActiveScene()) return nullptr;
  auto found = e.activeScene().FindAllWithTag(tag);
  return found.empty() ? nullptr : found.front();
}

void QPLAnimateColors::OnSceneStart() { SetColor(); }

// Jumps straight to the starting colour without blending: a random entry if asked for, otherwise
// the first. An empty list leaves the colours as they are.
void QPLAnimateColors::SetColor() {
  index = 0;
  if (settings.randomColor && !settings.colorList.empty()) index = engine::Rand().Range(0, static_cast<int>(settings.colorList.size()));
  if (!settings.colorList.empty()) Paint(Current());
}

// Throws on an empty list, so callers check for that first.
engine::Color QPLAnimateColors::Current() const { return settings.colorList.at(static_cast<size_t>(index)); }

void QPLAnimateColors::Paint(engine::Color c) {
  if (auto* label = Get<engine::Label>()) label->SetColor(c);
  if (auto* sprite = Get<engine::SpriteRenderer>()) sprite->SetColor(c);
  if (auto* image = Get<engine::Image>()) image->SetColor(c);
}

void QPLAnimateColors::Tick() {
  if (settings.colorList.empty()) return;
  if (isPaused) {
    SetColor();
    return;
  }
  const float dt = engine::Time::delta();
  if (settings.changeTime > 0.0f) {
    if (changeTimeCount > 0.0f) {
      changeTimeCount -= dt;
    } else {
      // When the count runs out it is refilled and the next colour becomes the target. Without
      // looping the index stays on the last entry.
      changeTimeCount = settings.changeTime;
      const int last = static_cast<int>(settings.colorList.size()) - 1;
      if (index < last) {
        ++index;
      } else if (settings.isLooping) {
        index = 0;
      }
    }
  }
  // Each frame covers a share of the remaining distance, so the change slows as it nears the
  // target. With speed 2 and a frame of 0.1 s the share is 0.2, and a channel going from 0 to 1
  // passes 0.2 and then 0.36. The cap at 1 keeps a long frame from overshooting.
  const float share = std::min(1.0f, settings.changeSpeed * dt);
  auto toward = [&](engine::Color from) {
    engine::Color to = Current();
    return engine::Color{from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share,
                         from.a + (to.a - from.a) * share};
  };
  if (auto* label = Get<engine::Label>()) label->SetColor(toward(label->color()));
  if (auto* sprite = Get<engine::SpriteRenderer>()) sprite->SetColor(toward(sprite->color()));
  if (auto* image = Get<engine::Image>()) image->SetColor(toward(image->color()));
}

void QPLGlobalMusic::OnCreated() {
  auto& e = engine::Engine::Current();
  // Both scenes are searched because a kept music object lives in the persistent one. A tagged
  // newcomer counts itself too, so one kept object plus this one makes 2 and the newcomer goes.
  std::vector<engine::Object*> found = e.persistentScene().FindAllWithTag(musicTag);
  if (e.hasActiveScene()) {
    auto here = e.activeScene().FindAllWithTag(musicTag);
    found.insert(found.end(), here.begin(), here.end());
  }
  // A music object from an earlier visit stays the only one.
  if (found.size() >= 2) object().Destroy();
}

void QPLGlobalMusic::OnSceneStart() {
  // A duplicate already marked for destruction must not be made persistent, and an object with a
  // parent is left where it is.
  if (!object().destroyRequested() && !object().parent()) object().MarkPersistent();
}

void QPLLoadLevel::OnSceneStart() {
  if (auto* controller = Tagged("GameController")) gameController = *controller;
  // A source that is already set is kept; the tag is just the fallback.
  if (!soundSource) {
    if (auto* source = Tagged(settings.soundSourceTag)) soundSource = *source;
  }
}

// Shared way out for the three public calls: normal speed, sound, then the given step after
// loadDelay. Setting the speed first keeps a paused clock from being carried along.
void QPLLoadLevel::Leave(void (QPLLoadLevel::*step)()) {
  engine::Time::SetScale(1.0f);
  if (!settings.soundLoad.empty()) {
    soundSource.IfAlive([this](engine::Object& o) {
      if (auto* source = o.Get<engine::AudioSource>()) source->PlayOneShot(settings.soundLoad);
    });
  }
  // The component may be gone when the delay ends; the Ref then drops the step.
  engine::Ref<QPLLoadLevel> self = *this;
  engine::tween::DelayedCall(settings.loadDelay, [self, step] { self.IfAlive([step](QPLLoadLevel& l) { (l.*step)(); }); });
}

void QPLLoadLevel::LoadURL() { Leave(&QPLLoadLevel::ExecuteLoadURL); }
void QPLLoadLevel::LoadLevel() { Leave(&QPLLoadLevel::ExecuteLoadLevel); }
void QPLLoadLevel::RestartLevel() { Leave(&QPLLoadLevel::ExecuteRestartLevel); }

void QPLLoadLevel::ExecuteLoadURL() {
  foundation::OpenAddress(settings.urlName);
}

void QPLLoadLevel::ExecuteLoadLevel() { engine::LoadScene(settings.levelName); }

void QPLLoadLevel::ExecuteRestartLevel() { engine::Engine::Current().ReloadScene(); }

void QPLLoadLevel::StartGame() {
  if (gameController) engine::log::Debug("StartGame sent to {}", gameController->name());
}

// Replaces the controller's whole picture list, even with an empty one. The controller must sit on
// the same object, or nothing happens.
void QPLPairsImage::OnCreated() {
  if (auto* controller = Get<QPLGameController>()) controller->SetPairsImage(pairsImage);
}

void QPLPairsText::OnCreated() {
  if (auto* controller = Get<QPLGameController>()) controller->SetPairsText(pairsText);
}

void QPLPlaySound::OnSceneStart() {
  if (settings.playOnStart) PlaySound(settings.sound);
}

void QPLPlaySound::PlaySound(const std::string& clip) {
  if (settings.soundSourceTag.empty() || clip.empty()) return;
  // The source is looked up at each call and not kept, so a replaced sound object is picked up.
  engine::Object* tagged = Tagged(settings.soundSourceTag);
  auto* source = tagged ? tagged->Get<engine::AudioSource>() : nullptr;
  if (source) source->PlayOneShot(clip);
}

void QPLSelectButton::OnActivated() {
  // The old selection has to be saved before the new one is set, or RevertSelection would return
  // to the wrong button.
  if (auto* now = engine::Input::SelectedObject()) previousButton = *now;
  if (auto* wanted = settings.selectedButton.get()) engine::Input::SetSelectedObject(wanted);
}

void QPLSelectButton::Tick() {
  // Fills in a selection only when there is none, so the player can still move to other buttons.
  if (settings.forceSelect && !engine::Input::SelectedObject()) {
    if (auto* wanted = settings.selectedButton.get()) engine::Input::SetSelectedObject(wanted);
  }
}

void QPLSelectButton::RevertSelection() { engine::Input::SetSelectedObject(previousButton.get()); }

engine::AudioSource* QPLToggleSound::Source() {
  // An object set beforehand wins over the tag, and one found by tag is kept for later calls.
  if (!settings.soundObject && !settings.soundObjectTag.empty()) {
    if (auto* tagged = Tagged(settings.soundObjectTag)) settings.soundObject = *tagged;
  }
  auto* o = settings.soundObject.get();
  return o ? o->Get<engine::AudioSource>() : nullptr;
}

// Takes the stored volume if it is readable, else the source's own volume, else the present state.
// SetSound then writes the result back, so a missing or unreadable value is replaced at once.
void QPLToggleSound::OnCreated() {
  engine::AudioSource* source = Source();
  float fallback = source ? source->volume() : state;
  // A value that is not a number of this kind reads as never written.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  float stored = engine::Prefs::GetFloat(settings.preferenceKey, nan);
  if (std::isnan(stored)) {
    if (engine::Prefs::HasKey(settings.preferenceKey)) engine::log::Warning("{} is not a volume; the sound stays on", settings.preferenceKey);
    stored = fallback;
  }
  state = stored;
  SetSound();
}

void QPLToggleSound::SetSound() {
  engine::AudioSource* source = Source();
  engine::Prefs::SetFloat(settings.preferenceKey, state);
  if (auto* image = Get<engine::Image>()) {
    engine::Color c = image->color();
    // Exact comparison works for the switch because ToggleSound assigns these same values. Another
    // stored volume counts as not on: with volumeOn at 1, a stored 0.7 dims the picture, and the
    // next toggle goes to 1.
    c.a = state == settings.volumeOn ? 1.0f : 0.5f;
    image->SetColor(c);
  }
  if (source) source->SetVolume(state);
}

void QPLToggleSound::ToggleSound() {
  state = state == settings.volumeOn ? settings.volumeOff : settings.volumeOn;
  SetSound();
}

void QPLToggleSound::StartSound() {
  if (auto* source = Source()) source->Play();
}

}  // namespace QuoppleGame
