#pragma once
// A mini-game's table of named sounds ("splash", "yay" with three takes to pick from), played
// through the shared sound player. It is also an installer of its scene, so the scene's parts
// receive it by injection; `Instance` is this table itself once it has installed.
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "foundation/audio/named_sound.h"
#include "foundation/audio/audio_service.h"

namespace foundation {

class SoundRepositroy : public engine::Installer {
 public:
  struct Settings {
    std::vector<NamedSound> sounds{};
  };

  explicit SoundRepositroy(Settings settings) : soundsMap(std::move(settings.sounds)) {}
  void Construct(AudioService& audio) { audioService = audio; }

  void InstallBindings(engine::Container& container) override;
  /// This table, once it has installed; null before.
  SoundRepositroy* Instance() const { return instance; }

  engine::ClipRef GetAudioClip(const std::string& name, bool isRandom) { return soundsMap.GetAudioClip(name, isRandom); }
  /// A random take of the named sound, after `delay` seconds; returns it, or null when there is none.
  engine::ClipRef PlaySound(const std::string& soundName, float delay = 0.0f, bool loop = false);
  /// Stops the sounds whose clip bears this name (so a table's names should be their clips' names).
  void StopSound(const std::string& soundName);
  void StopAllSounds();
  void PlayMusic(const std::string& musicName);
  void PlayAmbientMusic(const std::string& musicName);
  void StopMusic();
  void StopAmbientMusic();
  void StopAllMusic();

 private:
  void OnDeactivated() override;
  void OnDestroyed() override;

  NamedSoundTable soundsMap;
  engine::Ref<AudioService> audioService;
  SoundRepositroy* instance = nullptr;
};

}  // namespace foundation
