#pragma once
// The words of a cut-scene: types a sentence into its label letter by letter (or word by word),
// resting longer after commas and sentence ends, and speaks its voice clip where the speaker stands.
// The cut-scene's timeline calls it.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/label.h"

namespace foundation {

class CutsceneDialogueManager : public engine::Component {
 public:
  struct Settings {
    /// Take the sentence from the label's own text when the scene is made (and clear the label).
    bool useOriginaText = true;
    std::string sentenceText{};
    engine::Ref<engine::Label> textLabel{};
    /// The voice, a clip in the sound folder; empty: no voice.
    std::string clip{};
    float volume = 1.0f;
    /// Where the voice is heard; empty: where the label is.
    engine::Ref<engine::Object> source_of_sound{};
    bool typeWords = false;
    /// Seconds of rest after each word, an ordinary character, a sentence end, a comma.
    float typingWordsSpeed = 0.2f;
    float typingCharSpeed = 0.05f;
    float endOfSentenceSpeed = 0.7f;
    float commaSpeed = 0.4f;
    /// Whether reading the text also speaks the voice.
    bool alive = false;
  };

  explicit CutsceneDialogueManager(Settings settings) : settings(std::move(settings)) {}

  /// Speaks the voice (when alive) where it was last heard, and starts typing the sentence after
  /// whatever the label shows.
  void ReadText();
  /// The typing itself, not yet started.
  engine::Routine TypeDialogue();
  /// Speaks the voice where the speaker is now, and remembers that place.
  void PlayClip();

  const std::string& sentenceText() const { return settings.sentenceText; }
  glm::vec3 sound_pos() const { return soundPosition; }
  /// The rest taken after the character typed last.
  float curSpeed() const { return restNow; }

 private:
  void OnCreated() override;
  float RestAfter(const std::string& character) const;
  void Speak() const;

  Settings settings;
  glm::vec3 soundPosition{0.0f};
  float restNow = 0.0f;
};

}  // namespace foundation
