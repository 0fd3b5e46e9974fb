#pragma once
// The interactions that are running (a friend bouncing on the trampoline, cooking at the stove),
// kept so that they go on after the game is closed and opened again. Saved under "InteractionSaver".
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "foundation/names.h"

namespace foundation {

struct ActiveInteraction {
  CharactersName initiatorName = CharactersName::None;
  /// Where it runs: `ApartmentScene` in the apartment, `TownScene` on the street.
  BuildingName buildingName = BuildingName::TownScene;
  /// The interaction's own name, unique among them.
  std::string interactionName;
  engine::DateTime interactionStartTime;

  template <class V>
  void Fields(V& v) {
    v("initiatorName", initiatorName);
    v("buildingName", buildingName);
    v("interactionName", interactionName);
    v("interactionStartTime", interactionStartTime);
  }
  bool operator==(const ActiveInteraction&) const = default;
};

class InteractionData {
 public:
  /// The entry with that name, or none; valid until the list changes.
  ActiveInteraction* GetActiveInteraction(const std::string& interactionName);
  /// Copies of the friend's entries, in saved order.
  std::vector<ActiveInteraction> GetActiveInteractions(CharactersName initiator) const;
  void RemoveActiveInteraction(const std::string& interactionName);
  /// Starts the interaction now; an older entry of the same name goes.
  void AddActiveInteraction(CharactersName initiator, const std::string& interactionName, BuildingName place);

  template <class V>
  void Fields(V& v) {
    v("activeInteractions", activeInteractions);
  }

  std::vector<ActiveInteraction> activeInteractions;
};

}  // namespace foundation
