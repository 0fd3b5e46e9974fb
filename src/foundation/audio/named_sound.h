#pragma once
// A named table of sounds: each name holds one or more clips, and a lookup may pick one of them at
// random (three different "yay"s for a finished step). The mini-game sound tables and the older
// scenes' sound banks share it.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace foundation {

/// The clip of a sound in assets/sound by name; null for an empty name, a missing sound (logged
/// once by the engine) or a game without sound.
engine::ClipRef LoadClip(const std::string& name);

/// One entry a designer writes: a name and the clips (by sound name) it may play.
struct NamedSound {
  std::string name{};
  std::vector<std::string> clips{};
};

class NamedSoundTable {
 public:
  NamedSoundTable() = default;
  explicit NamedSoundTable(std::vector<NamedSound> sounds) : sounds(std::move(sounds)) {}

  /// Builds the map from the entries in order; a later entry with the same name replaces an
  /// earlier one. Runs by itself on the first lookup, and only once.
  void Build();
  /// A clip of the named entry: a random one with `isRandom`, else the first. Null for an unknown
  /// name or an entry without clips.
  engine::ClipRef GetAudioClip(const std::string& name, bool isRandom);

  const std::vector<NamedSound>& entries() const { return sounds; }

 private:
  std::vector<NamedSound> sounds;
  std::map<std::string, std::vector<std::string>, std::less<>> soundsMap;
  bool built = false;
};

}  // namespace foundation
