#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "../core/test_support.h"
#include "engine/audio/audio_system.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::EngineTest;
using testing::ManualSettings;
using Names = std::vector<std::string>;

// The clips every test plays: beep is 0.5 s mono (30 ticks), chirp 0.25 s stereo (15 ticks),
// broken is not Ogg at all. Made once per run with sox; empty when sox is missing.
struct ClipFolder {
  fs::path dir;
  ~ClipFolder() {
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }
};

fs::path MakeClips() {
  if (std::system("command -v sox >/dev/null 2>&1") != 0) return {};
  fs::path d = fs::temp_directory_path() / ("puddlewick-audio-" + std::to_string(getpid()));
  fs::create_directories(d / "sound");
  auto sox = [&](const char* name, int channels, const char* seconds) {
    std::string cmd = "sox -n -r 44100 -c " + std::to_string(channels) + " '" + (d / "sound" / name).string() +
                      "' synth " + seconds + " sine 440 2>/dev/null";
    return std::system(cmd.c_str()) == 0;
  };
  if (!sox("beep.ogg", 1, "0.5") || !sox("chirp.ogg", 2, "0.25")) return {};
  std::ofstream(d / "sound" / "broken.ogg") << "not a sound";
  return d;
}

const fs::path& Clips() {
  static const ClipFolder folder{MakeClips()};
  return folder.dir;
}

/// Sets an environment variable (nullopt: unsets it) for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name(name) {
    if (const char* old = std::getenv(name)) before = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (before) {
      setenv(name, before->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  const char* name;
  std::optional<std::string> before;
};

class AudioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (Clips().empty()) GTEST_SKIP() << "sox is missing, so there are no clips to play";
    engine = std::make_unique<Engine>(ManualSettings());
    audio = &engine->AddSystem<AudioSystem>(AudioSystem::Settings{.assetsDir = Clips().string(), .device = false});
    engine->RegisterScene("Room", [](Scene&) {});
    engine->Start("Room");
  }
  void TearDown() override {
    engine.reset();
    EngineTest::TearDown();
  }

  AudioSource& Source(const std::string& name, AudioSource::Settings settings = {.clip = "beep"}) {
    return engine->activeScene().Create(name).Add<AudioSource>(settings);
  }
  void Run(int ticks) { engine->RunTicks(ticks); }

  std::unique_ptr<Engine> engine;
  AudioSystem* audio = nullptr;
};

TEST_F(AudioTest, ClipsLoadByNameOnceAndKnowTheirLength) {
  ClipRef beep = audio->Clip("beep");
  ASSERT_TRUE(beep);
  EXPECT_EQ(beep->name(), "beep");
  EXPECT_EQ(beep->channels(), 1);
  EXPECT_EQ(beep->frames(), 22050u);
  EXPECT_DOUBLE_EQ(beep->length(), 0.5);
  EXPECT_EQ(AudioClip::Load("beep"), beep);
  // Without a device nothing plays the samples, so none are held; the length is the decoded one.
  EXPECT_TRUE(beep->samples().empty());
  std::string why;
  ClipRef decoded = AudioClip::Decode(Clips() / "sound" / "beep.ogg", "beep", why);
  ASSERT_TRUE(decoded) << why;
  EXPECT_EQ(decoded->frames(), beep->frames());
  EXPECT_EQ(decoded->samples().size(), 22050u);
  int peak = 0;
  for (int16_t s : decoded->samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_GT(peak, 16000);

  ClipRef chirp = audio->Clip("chirp");
  ASSERT_TRUE(chirp);
  EXPECT_EQ(chirp->channels(), 2);
  EXPECT_DOUBLE_EQ(chirp->length(), 0.25);
}

TEST_F(AudioTest, AMissingOrDamagedClipIsLoggedOnceAndPlaysSilently) {
  for (std::string name : {"nothing", "broken"}) {
    SCOPED_TRACE(name);
    auto& s = Source(name, {.clip = name});
    s.Play();
    s.Play();
    s.PlayOneShot(name);
    AudioSource::PlayClipAtPoint(audio->Clip(name), {0, 0, 0});
    Run(1);
    auto errors = log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("\"" + name + "\""));
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(audio->TakePlayedSounds().empty());
  }
}

