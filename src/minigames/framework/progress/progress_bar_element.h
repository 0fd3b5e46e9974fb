#pragma once
// One cell of the stage bar: a stage picture on a coloured plate, ticked when the stage is done.
#include <map>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/color.h"

namespace engine {
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace minigames {

class ProgressBarElement : public engine::Component {
 public:
  enum class StageState : int { NOT_FINISHED = 0, IN_PROGRESS = 1, FINISHED = 2 };

  struct Settings {
    engine::Ref<engine::Image> checkMark{};
    std::string checkMarkSprite{};
    engine::Ref<engine::Image> stageIcon{};
    /// The plate behind the picture.
    engine::Ref<engine::Image> container{};
    engine::Ref<engine::Label> stageName{};
    /// A picture per state, for games that change the cell's look as it goes.
    std::map<StageState, std::string> backgrounds{};
  };

  ProgressBarElement() = default;
  explicit ProgressBarElement(Settings s) : settings(std::move(s)) {}

  void Init(const std::string& name, const std::string& stageIconSprite, StageState state,
            engine::Color stageIconColor, engine::Color stageIconBackgroundColor,
            engine::Color stageIconBackgroundOutlineColor, float stageIconBackgroundOutlineSize);
  void SetState(StageState newState);
  bool IsFinished() const { return state == StageState::FINISHED; }
  void SetCheckMark(bool finished);
  void SetStageSprite(const std::string& sprite);
  void SetBackgroundSprite(StageState forState);

  static void SetTop(engine::RectTransform& rect, float top);
  static void SetBottom(engine::RectTransform& rect, float bottom);

  StageState stageState() const { return state; }
  engine::Image* checkMark() const { return settings.checkMark.get(); }
  engine::Image* stageIcon() const { return settings.stageIcon.get(); }
  engine::Image* container() const { return settings.container.get(); }
  engine::Image* stageBackgroundIcon() const { return background.get(); }

 private:
  Settings settings;
  StageState state = StageState::NOT_FINISHED;
  engine::Ref<engine::Image> background;
};

const char* StageStateName(ProgressBarElement::StageState state);

}  // namespace minigames
