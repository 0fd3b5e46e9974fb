/*
 * Turns sound names into clips: the table finds the entry, picks one of its clip names and hands
 * that to LoadClip, which asks the audio system.
 */
#include "foundation/audio/named_sound.h"

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"

namespace foundation {

engine::ClipRef LoadClip(const std::string& name) {
  auto* audio = engine::AudioSystem::Find();
  return audio && !name.empty() ? audio->Clip(name) : nullptr;
}

void NamedSoundTable::Build() {
  if (built) return;
  built = true;
  for (const NamedSound& s : sounds) soundsMap[s.name] = s.clips;
}

engine::ClipRef NamedSoundTable::GetAudioClip(const std::string& name, bool isRandom) {
  Build();
  auto found = soundsMap.find(name);
  if (found == soundsMap.end() || found->second.empty()) return nullptr;
  const auto& clips = found->second;
  // With three clips the index must be 0, 1 or 2; the empty check above keeps index 0 valid.
  size_t index = isRandom ? static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(clips.size()))) : 0;
  return LoadClip(clips[index]);
}

}  // namespace foundation