TEST_F(AudioTest, PlayingFollowsTheGameClockAndEndsAfterLengthOverPitch) {
  struct Case {
    float pitch;
    int ticks;
  };
  for (Case c : {Case{1.0f, 30}, Case{2.0f, 15}, Case{0.5f, 60}, Case{1.5f, 20}}) {
    SCOPED_TRACE(c.pitch);
    auto& s = Source("s", {.clip = "beep", .pitch = c.pitch});
    s.Play();
    Run(c.ticks - 1);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), (c.ticks - 1) * c.pitch / 60.0, 1e-9);
    Run(1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0);
  }
}

// A sound started inside a tick ends when the tick 0.5 s later begins, whatever phase started it.
TEST_F(AudioTest, ASoundStartedDuringATickEndsWithAWaitOfItsLength) {
  struct Starter : Component {
    int ticks = 0;
    void Tick() override {
      if (++ticks == 1) Get<AudioSource>()->Play();
    }
  };
  Object& o = engine->activeScene().Create("starter");
  auto& s = o.Add<AudioSource>(AudioSource::Settings{.clip = "beep"});
  auto& starter = o.Add<Starter>();
  Run(30);
  EXPECT_EQ(starter.ticks, 30);
  EXPECT_TRUE(s.isPlaying());
  Run(1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, ALoopPlaysOnUntilItIsUnloopedOrStopped) {
  auto& music = Source("music", {.clip = "beep", .loop = true});
  music.Play();
  Run(45);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_NEAR(music.time(), 0.25, 1e-9);
  music.SetLoop(false);  // ends at the end of this pass
  Run(14);
  EXPECT_TRUE(music.isPlaying());
  Run(1);
  EXPECT_FALSE(music.isPlaying());

  music.SetLoop(true);
  music.Play();
  Run(200);
  EXPECT_TRUE(music.isPlaying());
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_EQ(audio->TakePlayedSounds(), (Names{"beep", "beep"}));  // one per start, not per pass
}

TEST_F(AudioTest, TheListenerPauseHoldsAllButTheSourcesThatIgnoreIt) {
  auto& plain = Source("plain");
  auto& menu = Source("menu", {.clip = "beep", .ignoreListenerPause = true});
  auto& held = Source("held");
  plain.Play();
  menu.Play();
  held.Play();
  AudioSource::PlayClipAtPoint(audio->Clip("chirp"), {3, 0, 0});
  Run(6);
  held.Pause();
  AudioListener::SetPaused(true);
  Run(12);
  EXPECT_TRUE(AudioListener::paused());
  EXPECT_TRUE(plain.isPlaying());  // held where it was, not stopped
  EXPECT_NEAR(plain.time(), 0.1, 1e-9);
  EXPECT_NEAR(menu.time(), 0.3, 1e-9);
  EXPECT_FALSE(held.isPlaying());
  EXPECT_NEAR(held.time(), 0.1, 1e-9);
  EXPECT_EQ(audio->CountPlaying("chirp"), 1);  // 0.25 s would be over by now

  AudioListener::SetPaused(false);
  Run(23);
  EXPECT_TRUE(plain.isPlaying());
  EXPECT_EQ(audio->CountPlaying("chirp"), 0);
  Run(1);
  EXPECT_FALSE(plain.isPlaying());
  EXPECT_NEAR(held.time(), 0.1, 1e-9);  // its own pause outlasts the listener's
  held.UnPause();
  EXPECT_TRUE(held.isPlaying());
  Run(24);
  EXPECT_FALSE(held.isPlaying());
}

TEST_F(AudioTest, PausingTheGameHoldsEverySoundAndResumingGoesOn) {
  auto& menu = Source("menu", {.clip = "beep", .ignoreListenerPause = true});
  menu.Play();
  AudioSource::PlayClipAtPoint(audio->Clip("chirp"), {0, 0, 0});
  Run(6);
  engine->SetPaused(true);
  Run(60);
  EXPECT_TRUE(menu.isPlaying());
  EXPECT_NEAR(menu.time(), 0.1, 1e-9);
  EXPECT_EQ(audio->CountPlaying("chirp"), 1);
  engine->SetPaused(false);
  Run(9);
  EXPECT_EQ(audio->CountPlaying("chirp"), 0);
  Run(14);
  EXPECT_TRUE(menu.isPlaying());
  Run(1);
  EXPECT_FALSE(menu.isPlaying());
}

TEST_F(AudioTest, OverlappingOneShotsEachEndOnTime) {
  auto& s = Source("s");
  s.Play();
  s.PlayOneShot("chirp");
  Run(5);
  s.PlayOneShot("chirp", 0.5f);
  s.PlayOneShot(audio->Clip("beep"));
  Run(5);
  EXPECT_NEAR(s.time(), 10 / 60.0, 1e-9);  // one-shots leave the clip alone
  EXPECT_EQ(audio->CountPlaying("chirp"), 2);
  EXPECT_EQ(audio->CountPlaying("beep"), 2);
  Run(5);
  EXPECT_EQ(audio->CountPlaying("chirp"), 1);
  Run(5);
  EXPECT_EQ(audio->CountPlaying("chirp"), 0);
  Run(10);
  EXPECT_EQ(audio->CountPlaying("beep"), 1);
  EXPECT_TRUE(s.isPlaying());
  Run(5);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, StoppingByClipNameStopsOnlyThatClip) {
  auto& a = Source("a");
  auto& b = Source("b");
  a.Play();
  a.PlayOneShot("chirp");
  a.PlayOneShot("chirp");
  b.Play();
  b.PlayOneShot("chirp");
  a.Stop("chirp");
  EXPECT_EQ(audio->CountPlaying("chirp"), 1);
  EXPECT_TRUE(a.isPlaying());
  audio->StopClip("beep");
  EXPECT_FALSE(a.isPlaying());
  EXPECT_EQ(audio->CountPlaying("beep"), 0);
  EXPECT_TRUE(b.isPlaying());  // still its chirp
  audio->StopClip("chirp");
  EXPECT_FALSE(b.isPlaying());
}

TEST_F(AudioTest, DeactivatingTheObjectStopsItsSoundsAndActivatingPlaysAgain) {
  Object& room = engine->activeScene().Create("room");
  Object& radio = room.CreateChild("radio");
  auto& s = radio.Add<AudioSource>(AudioSource::Settings{.clip = "beep", .playOnActivate = true});
  EXPECT_TRUE(s.isPlaying());
  s.PlayOneShot("chirp");
  Run(6);

  room.SetActive(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(audio->CountPlaying("beep") + audio->CountPlaying("chirp"), 0);
  s.Play();  // an inactive source stays silent
  EXPECT_FALSE(s.isPlaying());

  room.SetActive(true);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0);
  s.SetEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(audio->TakePlayedSounds(), (Names{"beep", "chirp", "beep"}));
}

TEST_F(AudioTest, TheTimeLeftFollowsLivePitchAndSetTime) {
  auto& s = Source("s");
  s.Play();
  Run(15);
  s.SetPitch(0.5f);  // 0.25 s left at half speed: 30 ticks
  s.SetVolume(0.2f);
  s.SetMute(true);   // silent, but the clock runs on
  Run(29);
  EXPECT_TRUE(s.isPlaying());
  Run(1);
  EXPECT_FALSE(s.isPlaying());

  s.SetPitch(0.0f);
  s.Play();
  Run(100);
  EXPECT_EQ(s.time(), 0.0);  // pitch 0 holds it
  s.SetPitch(1.0f);
  s.SetTime(0.45);
  Run(2);
  EXPECT_TRUE(s.isPlaying());
  Run(1);
  EXPECT_FALSE(s.isPlaying());

  s.SetTime(0.25);  // while stopped: where the next play starts
  s.Play();
  EXPECT_NEAR(s.time(), 0.25, 1e-9);
  Run(15);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, EveryStartIsRecordedOnceInOrder) {
  auto& s = Source("s");
  s.Play();
  s.PlayOneShot("chirp");
  AudioSource::PlayClipAtPoint(audio->Clip("beep"), {1, 2, 0}, 0.5f);
  s.Pause();
  s.UnPause();
  EXPECT_EQ(audio->TakePlayedSounds(), (Names{"beep", "chirp", "beep"}));
  EXPECT_TRUE(audio->TakePlayedSounds().empty());
  Run(10);
  s.PlayOneShot("chirp");
  EXPECT_EQ(audio->TakePlayedSounds(), (Names{"chirp"}));
}

// OpenAL Soft reads its drivers and configuration once per process, so a test that picks them runs
// in a child process of its own. The body's failures print there; the child's exit says how it went.
constexpr int kSkipped = 77;

int InChildProcess(const std::function<void(bool& skipped)>& body) {
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    bool skipped = false;
    body(skipped);
    std::fflush(nullptr);
    _exit(::testing::Test::HasFailure() ? 1 : skipped ? kSkipped : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Plays beep for `ticks` ticks in a fresh engine and says whether it still plays by the clock.
struct SilentRun {
  bool deviceOpen = true;
  std::vector<std::string> infoLines;
  std::vector<std::string> errors;
  bool playingAfter29 = false;
  bool playingAfter30 = true;
};

SilentRun RunBeep(bool deviceWanted) {
  SilentRun out;
  int sink = log::AddSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Info && line.find("Sound") != std::string_view::npos) out.infoLines.emplace_back(line);
  });
  {
    Engine e(ManualSettings());
    auto& audio = e.AddSystem<AudioSystem>(AudioSystem::Settings{.assetsDir = Clips().string(), .device = deviceWanted});
    e.RegisterScene("Room", [](Scene&) {});
    e.Start("Room");
    auto& s = e.activeScene().Create("s").Add<AudioSource>(AudioSource::Settings{.clip = "beep"});
    s.Play();
    e.RunTicks(29);
    out.playingAfter29 = s.isPlaying();
    e.RunTicks(1);
    out.playingAfter30 = s.isPlaying();
    out.deviceOpen = audio.deviceOpen();
  }
  log::RemoveSink(sink);
  out.errors = log::TakeErrors();
  return out;
}

