#pragma once
// The art school's classroom. The playing friend sits at its easel among classmates while the
// teacher walks up and down; it is handed one colouring page, by a tap on the easel or the table,
// or for Grizzet, Scowlox and Lunabel with the claw while the teacher looks away. The screen goes
// black, the colouring scene opens on that page, and when the friend comes back with the page
// coloured far enough it carries the picture to the wall frame and is paid.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "minigames/artschool/coloured_enough.h"
#include "minigames/coloring/records/coloring_pages_data.h"
#include "minigames/framework/achievements/i_scorable.h"
#include "minigames/framework/characters_installer.h"
#include "minigames/framework/mini_game.h"

namespace engine {
class Collider;
class Label;
class RectTransform;
class ScrollView;
class Scene;
}  // namespace engine

namespace minigames {
class AchievementsController;
class CoinFrame;
class ExitPopup;
class Helper;
class ResultView;
}  // namespace minigames

namespace coloring {
class ColoringPagesHandler;
class ScrollImage;
}  // namespace coloring

namespace artschool {

class AfterColoringGameplay;
class ArtTeacher;
class Board;
class CatcherGameplay;
class ReplaceObjectGameplay;
class TableObject;

using coloring::ColoringPage;
using foundation::CharactersName;

/// Its score for the banner is the pictures hung on the wall in this visit.
class ArtSchool : public minigames::MiniGame, public minigames::IScorable {
 public:
  using ConstructBase = minigames::MiniGame;

  enum class GameMode : int { Normal = 0, ReplaceObject = 1, CatchObject = 2 };

  static constexpr int kCoinsForAPage = 60;
  /// The clip of the black screen; its end opens the colouring scene.
  static constexpr const char* kBlackScreenClip = "black_screen";
  /// Pictures on the easels are drawn this wide (world units, at a page scale of 1).
  static constexpr float kStockPictureWidth = 2.56f;

  struct Parts {
    /// Seat 0 is the playing friend's, the others the classmates'.
    std::vector<engine::Ref<engine::Object>> characterPositioners{};
    /// The easels: child 1 of each shows the page; each has a box collider; board 0 has the Board.
    std::vector<engine::Ref<engine::Object>> coloringBoards{};
    /// The overlay that goes black before the colouring scene; its clip raises the end.
    engine::Ref<engine::Object> blackScreen{};
    /// The page catalogue.
    std::vector<coloring::ArtSchool::CharacterData> charactersColoringData{};
    /// The page's picture on an easel, when the child has no thumbnail of it yet.
    float pageScale = 1.0f;
    float zoomDuration = 0.8f;
    engine::Ref<engine::Object> messagePopUp{};
    engine::Ref<engine::Label> popUpText{};
    engine::Ref<CatcherGameplay> catcherGameplay{};
    /// Content of the strip of coloured pages, when the scene has one.
    engine::Ref<engine::Object> coloredScrollContent{};
    engine::Ref<TableObject> tableObjectScript{};
    engine::Template coloredPagePref{};
    engine::Ref<ReplaceObjectGameplay> replaceObjectGameplay{};
    engine::Ref<AfterColoringGameplay> afterColoringGameplay{};
    engine::Ref<ArtTeacher> artTeacher{};
    engine::Ref<minigames::ExitPopup> exitPopup{};
    engine::Ref<minigames::ResultView> resultView{};
    engine::Ref<minigames::CoinFrame> coinFrame{};
    engine::Ref<minigames::AchievementsController> achievementsController{};
    std::vector<engine::ClipRef> paintingSounds{};
    engine::ClipRef swappingSound{};
    engine::ClipRef music{};
    engine::Ref<minigames::Helper> pointerHelper{};
    /// The frame on the wall that receives the finished picture.
    engine::Ref<engine::Object> coloredPageOnWall{};
    /// Everything in the classroom a tap reaches; off at the end and while a popup shows.
    std::vector<engine::Ref<engine::Collider>> clickableColliders{};
  };

  ArtSchool(Settings s, Parts parts) : MiniGame(std::move(s)), parts(std::move(parts)) {}
  void Construct(std::vector<minigames::AnimalData>& animalData);

  /// The classroom of a scene, or null.
  static ArtSchool* InScene(const engine::Scene& scene);

