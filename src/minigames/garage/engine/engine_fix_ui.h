#pragma once
// The side list of the engine station: one button for each missing part, and a hint that shows
// how to pull the first one onto the engine.
#include <functional>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "minigames/garage/engine/engine_detail.h"
#include "minigames/garage/fix_ui_base.h"

namespace minigames {
class Helper;
}

namespace garage {

class EngineFixUI : public FixUIBase {
 public:
  /// Hands the station the pulled button's picture and its part; true when it took it.
  using DetailAction = std::function<bool(engine::Image& picture, EngineDetailType type)>;

  struct Parts {
    engine::Ref<minigames::Helper> pointerHelper{};
  };

  static constexpr float kHintDelay = 5.0f;

  EngineFixUI(Settings s, Parts parts) : FixUIBase(std::move(s)), parts(std::move(parts)) {}

  void EnableDetail(EngineDetailType type);
  void InitButtons(DetailAction onClickAction);
  void Init(DetailAction onClickAction);
  void ShowHint(engine::Object* place);

 private:
  using FixUIBase::Init;
  using FixUIBase::InitButtons;
  void OnDestroyed() override;

  Parts parts;
  engine::RoutineHandle tween{};
};

}  // namespace garage