void ExpectSilentButPlaying(const SilentRun& run) {
  EXPECT_FALSE(run.deviceOpen);
  ASSERT_EQ(run.infoLines.size(), 1u);
  EXPECT_THAT(run.infoLines[0], HasSubstr("Sound is off"));
  EXPECT_TRUE(run.errors.empty()) << run.errors.front();
  EXPECT_TRUE(run.playingAfter29);
  EXPECT_FALSE(run.playingAfter30);
}

TEST(AudioDeviceTest, WithoutASoundDeviceTheGameRunsSilentlyWithoutAnError) {
  if (Clips().empty()) GTEST_SKIP() << "sox is missing";
  log::SetConsoleLevel(LogLevel::Error);
  log::TakeErrors();
  {
    SCOPED_TRACE("switched off");
    ExpectSilentButPlaying(RunBeep(false));
  }
  struct Case {
    const char* sdl;
    const char* openal;
  };
  for (Case c : {Case{"dummy", nullptr}, Case{nullptr, "null"}}) {
    SCOPED_TRACE(c.sdl ? "SDL_AUDIODRIVER=dummy" : "ALSOFT_DRIVERS=null");
    ScopedEnv sdl("SDL_AUDIODRIVER", c.sdl ? std::optional<std::string>(c.sdl) : std::nullopt);
    ScopedEnv al("ALSOFT_DRIVERS", c.openal ? std::optional<std::string>(c.openal) : std::nullopt);
    ExpectSilentButPlaying(RunBeep(true));
  }
  // A device that will not open: no back end by that name exists.
  int code = InChildProcess([](bool&) {
    ScopedEnv sdl("SDL_AUDIODRIVER", std::nullopt);
    ScopedEnv al("ALSOFT_DRIVERS", "no-such-back-end");
    ExpectSilentButPlaying(RunBeep(true));
  });
  EXPECT_EQ(code, 0);
}

