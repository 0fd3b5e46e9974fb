#pragma once
// Hands one catalogue prize to the child: the handler of its kind applies it, the player record is
// written, listeners hear of it (the town's counters fly the icon) and, when asked, "prize" plays.
// Coins and spins are counted by the caller; here they are only saved and announced.
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/prizes/prize_handlers.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/catalogues/prizes_info.h"
#include "foundation/names.h"

namespace foundation {
class SaveSystem;
class AudioService;
}  // namespace foundation

namespace economy {

class PrizeService : public engine::Component {
 public:
  static constexpr const char* kHandlersFile = "data/economy/prize_handlers.json";
  /// The table's name, as its refusals name it.
  static constexpr const char* kTableName = "productHandlers";

  /// The handler table from the designer file.
  PrizeService();
  /// A table of kind to handler name, as the designer file writes it.
  explicit PrizeService(const std::map<foundation::ProductType, std::string>& handlers);

  void Construct(foundation::SaveSystem& saveSystem, foundation::AudioService& audioService);

  /// `from`, `isCanvas`, `target` and `delay` are for the listeners only.
  void CollectPrize(const foundation::PrizeModel& prize, glm::vec3 from, bool isCanvas, engine::Object* target,
                    float delay, bool playSound);

  /// The friends a character prize's id lists, in order: numbers with single spaces between.
  static std::vector<foundation::CharactersName> GetCharactersNameFromPrizeId(std::string_view prizeId);

  engine::Event<const foundation::PrizeModel&, glm::vec3, bool, engine::Object*, float> OnPrizeRecieved;

  // Handlers hold nothing, so copies of the service may share them.
  std::map<foundation::ProductType, std::shared_ptr<IPrize>> productHandlers;

 private:
  engine::Ref<foundation::SaveSystem> saveSystem;
  engine::Ref<foundation::AudioService> audioService;
};

}  // namespace economy
