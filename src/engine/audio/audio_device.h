#pragma once
// The sound card as the audio system sees it: an OpenAL Soft device when one opens, and nothing at
// all otherwise, so the rest of the module never asks whether there is sound.
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioDevice {
 public:
  /// A playing sound on the device; 0 is none.
  using Voice = uint32_t;

  /// Opens the default device unless `wanted` is false or the environment asks for no sound
  /// (SDL_AUDIODRIVER=dummy, ALSOFT_DRIVERS=null). Writes one info line either way.
  explicit AudioDevice(bool wanted);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool open() const;

  /// A stopped voice at the start of the clip; 0 when the device is closed or out of voices. A
  /// clip with a stream file is read from it a little at a time as it plays.
  Voice Create(const ClipRef& clip);
  void Destroy(Voice voice);
  void Play(Voice voice);
  void Pause(Voice voice);
  void SetOffset(Voice voice, double seconds);
  void SetLooping(Voice voice, bool loop);
  void SetPitch(Voice voice, float pitch);
  void SetGain(Voice voice, float gain);
  /// Non-spatial voices sit on the listener; spatial ones are panned from where they are.
  void SetPlace(Voice voice, bool spatial, glm::vec3 position);
  void SetListener(glm::vec3 position, float gain);
  /// Tops up the voices that play from a file (long clips); called once a tick. They hold about a
  /// second of sound ahead, so a slow tick does not break them.
  void TopUpStreams();

 private:
  struct Backend;
  struct Stream;
  Voice CreateStream(const ClipRef& clip);
  Stream* StreamOf(Voice voice);
  std::unique_ptr<Backend> backend;
};

}  // namespace engine