struct Wav {
  int channels = 0;
  int bits = 0;
  int rate = 0;
  std::vector<int16_t> samples;
};

std::optional<Wav> ReadWav(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> b((std::istreambuf_iterator<char>(in)), {});
  auto u16 = [&](size_t at) { return static_cast<int>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8); };
  auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at)) | static_cast<uint32_t>(u16(at + 2)) << 16; };
  if (b.size() < 12 || std::string(b.data(), 4) != "RIFF" || std::string(b.data() + 8, 4) != "WAVE") return std::nullopt;
  Wav w;
  for (size_t at = 12; at + 8 <= b.size();) {
    std::string id(b.data() + at, 4);
    size_t size = std::min<size_t>(u32(at + 4), b.size() - at - 8);
    if (id == "fmt " && size >= 16) {
      w.channels = u16(at + 10);
      w.rate = static_cast<int>(u32(at + 12));
      w.bits = u16(at + 22);
    } else if (id == "data") {
      w.samples.resize(size / 2);
      std::memcpy(w.samples.data(), b.data() + at + 8, w.samples.size() * 2);
    }
    at += 8 + size + (size & 1);
  }
  if (w.bits != 16 || w.channels < 1) return std::nullopt;
  return w;
}

/// How far the wave writer has got: frames in its file so far, read from the header's layout and the
/// file's size (the header's own lengths are only written when the device closes).
class WaveProgress {
 public:
  explicit WaveProgress(fs::path file) : file(std::move(file)) {}