  /// The black screen begins: on-screen controls of the claw and the replace-object walk go.
  engine::Event<> OnLoadScene;

  void PrepareCatcherGamePlay();
  void SetHintOnBoard();
  void InitCharacterColoringPageData(CharactersName character);
  coloring::ScrollImage* GetCurrentColoringPageData();
  void PickRandomColoringPage();
  void LoadColoringSceneAfterBlackScreen(std::function<void()> onAnimationComplete, float delay);
  void Lose();
  void EndGameAfterHangingPicture(const engine::SpriteRef& picture);
  void PrepareColoringBoardsEvent();
  bool FinishedCatcherGameplay() const;
  void DisableClickableColliders();
  void DisableHint();
  void ShowPopUp(const std::string& message);
  void BoardsClickEvents(bool enable);
  void PlaySwappingSound();

  // The frame on the wall and the strip of coloured pages.
  void InitColoredPageOnWall();
  void ShowLatestColoringPage(const engine::SpriteRef& picture);
  void InitColoredPagesScrollView();
  void AddDummyColoringPagesToScrollView(int amount);
  engine::Routine SnapTo(engine::ScrollView& scrollView, engine::RectTransform& target, std::function<void()> callback);

  /// The picture of a page as the classroom shows it: the child's own thumbnail, else the stock one.
  static engine::SpriteRef PagePicture(const std::string& pageId);

  /// The thumbnails are read and the records' page entries made.
  bool recordsReady() const { return RecordsReady(); }
  GameMode gameMode() const { return mode; }
  bool finishingGame() const { return finishing; }
  float coloredPercentage() const { return coloredShare; }
  const ColoringPage& currentColoringPage() const { return currentPage; }
  const std::vector<ColoringPage>& characterColoringPagesData() const { return characterPages; }
  engine::Object* mainCharacter() const { return mainView.get(); }
  CharactersName currrentChar() const { return playingChar; }
  bool scrollViewLoaded() const { return stripLoaded; }
  engine::Object* latestColoringPage() const { return latestFrame.get(); }

  float coloringSuccessPercentage = kColouredEnough;

  engine::Event<int, OnComplete>& OnScoreValueChanged() override { return scoreChanged; }
  bool IsActive() const override { return true; }

 private:
  void Init() override;
  void StartGame(CharactersName character) override;
  void ChooseGameplay(CharactersName character) override;
  void Tick() override;

  engine::Routine InitUserColoringProgress();
  engine::Routine PrepareColoringBoards();
  engine::Routine InitCharacters(CharactersName character);
  engine::Routine RandomPaintingSounds();
  bool RecordsReady() const;
  /// The rule every pick shares: ignored while finishing or while the claw still has to catch.
  void PickPage(coloring::ScrollImage* entry, float delay);
  bool PageFinished(const std::string& pageId) const;
  const ColoringPage* FirstPageContaining(const std::string& pageId) const;
  void ShowPageOnBoards(coloring::ScrollImage& entry);
  void SetCollidersEnabled(bool enabled);
  // The teacher, the claw and the replace-object walk, each of which a scene may leave out.
  void PrepareClawOrTable(const std::string& picked);
  void PrepareReplaceObject();
  void SeatForReplaceObject(engine::Object& view);
  void SwitchOffClaw();
  void SwitchOffReplaceObject();
  void StopTeacherHappy();

  Parts parts;
  engine::Ref<coloring::ColoringPagesHandler> coloringPagesHandler;
  std::vector<minigames::AnimalData> animals;
  engine::Ref<engine::Object> mainView;
  CharactersName playingChar = CharactersName::None;
  GameMode mode = GameMode::Normal;
  float coloredShare = -1.0f;
  ColoringPage currentPage;
  std::vector<ColoringPage> characterPages;
  bool stripLoaded = false;
  bool finishing = false;
  /// The claw ran out of lives: the classroom stays shut.
  bool lost = false;
  engine::Ref<engine::Object> latestFrame;
  std::string finishedPageId;
  /// Whether a popup over the classroom switched the colliders off.
  bool heldByPopup = false;
  engine::Event<int, OnComplete> scoreChanged;
};

}  // namespace artschool
