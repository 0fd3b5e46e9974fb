#pragma once
// The small pieces of the memory game's room: a label whose colour cycles, the music object that
// would carry a tune across scenes, buttons that load a scene, the pair lists, a sound player,
// keeping the keyboard selection, and the sound switch that remembers its state.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/color.h"

namespace engine {
class AudioSource;
}

namespace QuoppleGame {

/// The object tagged `tag`, if any, in the scene open now.
engine::Object* Tagged(const std::string& tag);

class QPLAnimateColors : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Color> colorList{};
    float changeTime = 1.0f;
    float changeSpeed = 1.0f;
    bool isLooping = true;
    bool randomColor = false;
  };

  explicit QPLAnimateColors(Settings s) : settings(std::move(s)) {}

  void SetColor();
  void Pause(bool pauseState) { isPaused = pauseState; }
  int colorIndex() const { return index; }

 private:
  void OnSceneStart() override;
  void Tick() override;
  engine::Color Current() const;
  void Paint(engine::Color c);

  Settings settings;
  int index = 0;
  float changeTimeCount = 0.0f;
  bool isPaused = false;
};

/// One music object for the whole run: a second one, made by a later scene, goes at once.
class QPLGlobalMusic : public engine::Component {
 public:
  std::string musicTag = "Music";
  float instanceTime = 0.0f;

 private:
  void OnCreated() override;
  void OnSceneStart() override;
};

class QPLLoadLevel : public engine::Component {
 public:
  struct Settings {
    float loadDelay = 1.0f;
    std::string urlName{};
    std::string levelName{};
    std::string soundLoad{};
    std::string soundSourceTag = "Sound";
  };

  explicit QPLLoadLevel(Settings s) : settings(std::move(s)) {}

  void LoadURL();
  void LoadLevel();
  void RestartLevel();
  void ExecuteLoadURL();
  void ExecuteLoadLevel();
  void ExecuteRestartLevel();
  /// Tells the game controller's object to start; nothing of this game answers it.
  void StartGame();

 private:
  void OnSceneStart() override;
  void Leave(void (QPLLoadLevel::*step)());

  Settings settings;
  engine::Ref<engine::Object> soundSource{};
  engine::Ref<engine::Object> gameController{};
};

class QPLGameController;

class QPLPairsImage : public engine::Component {
 public:
  explicit QPLPairsImage(std::vector<std::string> pictures) : pairsImage(std::move(pictures)) {}
  std::vector<std::string> pairsImage;

 private:
  void OnCreated() override;
};

class QPLPairsText : public engine::Component {
 public:
  explicit QPLPairsText(std::vector<std::string> texts) : pairsText(std::move(texts)) {}
  std::vector<std::string> pairsText;

 private:
  void OnCreated() override;
};

class QPLPlaySound : public engine::Component {
 public:
  struct Settings {
    std::string sound{};
    std::string soundSourceTag = "Sound";
    bool playOnStart = true;
  };

  explicit QPLPlaySound(Settings s) : settings(std::move(s)) {}

  void PlaySound(const std::string& clip);
  void PlaySoundCurrent() { PlaySound(settings.sound); }

 private:
  void OnSceneStart() override;

  Settings settings;
};

class QPLSelectButton : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> selectedButton{};
    bool forceSelect = false;
  };

  explicit QPLSelectButton(Settings s) : settings(std::move(s)) {}
  void RevertSelection();

 private:
  void OnActivated() override;
  void Tick() override;

  Settings settings;
  engine::Ref<engine::Object> previousButton{};
};

/// The sound switch: the volume of the tagged sound object, on or off, kept in the preferences.
class QPLToggleSound : public engine::Component {
 public:
  struct Settings {
    std::string soundObjectTag = "Sound";
    engine::Ref<engine::Object> soundObject{};
    std::string preferenceKey = "SoundVolume";
    float volumeOn = 1.0f;
    float volumeOff = 0.0f;
  };

  explicit QPLToggleSound(Settings s) : settings(std::move(s)) {}

  void SetSound();
  void ToggleSound();
  void StartSound();
  float currentState() const { return state; }

 private:
  void OnCreated() override;
  engine::AudioSource* Source();

  Settings settings;
  float state = 1.0f;
};

}  // namespace QuoppleGame
