#pragma once
// A sound the game can play: an Ogg Vorbis file from assets/sound, decoded once into 16-bit PCM.
// Without a sound device only its length is kept: nothing would ever play the samples. A long clip
// (a place's tune) is not held at all: the device reads it from its file while it plays.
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
  /// A clip of `frames` frames whose samples are not held; with a file, the device plays it from there.
  AudioClip(std::string name, int sampleRate, int channels, size_t frames, std::filesystem::path streamFrom = {});

  /// The clip cached under this name in the current engine's AudioSystem; nullptr when missing.
  static ClipRef Load(const std::string& name);
  /// Decodes an Ogg Vorbis file; on failure returns nullptr and says why in `error`. With
  /// `keepSamples` false the whole file is still decoded, so a damaged one fails the same way and
  /// the length is the same, but the samples are counted rather than held. A clip longer than
  /// `streamLongerThan` seconds is counted too and played from its file.
  static ClipRef Decode(const std::filesystem::path& file, std::string name, std::string& error, bool keepSamples = true,
                        double streamLongerThan = -1.0);

  const std::string& name() const { return clipName; }
  /// The file a streamed clip is played from; empty when its samples are (or were) held.
  const std::filesystem::path& streamFile() const { return stream; }
  int sampleRate() const { return rate; }
  int channels() const { return channelCount; }
  size_t frames() const { return frameCount; }
  /// Seconds at pitch 1.
  double length() const { return static_cast<double>(frames()) / rate; }
  /// Empty once the sound device holds them (see HandedToDevice), and for a clip decoded without them.
  const std::vector<int16_t>& samples() const { return pcm; }
  /// The sound device has its own copy of the samples now: the clip lets go of its own, so a long
  /// tune is not held twice. Its length and name stay.
  void HandedToDevice() const { std::vector<int16_t>().swap(pcm); }

 private:
  std::string clipName;
  int rate;
  int channelCount;
  size_t frameCount;
  std::filesystem::path stream;
  mutable std::vector<int16_t> pcm;
};

}  // namespace engine
