#pragma once
// A sound the game can play: an Ogg Vorbis file from assets/sound, decoded once into 16-bit PCM.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
/// Clips are shared: the cache, the sources playing them and the device's buffers hold the same one.
using ClipRef = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  /// Interleaved frames of one or two channels.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

  /// The clip cached under this name in the current engine's AudioSystem; nullptr when missing.
  static ClipRef Load(const std::string& name);
  /// Decodes an Ogg Vorbis file; on failure returns nullptr and says why in `error`.
  static ClipRef Decode(const std::filesystem::path& file, std::string name, std::string& error);

  const std::string& name() const { return clipName; }
  int sampleRate() const { return rate; }
  int channels() const { return channelCount; }
  size_t frames() const { return frameCount; }
  /// Seconds at pitch 1.
  double length() const { return static_cast<double>(frames()) / rate; }
  /// Empty once the sound device holds them (see HandedToDevice).
  const std::vector<int16_t>& samples() const { return pcm; }
  /// The sound device has its own copy of the samples now: the clip lets go of its own, so a long
  /// tune is not held twice. Its length and name stay.
  void HandedToDevice() const { std::vector<int16_t>().swap(pcm); }

 private:
  std::string clipName;
  int rate;
  int channelCount;
  size_t frameCount;
  mutable std::vector<int16_t> pcm;
};

}  // namespace engine