  std::optional<size_t> Frames() {
    if (!frameBytes && !ReadLayout()) return std::nullopt;
    std::error_code ec;
    size_t size = fs::file_size(file, ec);
    if (ec || size < dataStart) return std::nullopt;
    return (size - dataStart) / frameBytes;
  }
  int rate() const { return sampleRate; }

  /// Waits until the file holds `frames` frames, or until `deadline`.
  bool AwaitFrames(size_t frames, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
      if (auto f = Frames(); f && *f >= frames) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

 private:
  bool ReadLayout() {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> b(256);
    in.read(b.data(), static_cast<std::streamsize>(b.size()));
    b.resize(static_cast<size_t>(in.gcount()));
    auto u16 = [&](size_t at) { return static_cast<int>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8); };
    auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at)) | static_cast<uint32_t>(u16(at + 2)) << 16; };
    if (b.size() < 12 || std::string(b.data(), 4) != "RIFF") return false;
    int blockAlign = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
      std::string id(b.data() + at, 4);
      if (id == "data") {
        if (blockAlign <= 0 || sampleRate <= 0) return false;
        dataStart = at + 8;
        frameBytes = static_cast<size_t>(blockAlign);
        return true;
      }
      size_t size = u32(at + 4);
      if (id == "fmt " && size >= 16 && at + 24 <= b.size()) {
        sampleRate = static_cast<int>(u32(at + 12));
        blockAlign = u16(at + 20);
      }
      at += 8 + size + (size & 1);
    }
    return false;
  }

  fs::path file;
  size_t dataStart = 0;
  size_t frameBytes = 0;
  int sampleRate = 0;
};

// What the device wrote while a beep played for `ticks` ticks (OpenAL Soft's wave writer, in a
// child process): the seconds in which the sine is heard and its peak. Clips longer than
// `streamLongerThan` seconds are read from their file as they play.
struct DeviceRun {
  int code = 0;
  double heardSeconds = 0.0;
  int peak = 0;
};

