#pragma once
// Dabbit's engine seen from above: it rises into view, some of its parts are missing, and when all
// is mended it starts up with a shake.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Armature;
}

namespace garage {

class EngineDetail;

class Engine : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Armature> armature{};
    std::vector<engine::Ref<EngineDetail>> engineDetails{};
    std::string showAnimation{};
    std::string finishAnimation{};
  };

  Engine() = default;
  explicit Engine(Settings s) : settings(std::move(s)) {}

  /// Empties `detailCount` different places, drawn at random.
  void Init(int detailCount);
  /// Plays the rise into view, then calls back once it is over.
  void Show(std::function<void()> onComplete);
  /// The engine starts up.
  void Complete();
  void Hide() { object().SetActive(false); }

  const std::vector<engine::Ref<EngineDetail>>& ActiveDetails() const { return activeEngineDetails; }
  const std::vector<engine::Ref<EngineDetail>>& engineDetails() const { return settings.engineDetails; }

 private:
  Settings settings;
  std::vector<engine::Ref<EngineDetail>> activeEngineDetails;
};

}  // namespace garage
