/*
 * Types a sentence into a label as a coroutine, resting after each piece, and plays a voice clip
 * at a remembered position. ReadText starts the routine, and TypeDialogue appends to whatever the
 * label holds. PlayClip updates soundPosition, which Speak then uses, also when ReadText calls it.
 */
#include "foundation/dialogue/cutscene_dialogue_manager.h"

#include <cmath>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace foundation {
namespace {

/// The sentence cut into characters, each whole however many bytes it takes.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the UTF-8 length: 0xC3, which opens "é", shifted right by 5
    // is 6, so two bytes are taken. A stray continuation byte counts as one, so the loop always
    // advances.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    out.push_back(text.substr(i, length));
    i += length;
  }
  return out;
}

/// Cut at every single space; two spaces in a row leave an empty word between them.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t space = text.find(' '); space != std::string::npos; space = text.find(' ', start)) {
    out.push_back(text.substr(start, space - start));
    start = space + 1;
  }
  out.push_back(text.substr(start));
  return out;
}

/// A rest as the designer wrote it: 0.4 is 24 ticks, not the 25 that the float's last bit would give.
engine::Seconds Rest(float seconds) { return engine::Seconds{std::round(static_cast<double>(seconds) * 1e6) / 1e6}; }

}  // namespace

void CutsceneDialogueManager::OnCreated() {
  // Without a label text to take, the sentenceText from the settings stays in force.
  if (!settings.useOriginaText || !settings.textLabel || settings.textLabel->text().empty()) return;
  settings.sentenceText = settings.textLabel->text();
  settings.textLabel->SetText("");
}

void CutsceneDialogueManager::ReadText() {
  engine::log::Debug("Function_Called");
  if (settings.alive) Speak();
  StartRoutine(TypeDialogue());
}

engine::Routine CutsceneDialogueManager::TypeDialogue() {
  // A copy, so the sentence being typed stays the same across the rests even if the setting
  // changes.
  std::string sentence = settings.sentenceText;
  if (settings.typeWords) {
    for (const std::string& word : Words(sentence)) {
      settings.textLabel->SetText(settings.textLabel->text() + word + " ");
      co_await Rest(settings.typingWordsSpeed);
    }
    co_return;
  }
  for (const std::string& c : Characters(sentence)) {
    // Set before the rest begins, so curSpeed() already reports the rest in progress; word typing
    // leaves it unchanged.
    restNow = RestAfter(c);
    settings.textLabel->SetText(settings.textLabel->text() + c);
    co_await Rest(restNow);
  }
}

void CutsceneDialogueManager::PlayClip() {
  // Returning here keeps the remembered position as it was when there is no voice to play.
  if (settings.clip.empty()) return;
  engine::Object& speaker = settings.source_of_sound ? *settings.source_of_sound : settings.textLabel->object();
  soundPosition = speaker.transform().position();
  Speak();
}

float CutsceneDialogueManager::RestAfter(const std::string& c) const {
  if (c == "." || c == "!" || c == "?" || c == "\n") return settings.endOfSentenceSpeed;
  if (c == ",") return settings.commaSpeed;
  return settings.typingCharSpeed;
}

void CutsceneDialogueManager::Speak() const {
  if (settings.clip.empty()) return;
  auto* audio = engine::AudioSystem::Find();
  if (!audio) return;
  audio->PlayClipAtPoint(audio->Clip(settings.clip), soundPosition, settings.volume);
}

}  // namespace foundation
