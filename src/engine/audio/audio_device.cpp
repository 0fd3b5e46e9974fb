#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <vector>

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

// A streamed voice keeps this many buffers of a quarter second each queued ahead of the device.
constexpr int kStreamBuffers = 4;
constexpr double kStreamBufferSeconds = 0.25;

// Our space is left-handed with z away from the viewer; OpenAL's is right-handed looking down -z.
ALfloat Flip(float z) { return -z; }

}  // namespace

// A voice that plays a long clip from its file: a few short buffers, refilled as the device
// finishes each, and wrapped round to the start when it loops.
struct AudioDevice::Stream {
  OggVorbis_File file{};
  std::array<ALuint, kStreamBuffers> buffers{};
  ALenum format = AL_FORMAT_MONO16;
  int rate = 0;
  int channels = 1;
  bool loop = false;
  bool wanted = false;  // told to play, and not paused since

  ~Stream() {
    alDeleteBuffers(kStreamBuffers, buffers.data());
    ov_clear(&file);
  }

  // The next part of the file into one buffer; false at the end of a clip that does not loop (or
  // of a file that gives nothing more).
  bool Fill(ALuint buffer) {
    std::vector<char> bytes(static_cast<size_t>(kStreamBufferSeconds * rate) * static_cast<size_t>(channels) * 2);
    size_t got = 0;
    bool wrapped = false;
    while (got < bytes.size()) {
      int section = 0;
      long n = ov_read(&file, bytes.data() + got, static_cast<int>(bytes.size() - got), 0, 2, 1, &section);
      if (n == OV_HOLE) continue;
      if (n > 0) {
        got += static_cast<size_t>(n);
        wrapped = false;
        continue;
      }
      // The end (or a fault): a loop goes on from the start, unless the start gives nothing either.
      if (!loop || wrapped || ov_pcm_seek(&file, 0) != 0) break;
      wrapped = true;
    }
    got -= got % (static_cast<size_t>(channels) * 2);
    if (got == 0) return false;
    alBufferData(buffer, format, bytes.data(), static_cast<ALsizei>(got), rate);
    return true;
  }

  // Starts again from `frame`, queueing as much as there is; plays on if it was playing.
  void Restart(ALuint source, ogg_int64_t frame) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    ov_pcm_seek(&file, std::clamp<ogg_int64_t>(frame, 0, std::max<ogg_int64_t>(total, 0)));
    for (ALuint b : buffers) {
      if (!Fill(b)) break;
      alSourceQueueBuffers(source, 1, &b);
    }
    if (wanted) alSourcePlay(source);
  }
};

struct AudioDevice::Backend {
  std::unordered_map<ALuint, std::unique_ptr<Stream>> streams;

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
    for (ALuint s : sources) {
      alSourceStop(s);
      alSourcei(s, AL_BUFFER, 0);
      alDeleteSources(1, &s);
    }
    streams.clear();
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
  if (!clip->streamFile().empty()) return CreateStream(clip);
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

AudioDevice::Voice AudioDevice::CreateStream(const ClipRef& clip) {
  auto s = std::make_unique<Stream>();
  if (ov_fopen(clip->streamFile().c_str(), &s->file) != 0) {
    log::Warning("the sound \"{}\" could not be read again to play", clip->name());
    return 0;
  }
  s->channels = clip->channels();
  s->rate = clip->sampleRate();
  s->format = s->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alGetError();
  alGenBuffers(kStreamBuffers, s->buffers.data());
  if (alGetError() != AL_NO_ERROR) {
    s->buffers = {};
    return 0;
  }
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;  // out of device voices: this one stays silent
  s->Restart(source, 0);
  backend->sources.insert(source);
  backend->streams.emplace(source, std::move(s));
  return source;
}

void AudioDevice::TopUpStreams() {
  for (auto& [source, s] : backend->streams) {
    if (!s->wanted) continue;
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
      ALuint b = 0;
      alSourceUnqueueBuffers(source, 1, &b);
      if (s->Fill(b)) alSourceQueueBuffers(source, 1, &b);
    }
    // A tick long enough to drain every buffer stopped the device's voice; it goes on from here.
    ALint state = 0, queued = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0) alSourcePlay(source);
  }
}

void AudioDevice::Destroy(Voice voice) {
  if (!voice || !backend->sources.erase(voice)) return;
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, 0);
  alDeleteSources(1, &voice);
  backend->streams.erase(voice);
}

AudioDevice::Stream* AudioDevice::StreamOf(Voice voice) {
  auto it = backend->streams.find(voice);
  return it == backend->streams.end() ? nullptr : it->second.get();
}

void AudioDevice::Play(Voice voice) {
  if (!voice) return;
  if (auto* s = StreamOf(voice)) s->wanted = true;
  alSourcePlay(voice);
}

void AudioDevice::Pause(Voice voice) {
  if (!voice) return;
  if (auto* s = StreamOf(voice)) s->wanted = false;
  alSourcePause(voice);
}

void AudioDevice::SetOffset(Voice voice, double seconds) {
  if (!voice) return;
  if (auto* s = StreamOf(voice)) {
    s->Restart(voice, static_cast<ogg_int64_t>(seconds * s->rate));
    return;
  }
  alSourcef(voice, AL_SEC_OFFSET, static_cast<ALfloat>(seconds));
}

void AudioDevice::SetLooping(Voice voice, bool loop) {
  if (!voice) return;
  // A streamed voice loops by reading its file from the start again, never by its device queue.
  if (auto* s = StreamOf(voice)) {
    s->loop = loop;
    return;
  }
  alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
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
