#pragma once
// The claw game of the art school, for Grizzet, Scowlox and Lunabel: three page objects lie under
// the glass, one of them the page the friend is meant to colour, and the claw swings above them.
// The child drops it with the button; the object it grabs is the page. Touching the teacher or
// going past every object is a miss: Grizzet has one try, the others three hearts.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/names.h"
#include "minigames/coloring/records/coloring_pages_data.h"

namespace engine {
class Collider;
}

namespace coloring {
class ColoringPagesHandler;
}

namespace minigames {
class HeartsSystem;
}

namespace artschool {

class AutomatedCatcher;

class CatcherGameplay : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> downButton{};
    engine::Ref<AutomatedCatcher> catcher{};
    engine::Ref<engine::Object> grizzetObjects{};
    engine::Ref<engine::Object> scowloxObjects{};
    engine::Ref<engine::Object> lunabelObjects{};
    int lives = 3;
    engine::Ref<minigames::HeartsSystem> heartsSystem{};
    /// Tells finished pages apart.
    engine::Ref<coloring::ColoringPagesHandler> coloringPagesHandler{};
    /// How far the claw is pulled up after a miss or a grab, and out for good, as shares of its top.
    float pullUpShare = 0.8f;
    float pullOutShare = 2.0f;
    /// The game's pieces on the overlay (the hearts and the bar), shown while the game is.
    engine::Ref<engine::Object> hud{};
  };

  CatcherGameplay() = default;
  explicit CatcherGameplay(Settings s) : settings(std::move(s)) {}

  /// The page can be opened now: an object was grabbed, or Grizzet's one try is over.
  engine::Event<> OnCatch;
  /// The last heart is gone.
  engine::Event<> OnLose;

  /// Lays out the friend's objects and brings the claw in.
  void InitCatcherGameplay(foundation::CharactersName character, const std::vector<coloring::ColoringPage>& pages,
                           const coloring::ColoringPage& currentPage);
  /// The three (or more) pages to lay out: the current one first, then unfinished ones.
  std::vector<coloring::ColoringPage> DealPages(const std::vector<coloring::ColoringPage>& pages,
                                                const coloring::ColoringPage& currentPage) const;
  void InitObjects(const std::vector<coloring::ColoringPage>& pages, const coloring::ColoringPage& currentPage);
  void OnObjBeenCought(engine::Object* obj);
  void OnFailToCatch();
  void DecreaseLives(int decreaseAmount);
  void DisableObjs(bool execludeFirst);
  void TweenMainObj();
  void TeacherCoughtMe(engine::Collider& teacher);

  /// The page can be opened now: an object was grabbed, or Grizzet missed.
  bool objectBeenCought() const { return caught; }
  engine::Object* downButton() const { return settings.downButton.get(); }
  AutomatedCatcher& catcher() const { return *settings.catcher; }
  int lives() const { return livesLeft; }
  foundation::CharactersName currentCharacter() const { return character; }
  engine::Object* activeCharacterObjs() const { return activeObjects.get(); }
  /// The object of the current page before a grab, the grabbed one after.
  engine::Object* mainObj() const { return mainObject.get(); }

 private:
  void OnSceneStart() override;
  void OnActivated() override;
  void OnDeactivated() override;

  Settings settings;
  int livesLeft = 3;
  bool caught = false;
  foundation::CharactersName character = foundation::CharactersName::None;
  engine::Ref<engine::Object> activeObjects{};
  engine::Ref<engine::Object> mainObject{};
  /// The drop that last cost a miss: one drop costs at most one.
  int missedDrop = -1;
};

/// Where the machine's own pieces go; the machine itself stands over the half table.
struct ClawLayout {
  /// The button's foot, a local point of the room (world units).
  glm::vec2 buttonAt{3.3f, -4.3f};
  /// The hearts' and the bar's top left corners on the overlay, from its top left (reference pixels):
  /// beside the home button, clear of the banner and the coin counter at the top.
  glm::vec2 heartsAt{180.0f, -30.0f};
  glm::vec2 barAt{190.0f, -140.0f};
};

/// The claw machine on the right of the classroom, in `room` (local x from the middle, y up from
/// the floor's bottom edge at -5.4): the rail, the claw, the three friends' objects under the glass,
/// the dead line, the button "Claw Button" and, on the overlay `ui`, the hearts and the bar. Its
/// root "Claw Game" starts inactive.
CatcherGameplay& AddClawMachine(engine::Object& room, engine::Object& ui, coloring::ColoringPagesHandler& records,
                                const ClawLayout& layout = {});

}  // namespace artschool
