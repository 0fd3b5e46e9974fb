/*
 * Keeps the list of playing voices and decides by counting game ticks when each one ends, so
 * sounds run their course even without a sound device. Start adds a voice, Answers moves, loops or
 * ends the voices each tick, and Sync passes a voice's current state on to the device. Clips are
 * decoded when first asked for and cached by name. The listener's pause, place and master volume
 * are handled here too.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {
namespace {

// Sums of tick lengths are not exact; a clip counts as ended this close to its end.
constexpr double kEndSlack = 1e-9;

// Beside the executable, or in the working directory when the /proc link cannot be read.
std::string DefaultAssetsDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  auto dir = ec ? std::filesystem::current_path(ec) : exe.parent_path();
  return (dir / "assets").string();
}

}  // namespace

AudioSystem::AudioSystem() : AudioSystem(Settings{}) {}

AudioSystem::AudioSystem(Settings settings)
    : assetsDir(settings.assetsDir.empty() ? DefaultAssetsDir() : std::move(settings.assetsDir)),
      device(settings.device),
      streamLongerThan(settings.streamLongerThan) {
  device.SetListener(glm::vec3(0.0f), master);
}

AudioSystem::~AudioSystem() {
  for (auto& v : voices) device.Destroy(v.deviceVoice);
}

AudioSystem* AudioSystem::Find() { return Engine::Exists() ? Engine::Current().system<AudioSystem>() : nullptr; }

AudioSystem& AudioSystem::Current() {
  auto* audio = Engine::Current().system<AudioSystem>();
  if (!audio) throw std::logic_error("the engine has no AudioSystem");
  return *audio;
}

ClipRef AudioSystem::Clip(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto it = clips.find(name); it != clips.end()) return it->second;
  const auto file = std::filesystem::path(assetsDir) / "sound" / (name + ".ogg");
  ClipRef clip;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    log::Error("there is no sound \"{}\" ({} is missing)", name, file.string());
  } else {
    std::string why;
    // A game without a sound device only needs a clip's length; a town tune alone is megabytes.
    clip = AudioClip::Decode(file, name, why, device.open(), streamLongerThan);
    if (!clip) log::Error("the sound \"{}\" cannot be played: {}", name, why);
  }
  clips[name] = clip;  // a missing clip is remembered too, so it is logged once
  return clip;
}

void AudioSystem::SetAssetsDir(std::string dir) {
  assetsDir = std::move(dir);
  // Forgets only the failed lookups, so those names are tried again in the new directory; clips
  // already found stay cached.
  std::erase_if(clips, [](const auto& entry) { return entry.second == nullptr; });
}

void AudioSystem::PlayClipAtPoint(const ClipRef& clip, glm::vec3 position, float volume) {
  if (!clip) return;
  if (Voice* v = Start(clip, nullptr, false, std::clamp(volume, 0.0f, 1.0f), 0.0)) {
    v->point = position;
    // Start synced the voice before its point was set, so it is synced again.
    Sync(*v);
  }
}

void AudioSystem::PlayInterfaceClip(const ClipRef& clip) {
  if (!clip) return;
  if (Voice* v = Start(clip, nullptr, false, 1.0f, 0.0)) {
    v->interface = true;
    Sync(*v);
  }
}

void AudioSystem::StopClip(std::string_view name) {
  for (auto& v : voices) {
    if (!v.ended && v.clip->name() == name) End(v);
  }
  RemoveEnded();
}

int AudioSystem::CountPlaying(std::string_view name) const {
  return static_cast<int>(
      std::count_if(voices.begin(), voices.end(), [&](const Voice& v) { return !v.ended && v.clip->name() == name; }));
}

void AudioSystem::SetListenerPaused(bool paused) {
  listenerHeld = paused;
  SyncAll();
}

void AudioSystem::SetMasterVolume(float volume) {
  master = std::clamp(volume, 0.0f, 1.0f);
  // The master volume is the listener's gain, so no voice needs syncing.
  PlaceListener();
}

void AudioSystem::PlaceListener() {
  device.SetListener(listener ? listener->transform().position() : glm::vec3(0.0f), master);
}

void AudioSystem::Answers() {
  const uint64_t frame = Engine::Current().frame();
  for (auto& v : voices) {
    if (v.ended) continue;
    // owned stays true when the source is gone, which tells a voice that lost its owner from one
    // that never had any.
    if (v.owned && !v.owner) {
      End(v);
      continue;
    }
    // A voice started earlier in this same tick, by an answer before ours, moves from the next.
    if (v.startedFrame != frame && Runs(v)) {
      // At pitch 2 the clock moves two ticks' worth per tick; at pitch 0 it stands still.
      v.position += kTickSeconds * (v.owned ? v.owner->pitch() : 1.0f);
      const double length = v.clip->length();
      if (v.position >= length - kEndSlack) {
        if (v.main && v.owner->loop() && length > 0.0) {
          // Takes off whole lengths, as a fast voice may pass the end more than once: in a 2 s
          // clip, 4.5 becomes 0.5. Within the slack, 1.9999999999 counts as a full turn and leaves
          // a tiny negative, which the next line raises to 0.
          v.position -= length * std::floor((v.position + kEndSlack) / length);
          v.position = std::max(v.position, 0.0);
        } else {
          End(v);
          continue;
        }
      }
    }
    // Synced each tick even if no setting changed, because the owner may have moved.
    Sync(v);
  }
  RemoveEnded();
  PlaceListener();
  device.TopUpStreams();
}

void AudioSystem::Paused(bool paused) {
  appPaused = paused;
  SyncAll();
}

// Adds a voice even when the device gives none (deviceVoice 0), so the clock, isPlaying and
// CountPlaying work in silence. The returned pointer leads into voices: use it before voices are
// added or removed.
AudioSystem::Voice* AudioSystem::Start(const ClipRef& clip, AudioSource* owner, bool main, float volume, double offset) {
  if (!clip) return nullptr;
  Voice v;
  v.id = nextVoice++;
  v.clip = clip;
  v.owner = owner;
  v.owned = owner != nullptr;
  v.main = main;
  v.position = std::clamp(offset, 0.0, clip->length());
  v.volume = volume;
  v.startedFrame = Engine::Current().frame();
  v.deviceVoice = device.Create(clip);
  device.SetOffset(v.deviceVoice, v.position);
  played.push_back(clip->name());
  voices.push_back(std::move(v));
  Sync(voices.back());
  return &voices.back();
}

// The application's pause holds everything. The listener's pause spares interface voices and
// sources that ignore it, though such a source can still be paused by itself.
bool AudioSystem::Runs(const Voice& v) const {
  if (appPaused) return false;
  if (!v.owned) return !listenerHeld || v.interface;
  const AudioSource* s = v.owner.get();
  return s && !s->paused() && (!listenerHeld || s->ignoreListenerPause());
}

void AudioSystem::Sync(Voice& v) {
  // A voice without a device voice has nothing to pass on; Answers still moves its clock.
  if (!v.deviceVoice || v.ended) return;
  const AudioSource* s = v.owned ? v.owner.get() : nullptr;
  if (v.owned && !s) {
    End(v);
    return;
  }
  device.SetPitch(v.deviceVoice, s ? s->pitch() : 1.0f);
  device.SetGain(v.deviceVoice, v.volume * (s ? (s->mute() ? 0.0f : s->volume()) : 1.0f));
  // One-shots are not looped, even on a looping source.
  device.SetLooping(v.deviceVoice, v.main && s && s->loop());
  if (s) {
    device.SetPlace(v.deviceVoice, s->spatial(), s->transform().position());
  } else {
    device.SetPlace(v.deviceVoice, true, v.point);
  }
  // The device is only told to play or hold; a voice it finished early is not started again.
  const bool run = Runs(v);
  if (run && !v.deviceRunning) device.Play(v.deviceVoice);
  if (!run && v.deviceRunning) device.Pause(v.deviceVoice);
  v.deviceRunning = run;
}

void AudioSystem::SyncAll() {
  for (auto& v : voices) Sync(v);
}

void AudioSystem::SyncSource(const AudioSource& source) {
  for (auto& v : voices) {
    if (v.owned && v.owner == &source) Sync(v);
  }
}

// Only marks the voice, so it can be called while looping over voices; RemoveEnded erases it
// afterwards. Destroying device voice 0 does nothing.
void AudioSystem::End(Voice& v) {
  v.ended = true;
  device.Destroy(v.deviceVoice);
  v.deviceVoice = 0;
}

// An empty name matches every clip: Stop() passes one to end all the source's voices, and Play
// adds mainOnly to spare the one-shots.
void AudioSystem::EndWhere(const AudioSource& source, std::string_view clipName, bool mainOnly) {
  for (auto& v : voices) {
    if (v.ended || !v.owned || v.owner != &source) continue;
    if (mainOnly && !v.main) continue;
    if (!clipName.empty() && v.clip->name() != clipName) continue;
    End(v);
  }
  RemoveEnded();
}

AudioSystem::Voice* AudioSystem::MainVoice(const AudioSource& source) {
  for (auto& v : voices) {
    if (!v.ended && v.main && v.owned && v.owner == &source) return &v;
  }
  return nullptr;
}

const AudioSystem::Voice* AudioSystem::MainVoice(const AudioSource& source) const {
  return const_cast<AudioSystem*>(this)->MainVoice(source);
}

bool AudioSystem::AnyVoice(const AudioSource& source) const {
  return std::any_of(voices.begin(), voices.end(),
                     [&](const Voice& v) { return !v.ended && v.owned && v.owner == &source; });
}

void AudioSystem::RemoveEnded() {
  std::erase_if(voices, [](const Voice& v) { return v.ended; });
}

// The listener's statics speak for the whole game through the current engine's audio system.
void AudioListener::SetPaused(bool paused) { AudioSystem::Current().SetListenerPaused(paused); }
bool AudioListener::paused() { return AudioSystem::Current().listenerPaused(); }
void AudioListener::SetVolume(float volume) { AudioSystem::Current().SetMasterVolume(volume); }
float AudioListener::volume() { return AudioSystem::Current().masterVolume(); }

void AudioListener::OnActivated() {
  auto& audio = AudioSystem::Current();
  audio.listener = this;
  audio.PlaceListener();
}

void AudioListener::OnDeactivated() {
  auto& audio = AudioSystem::Current();
  // A listener activated since then stays in charge. Otherwise the next PlaceListener puts the
  // hearing point at the origin.
  if (audio.listener == this) audio.listener = nullptr;
}

}  // namespace engine
