/*
 * Turns Ogg Vorbis files into clips that either hold their 16-bit samples or know only their
 * length. Decode reads the whole file in both cases, then picks the constructor that fits. A
 * clip's length comes from its stored frame count, not from the sample vector, because the samples
 * may be absent or let go later.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include <stdexcept>

#include "engine/audio/audio_system.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : clipName(std::move(name)), rate(sampleRate), channelCount(channels), frameCount(0), pcm(std::move(samples)) {
  // length() divides by the rate and the next line by the channel count, so neither may be 0.
  if (rate <= 0 || channelCount < 1 || channelCount > 2) throw std::invalid_argument("a clip is mono or stereo at a positive rate");
  frameCount = pcm.size() / static_cast<size_t>(channelCount);
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, size_t frames, std::filesystem::path streamFrom)
    : AudioClip(std::move(name), sampleRate, channels, std::vector<int16_t>()) {
  // The delegated constructor counted 0 frames from the empty vector, so the real count has to be
  // set after it.
  frameCount = frames;
  stream = std::move(streamFrom);
}

ClipRef AudioClip::Load(const std::string& name) { return AudioSystem::Current().Clip(name); }

ClipRef AudioClip::Decode(const std::filesystem::path& file, std::string name, std::string& error, bool keepSamples, double streamLongerThan) {
  OggVorbis_File vf;
  if (int rc = ov_fopen(file.c_str(), &vf); rc != 0) {
    error = rc == OV_ENOTVORBIS ? "it is not Ogg Vorbis" : "it cannot be read";
    return nullptr;
  }
  const vorbis_info* info = ov_info(&vf, -1);
  const int channels = info ? info->channels : 0;
  const int rate = info ? static_cast<int>(info->rate) : 0;
  if (channels < 1 || channels > 2 || rate <= 0) {
    ov_clear(&vf);
    error = fmt::format("it has {} channels at {} Hz; clips are mono or stereo", channels, rate);
    return nullptr;
  }
  std::vector<int16_t> samples;
  size_t counted = 0;
  const ogg_int64_t total = ov_pcm_total(&vf, -1);
  // The total is negative when the length is unknown, hence the test above 0. With a limit of 30
  // s, a 44100 Hz file of 1,764,000 frames lasts 40 s and is streamed.
  const bool streamed = keepSamples && streamLongerThan >= 0.0 && total > 0 && static_cast<double>(total) / rate > streamLongerThan;
  if (streamed) keepSamples = false;
  if (total > 0 && keepSamples) samples.reserve(static_cast<size_t>(total) * channels);
  char chunk[16384];
  for (;;) {
    int section = 0;
    long got = ov_read(&vf, chunk, sizeof chunk, 0, 2, 1, &section);
    if (got == 0) break;
    if (got == OV_HOLE) continue;  // a gap in the stream: go on with what follows
    if (got < 0) {
      ov_clear(&vf);
      error = "it is damaged";
      return nullptr;
    }
    const vorbis_info* part = ov_info(&vf, section);
    if (part && part->channels != channels) {
      ov_clear(&vf);
      error = "its parts have different channel counts";
      return nullptr;
    }
    const auto* s = reinterpret_cast<const int16_t*>(chunk);
    // ov_read returns bytes: 4096 of them are 2048 samples, which in stereo make 1024 frames once
    // divided by the channels below.
    counted += static_cast<size_t>(got / 2);
    if (keepSamples) samples.insert(samples.end(), s, s + got / 2);
  }
  ov_clear(&vf);
  if (!keepSamples) {
    return std::make_shared<AudioClip>(std::move(name), rate, channels, counted / static_cast<size_t>(channels),
                                       streamed ? file : std::filesystem::path());
  }
  samples.resize(samples.size() - samples.size() % channels);
  return std::make_shared<AudioClip>(std::move(name), rate, channels, std::move(samples));
}

}  // namespace engine
