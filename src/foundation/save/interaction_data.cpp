/*
 * Keeps the running interactions in one list, looked up by interaction name or gathered by friend.
 * Adding goes through removal first, which keeps each name in the list once.
 */
#include "foundation/save/interaction_data.h"

#include <algorithm>

namespace foundation {

ActiveInteraction* InteractionData::GetActiveInteraction(const std::string& interactionName) {
  auto it = std::ranges::find(activeInteractions, interactionName, &ActiveInteraction::interactionName);
  return it == activeInteractions.end() ? nullptr : &*it;
}

std::vector<ActiveInteraction> InteractionData::GetActiveInteractions(CharactersName initiator) const {
  std::vector<ActiveInteraction> out;
  std::ranges::copy_if(activeInteractions, std::back_inserter(out),
                       [initiator](const ActiveInteraction& a) { return a.initiatorName == initiator; });
  return out;
}

// Erasing shifts the later entries, so pointers from GetActiveInteraction must not be kept across
// this call. An unknown name changes nothing.
void InteractionData::RemoveActiveInteraction(const std::string& interactionName) {
  auto it = std::ranges::find(activeInteractions, interactionName, &ActiveInteraction::interactionName);
  if (it != activeInteractions.end()) activeInteractions.erase(it);
}

void InteractionData::AddActiveInteraction(CharactersName initiator, const std::string& interactionName,
                                           BuildingName place) {
  // Starting an interaction again therefore renews its start time and moves it to the end of the
  // list.
  RemoveActiveInteraction(interactionName);
  activeInteractions.push_back(ActiveInteraction{initiator, place, interactionName, engine::Time::Now()});
}

}  // namespace foundation
