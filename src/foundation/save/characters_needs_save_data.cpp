/*
 * Holds how full each friend's needs are and decides what the friend asks for and where it plays.
 * Both choices walk a saved queue from the front, take the first entry that fits and move it to
 * the end, so the choices rotate. A chosen need stays in force while it is still requested, until
 * SetCharacterFree puts it back to `Joy`. Several calls that look like plain reads also stamp the
 * record's time.
 */
#include "foundation/save/characters_needs_save_data.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/log.h"
#include "foundation/random_extensions.h"

namespace foundation {
namespace {

// `Joy` has a stored value like the others, but a new record leaves it out of the needs queue,
// where it stands for asking nothing.
constexpr CharacterNeedType kAllNeeds[] = {
    CharacterNeedType::Satiation, CharacterNeedType::Energy, CharacterNeedType::Bathroom,
    CharacterNeedType::Shower, CharacterNeedType::Joy,
};

EnumMap<CharacterNeedType, float> FullNeeds() {
  EnumMap<CharacterNeedType, float> table;
  for (CharacterNeedType need : kAllNeeds) table.Set(need, 1.0f);
  return table;
}

// The characters pass through unsigned char because tolower is undefined for negative values.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// With `it` at B, the queue A B C D becomes A C D B; the others keep their order. `it` must point
// at an element, not at the end, and afterwards it refers to the one that followed.
template <class T>
void MoveToEnd(std::vector<T>& queue, typename std::vector<T>::iterator it) {
  std::rotate(it, it + 1, queue.end());
}

}  // namespace

// Each friend takes 3 draws for its four needs and 11 for its twelve words from the shared
// generator, so creating a record moves on the seeded sequence that later choices use.
CharactersNeedsSaveData::CharactersNeedsSaveData() : lastOnlineTime(engine::Time::Now()) {
  for (CharactersName name : kNeedyFriends) {
    CharacterNeedsData entry;
    entry.needsPrioritizationQueue = {CharacterNeedType::Satiation, CharacterNeedType::Energy,
                                      CharacterNeedType::Bathroom, CharacterNeedType::Shower};
    RandomExtensions::Shuffle(entry.needsPrioritizationQueue);
    // The word list is constant, so this picks the overload that shuffles a copy.
    entry.interactionsPrioritizationQueue = RandomExtensions::Shuffle(kInteractionWords);
    entry.data = FullNeeds();
    charactersData.Set(name, std::move(entry));
  }
}

CharacterNeedsData* CharactersNeedsSaveData::GetCharacterNeedData(CharactersName name) {
  if (CharacterNeedsData* entry = charactersData.Find(name)) return entry;
  engine::log::Error("No Character Need Data for character \"{}At All!", Name(name));
  return nullptr;
}

float CharactersNeedsSaveData::GetCharacterNeedValue(CharactersName name, CharacterNeedType need) {
  CharacterNeedsData* entry = GetCharacterNeedData(name);
  const float* value = entry ? entry->data.Find(need) : nullptr;
  return value ? *value : 0.0f;
}

void CharactersNeedsSaveData::SetCharacterNeedValue(CharactersName name, CharacterNeedType need, float value) {
  CharacterNeedsData* entry = GetCharacterNeedData(name);
  float* stored = entry ? entry->data.Find(need) : nullptr;
  // Not a number is no amount at all: the need stays as it was.
  if (stored && !std::isnan(value)) *stored = std::clamp(value, 0.0f, 1.0f);
}

float CharactersNeedsSaveData::ChangeCharacterNeedValue(CharactersName name, CharacterNeedType need, float delta) {
  // The stamp comes before the lookup, so the time moves even when the friend or the need is not
  // found.
  Stamp();
  CharacterNeedsData* entry = GetCharacterNeedData(name);
  float* stored = entry ? entry->data.Find(need) : nullptr;
  if (!stored) return 0.0f;
  // A value of 0.9 with a delta of 0.3 is stored as 1. A delta that is not a number would pass
  // through clamp and spoil the stored value, so it is ignored.
  if (!std::isnan(delta)) *stored = std::clamp(*stored + delta, 0.0f, 1.0f);
  return *stored;
}

EnumMap<CharacterNeedType, float> CharactersNeedsSaveData::GetAllCharacterNeedValues(CharactersName name) {
  CharacterNeedsData* entry = GetCharacterNeedData(name);
  return entry ? entry->data : FullNeeds();
}

CharacterNeedType CharactersNeedsSaveData::GetCurrentRequiredNeed(CharactersName name,
                                                                  const std::vector<CharacterNeedType>& requested) {
  Stamp();
  CharacterNeedsData* entry = GetCharacterNeedData(name);
  if (!entry) return CharacterNeedType::Joy;
  auto isRequested = [&](CharacterNeedType need) { return std::ranges::find(requested, need) != requested.end(); };
  // A need that is still requested is kept without touching the queue; otherwise repeated calls
  // would rotate it and change the friend's mind each time.
  if (entry->currentNeededType != CharacterNeedType::Joy && isRequested(entry->currentNeededType))
    return entry->currentNeededType;

  auto& queue = entry->needsPrioritizationQueue;
  auto it = std::ranges::find_if(queue, isRequested);
  if (it == queue.end()) return entry->currentNeededType = CharacterNeedType::Joy;
  // The need is copied out before the move, since `it` refers to another element afterwards. From
  // Satiation, Energy, Bathroom, Shower with Shower and Energy requested, Energy is chosen and the
  // queue becomes Satiation, Bathroom, Shower, Energy.
  CharacterNeedType chosen = *it;
  MoveToEnd(queue, it);
  return entry->currentNeededType = chosen;
}

std::vector<std::string> CharactersNeedsSaveData::GetCurrentPritorizedInteractions(
    CharactersName name, const std::vector<std::string>& required) {
  if (CharacterNeedsData* entry = GetCharacterNeedData(name)) {
    auto& queue = entry->interactionsPrioritizationQueue;
    for (auto word = queue.begin(); word != queue.end(); ++word) {
      // A word matches anywhere inside an id, whatever the case: "Pizza" fits an id such as
      // "bigpizzaoven".
      std::string lowerWord = Lower(*word);
      std::vector<std::string> matches;
      for (const std::string& id : required)
        if (Lower(id).find(lowerWord) != std::string::npos) matches.push_back(id);
      // Words that match nothing keep their place and so their priority for the next call.
      if (matches.empty()) continue;
      // Moving the word shifts the queue under the loop's iterator, so the function returns right
      // after it.
      MoveToEnd(queue, word);
      return matches;
    }
  }
  // Reached for a friend without an entry too. The result has one element even when `required` is
  // empty; that element is then an empty string.
  return {RandomExtensions::Random(required)};
}

void CharactersNeedsSaveData::SetCharacterFree(CharactersName name) {
  if (CharacterNeedsData* entry = GetCharacterNeedData(name)) entry->currentNeededType = CharacterNeedType::Joy;
}

CharacterNeedType CharactersNeedsSaveData::GetCharacterCurrentNeed(CharactersName name) {
  Stamp();
  CharacterNeedsData* entry = GetCharacterNeedData(name);
  return entry ? entry->currentNeededType : CharacterNeedType::Joy;
}

}  // namespace foundation