DeviceRun PlayOnTheDevice(const char* name, bool loop, int ticks, double streamLongerThan) {
  const fs::path out = Clips() / (std::string(name) + ".wav");
  const fs::path conf = Clips() / (std::string(name) + ".conf");
  std::ofstream(conf) << "[general]\nsample-type=int16\nchannels=stereo\n[wave]\nfile=" << out.string() << "\n";
  DeviceRun run;
  run.code = InChildProcess([&](bool& skipped) {
    ScopedEnv sdl("SDL_AUDIODRIVER", std::nullopt);
    ScopedEnv drivers("ALSOFT_DRIVERS", "wave");
    ScopedEnv config("ALSOFT_CONF", conf.string());
    log::SetConsoleLevel(LogLevel::Error);
    {
      Engine e(ManualSettings());
      auto& audio = e.AddSystem<AudioSystem>(
          AudioSystem::Settings{.assetsDir = Clips().string(), .streamLongerThan = streamLongerThan});
      if (!audio.deviceOpen()) {
        skipped = true;
        return;
      }
      e.RegisterScene("Room", [](Scene&) {});
      e.Start("Room");
      // The beep is half a second: longer than the bar, it is played from its file, not held.
      ClipRef beep = audio.Clip("beep");
      ASSERT_TRUE(beep);
      EXPECT_EQ(beep->streamFile().empty(), beep->length() <= streamLongerThan);
      auto& s = e.activeScene().Create("s").Add<AudioSource>(AudioSource::Settings{.clip = "beep", .loop = loop});
      s.Play();
      // The wave writer renders in real time: each tick waits until the file holds that tick's
      // worth of sound, so the clock and the device keep step however busy the machine is.
      WaveProgress progress(out);
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      ASSERT_TRUE(progress.AwaitFrames(0, deadline)) << "the wave writer starts its file";
      const size_t start = *progress.Frames();
      for (int i = 0; i < ticks; ++i) {
        e.Tick();
        if (i == 29 && !loop) {
          EXPECT_FALSE(s.isPlaying());  // the clock, not the device, ends it
        }
        const auto due = start + static_cast<size_t>(std::llround((i + 1) * kTickSeconds * progress.rate()));
        ASSERT_TRUE(progress.AwaitFrames(due, deadline)) << "the device writes tick " << i << "'s sound in time";
      }
    }
    EXPECT_TRUE(log::TakeErrors().empty());
  });
  if (run.code != 0) return run;
  auto wav = ReadWav(out);
  if (!wav || wav->rate <= 0) {
    run.code = -2;
    return run;
  }
  // Frames where the sine is heard, and far from full-scale silence.
  size_t heard = 0;
  for (size_t f = 0; f + wav->channels <= wav->samples.size(); f += wav->channels) {
    int loudest = 0;
    for (int c = 0; c < wav->channels; ++c) loudest = std::max(loudest, std::abs(static_cast<int>(wav->samples[f + c])));
    run.peak = std::max(run.peak, loudest);
    if (loudest > 1000) ++heard;
  }
  run.heardSeconds = static_cast<double>(heard) / wav->rate;
  return run;
}

TEST(AudioDeviceTest, APlayedClipReachesTheDeviceOutput) {
  if (Clips().empty()) GTEST_SKIP() << "sox is missing";
  DeviceRun run = PlayOnTheDevice("device", false, 45, 10.0);
  if (run.code == kSkipped) GTEST_SKIP() << "OpenAL Soft's wave writer did not open here";
  ASSERT_EQ(run.code, 0);
  EXPECT_GT(run.peak, 4000);
  EXPECT_GT(run.heardSeconds, 0.3);
  EXPECT_LT(run.heardSeconds, 0.6);
}

// A long clip (here any clip over 0.1 s) is read from its file a quarter second at a time: once,
// it is heard whole and then ends; looped, it goes on past its end with no gap, from its start.
TEST(AudioDeviceTest, ALongClipPlaysFromItsFileWholeAndLoopsWithoutAGap) {
  if (Clips().empty()) GTEST_SKIP() << "sox is missing";
  struct Case {
    const char* name;
    bool loop;
    int ticks;
    double least, most;
  };
  for (Case c : {Case{"streamed_once", false, 60, 0.4, 0.6}, Case{"streamed_loop", true, 105, 1.5, 1.8}}) {
    SCOPED_TRACE(c.name);
    DeviceRun run = PlayOnTheDevice(c.name, c.loop, c.ticks, 0.1);
    if (run.code == kSkipped) GTEST_SKIP() << "OpenAL Soft's wave writer did not open here";
    ASSERT_EQ(run.code, 0);
    EXPECT_GT(run.peak, 4000);
    EXPECT_GT(run.heardSeconds, c.least);
    EXPECT_LT(run.heardSeconds, c.most);
  }
}

}  // namespace
}  // namespace engine
