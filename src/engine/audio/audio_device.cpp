#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string_view Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string_view(v) : std::string_view();
}

/// Why sound stays off, or empty when the device should be opened.
std::string ReasonForSilence(bool wanted) {
  if (!wanted) return "switched off";
  if (Env("SDL_AUDIODRIVER") == "dummy") return "SDL_AUDIODRIVER=dummy";
  if (Env("ALSOFT_DRIVERS") == "null") return "ALSOFT_DRIVERS=null";
  return {};
}

// Our space is left-handed with z away from the viewer; OpenAL's is right-handed looking down -z.
ALfloat Flip(float z) { return -z; }

}  // namespace

struct AudioDevice::Backend {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  struct Buffer {
    ClipRef clip;  // kept so the key cannot be reused by another clip
    ALuint id = 0;
  };
  std::unordered_map<const AudioClip*, Buffer> buffers;
  std::unordered_set<ALuint> sources;

  ~Backend() {
    if (!context) return;
    for (ALuint s : sources) alDeleteSources(1, &s);
    for (auto& [clip, b] : buffers) alDeleteBuffers(1, &b.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  ALuint BufferFor(const ClipRef& clip) {
    if (auto it = buffers.find(clip.get()); it != buffers.end()) return it->second.id;
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const auto& pcm = clip->samples();
    alBufferData(id, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip->sampleRate());
    if (alGetError() != AL_NO_ERROR) {
      log::Warning("the sound device refused the clip \"{}\"", clip->name());
      if (id) alDeleteBuffers(1, &id);
      return 0;
    }
    buffers[clip.get()] = Buffer{clip, id};
    clip->HandedToDevice();
    return id;
  }
};

AudioDevice::AudioDevice(bool wanted) : backend(std::make_unique<Backend>()) {
  std::string why = ReasonForSilence(wanted);
  if (why.empty()) {
    backend->device = alcOpenDevice(nullptr);
    if (!backend->device) {
      why = "no sound device";
    } else if (backend->context = alcCreateContext(backend->device, nullptr);
               !backend->context || !alcMakeContextCurrent(backend->context)) {
      if (backend->context) alcDestroyContext(backend->context);
      backend->context = nullptr;
      alcCloseDevice(backend->device);
      backend->device = nullptr;
      why = "the sound device could not be started";
    }
  }
  if (!why.empty()) {
    log::Info("Sound is off ({}); the game runs silently", why);
    return;
  }
  // Positions pan; distance never fades a sound, since the camera's distance is not the child's.
  alDistanceModel(AL_NONE);
  const char* name = alcGetString(backend->device, ALC_DEVICE_SPECIFIER);
  log::Info("Sound plays on {}", name ? name : "the default device");
}

AudioDevice::~AudioDevice() = default;

bool AudioDevice::open() const { return backend->context != nullptr; }

AudioDevice::Voice AudioDevice::Create(const ClipRef& clip) {
  if (!open() || !clip) return 0;
  ALuint buffer = backend->BufferFor(clip);
  if (!buffer) return 0;
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;  // out of device voices: this one stays silent
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  backend->sources.insert(source);
  return source;
}

void AudioDevice::Destroy(Voice voice) {
  if (!voice || !backend->sources.erase(voice)) return;
  alSourceStop(voice);
  alDeleteSources(1, &voice);
}

void AudioDevice::Play(Voice voice) {
  if (voice) alSourcePlay(voice);
}

void AudioDevice::Pause(Voice voice) {
  if (voice) alSourcePause(voice);
}

void AudioDevice::SetOffset(Voice voice, double seconds) {
  if (voice) alSourcef(voice, AL_SEC_OFFSET, static_cast<ALfloat>(seconds));
}

void AudioDevice::SetLooping(Voice voice, bool loop) {
  if (voice) alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioDevice::SetPitch(Voice voice, float pitch) {
  if (voice) alSourcef(voice, AL_PITCH, pitch);
}

void AudioDevice::SetGain(Voice voice, float gain) {
  if (voice) alSourcef(voice, AL_GAIN, gain);
}

void AudioDevice::SetPlace(Voice voice, bool spatial, glm::vec3 p) {
  if (!voice) return;
  alSourcei(voice, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
  if (spatial) {
    alSource3f(voice, AL_POSITION, p.x, p.y, Flip(p.z));
  } else {
    alSource3f(voice, AL_POSITION, 0.0f, 0.0f, 0.0f);
  }
}

void AudioDevice::SetListener(glm::vec3 p, float gain) {
  if (!open()) return;
  alListener3f(AL_POSITION, p.x, p.y, Flip(p.z));
  alListenerf(AL_GAIN, gain);
}

}  // namespace engine
