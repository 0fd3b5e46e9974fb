/*
 * Builds the whole art school classroom in code: backdrop, wall frame, easels, table, interface,
 * open book, teacher, claw machine and the controllers that run them. The Add functions place
 * things and note them in a Room, and BuildClassroom then hands those handles to ArtSchool, the
 * book handler and the installer. Order matters, since the backdrop creates the root that the
 * other furniture hangs from, and the list of clickable colliders has to be full before the
 * controllers receive it. The Make functions are templates that are passed on to be run later,
 * once for each item. The strip of finished pages is the one part that depends on which builder
 * was called.
 */
#include "minigames/artschool/scene/art_school_scene.h"

#include <string>
#include <vector>

#include "characters/needs/characters_needs_controller.h"
#include "characters/views/skins_manager.h"
#include "economy/drops/drops_controller.h"
#include "economy/rewards/reward_manager.h"
#include "engine/animation/armature.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builders.h"
#include "foundation/audio/audio_service.h"
#include "foundation/audio/scene_controller.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "foundation/scene/scene_names.h"
#include "foundation/scene/scene_pieces.h"
#include "foundation/ui/album/album_toggles_handler.h"
#include "foundation/ui/album/pagination_manager.h"
#include "minigames/artschool/art_school.h"
#include "minigames/artschool/art_school_installer.h"
#include "minigames/artschool/board.h"
#include "minigames/artschool/book/coloring_book_handler.h"
#include "minigames/artschool/claw/automated_catcher.h"
#include "minigames/artschool/claw/catcher_gameplay.h"
#include "minigames/artschool/scene/friend_view.h"
#include "minigames/artschool/table_object.h"
#include "minigames/artschool/teacher/art_teacher.h"
#include "minigames/artschool/wall/after_coloring_gameplay.h"
#include "minigames/artschool/wall/scroll_colored_page.h"
#include "minigames/coloring/album/coloring_book_controller.h"
#include "minigames/coloring/album/scroll_image.h"
#include "minigames/coloring/records/coloring_pages_data.h"
#include "minigames/coloring/records/coloring_pages_handler.h"
#include "minigames/coloring/scene/coloring_scenes.h"
#include "minigames/framework/achievements/achievements_banner.h"
#include "minigames/framework/achievements/achievements_controller.h"
#include "minigames/framework/animation/animation_controller.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/exit_popup.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/helper_settings_data.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/input_controller.h"
#include "minigames/framework/result_view.h"

namespace artschool {

namespace {

using engine::Anchor;
using engine::Object;
using engine::Ref;
using engine::Scene;
using foundation::Child;
using foundation::Picture;

// Sheet pixels from the middle of the backdrop and up from the floor's bottom edge, to the world.
constexpr float kFloorBottom = -5.4f;
// A hundred sheet pixels make one world unit. At(-400, 130), the first easel, gives (-4.0, -4.1),
// as -5.4 + 1.3 = -4.1.
glm::vec2 At(float x, float y) { return {x / 100.0f, kFloorBottom + y / 100.0f}; }

constexpr float kEaselScale = 0.7f;
constexpr float kStoolScale = 0.72f;
constexpr float kTableScale = 0.8f;
constexpr float kFrameScale = 0.85f;
constexpr float kShelfScale = 0.6f;
constexpr float kBookScale = 0.45f;
constexpr float kObjectScale = 0.6f;
// In sheet pixels, 250 apart, which is 2.5 world units. AddEasels loops over exactly three of
// them, so its looks array has to keep the same length.
constexpr float kEaselX[] = {-400.0f, -150.0f, 100.0f};
constexpr float kEaselY = 130.0f;
constexpr float kStoolY = 60.0f;
// A friend stands between its easel and its stool; two more classmates sit at the room's left, the
// second seen on wide screens only, clear of the claw machine's button on the right.
constexpr float kSeatY = 95.0f;
constexpr float kMoreSeatsX[] = {-620.0f, -840.0f};
// Added to each easel's x: the three seats come out at -370, -120 and 130 sheet pixels. The walk
// to the wall starts from the first of them by the same sum.
constexpr float kSeatFromEasel = 30.0f;
// The easel's page slot, 256 x 192, round its anchor 402 up from the floor.
constexpr glm::vec2 kEaselPage{0.0f, 4.02f};
// World units before the easel's own scale. BuildClassroom divides it by the stock picture width
// to get the scale that fits a page to the slot.
constexpr float kSlotWidth = 2.56f;
constexpr glm::vec2 kEaselBox{3.0f, 5.4f};
constexpr glm::vec2 kTableAt{460.0f, 110.0f};
// The narrow table stands at 560, its right end where the wide one's is.
constexpr float kHalfTableShift = 1.0f;
// Measured in the table's own units, so the table's scale applies: 2.26 x 0.8 = 1.808 above its
// foot, or about -2.49 in the world.
constexpr float kTableTop = 2.26f;
constexpr glm::vec2 kTableBox{6.0f, 2.4f};
// The page object lies left of the middle, clear of the book at the table's right end.
constexpr float kObjectOnTableX = 0.0f;
// The book lies on the rug in front of the table, where the claw machine leaves it room.
constexpr glm::vec2 kBookAt{630.0f, 80.0f};
constexpr glm::vec2 kBookBox{3.1f, 2.2f};
constexpr glm::vec2 kShelfAt{-520.0f, 600.0f};
constexpr glm::vec2 kShelfBox{4.9f, 4.9f};
constexpr glm::vec2 kFrameAt{0.0f, 700.0f};
// The opening is 4 to 3, the same ratio the picture's fitter starts with. At the frame's scale it
// is 3.264 by 2.448 world units.
constexpr glm::vec2 kFrameOpening{384.0f, 288.0f};
constexpr float kWindowX = 1000.0f;
constexpr float kWindowY = 440.0f;
constexpr float kRailY = 920.0f;
// The teacher walks at the back of the room, in front of the wall.
constexpr float kTeacherY = 320.0f;
// Already in world units, unlike the sheet pixels around it: the teacher's range is -6 to 6 and
// does not go through At.
constexpr float kTeacherEnd = 6.0f;
// The walk to the wall: out to the aisle left of the easels, then to the front of the room below
// the frame, where every child sees the picture lifted up to it.
constexpr glm::vec2 kAisle{-730.0f, 60.0f};
constexpr glm::vec2 kBelowFrame{35.0f, 40.0f};
// The open book over the room, and its two places a spread.
constexpr float kOpenBookScale = 0.75f;
// Two places and the gap fill the width exactly: 524 + 136 + 524 = 1184. Change one of the three
// and the others have to follow, or a page step no longer lands on a whole spread.
constexpr glm::vec2 kSpreadSize{1184.0f, 420.0f};
constexpr glm::vec2 kPlaceSize{524.0f, 396.0f};
constexpr float kPlaceGap = 136.0f;
constexpr glm::vec2 kBookClose{600.0f, 380.0f};
constexpr glm::vec2 kBookDots{0.0f, -470.0f};
constexpr float kDotGap = 18.0f;
// The strip of finished pages along the bottom of the screen.
constexpr glm::vec2 kStripSize{1400.0f, 280.0f};
// A frame is 240 high in a strip of 280, which leaves 20 above and below when centred.
constexpr glm::vec2 kStripFrame{300.0f, 240.0f};
constexpr glm::vec2 kStripPicture{240.0f, 180.0f};
constexpr float kStripGap = 30.0f;
constexpr float kStripFromBottom = 40.0f;

std::string Sheet(const char* id) { return std::string("artschool/") + id; }

// The position is local to the parent and the id is given without its folder, which Sheet puts in
// front.
Object& Sprite(Object& parent, const std::string& name, const char* id, glm::vec2 at, float scale, const char* layer, int order) {
  Object& o = Child(parent, name, at, scale);
  Picture(o, Sheet(id), layer, order);
  return o;
}

// Size and offset are in the object's own units. An offset of half the height stands the box on
// the object's origin, which suits pieces placed by their foot; the book, placed by its middle,
// passes zero.
engine::BoxCollider2D& Tappable(Object& o, glm::vec2 size, glm::vec2 offset) {
  return o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = size, .offset = offset, .isTrigger = true});
}

// The shelf of colouring books opens the album.
class AlbumShelf : public engine::Component, public engine::PressListener {
 private:
  // The shelf leaves the classroom for another scene, while the book on the rug opens over the
  // room and stays in it.
  void MousePressed() override { engine::LoadScene(coloring::kColoringAlbum); }
};

// What the Add functions have placed so far, for the wiring at the end of BuildClassroom. The
// plain pointers are null until their function has run, and the code that uses them does not test
// them.
struct Room {
  Object* root = nullptr;
  std::vector<Ref<Object>> boards;
  // The first three seats belong to the easels of the same index; the two after them have no
  // board.
  std::vector<Ref<Object>> seats;
  TableObject* table = nullptr;
  Object* book = nullptr;
  Object* shelf = nullptr;
  Object* frame = nullptr;
  // Everything in the room that takes a tap. ArtSchool and the book handler receive the same list,
  // so a new tappable piece has to be added here as well as given a collider.
  std::vector<Ref<engine::Collider>> clickable;
};

// Has to run before AddEasels and AddTable, which dereference the root it sets.
void AddBackdrop(Scene& s, Room& room) {
  foundation::AddCamera(s, 0.0f, engine::Color::Hex(0xE9DDF5));
  Object& r = s.Create("Classroom");
  room.root = &r;
  Sprite(r, "Wall", "as_wall", At(0, 0), 1.0f, "Background", 0);
  // Order 2 puts the floor over the windows and the rail at 1, and those over the wall at 0.
  Sprite(r, "Floor", "as_floor", At(0, 0), 1.0f, "Background", 2);
  Sprite(r, "Window Left", "as_window", At(-kWindowX, kWindowY), 1.0f, "Background", 1);
  Sprite(r, "Window Right", "as_window", At(kWindowX, kWindowY), 1.0f, "Background", 1);
  Sprite(r, "Picture Rail", "as_picture_rail", At(0, kRailY), 1.0f, "Background", 1);
}

// The frame on the wall, drawn as interface in the room so a picture fits its opening.
void AddWallFrame(Scene& s, Room& room) {
  engine::Canvas& canvas = engine::MakeCanvas(s, "Wall Frame", engine::Canvas::Settings{.mode = engine::Canvas::Mode::World, .sortingLayer = "Far"});
  Object& frame = canvas.object();
  glm::vec2 at = At(kFrameAt.x, kFrameAt.y);
  frame.transform().SetPosition({at.x, at.y, 0.0f});
  // Turns interface units into world units: 0.85 / 100 = 0.0085, so a picture 384 wide covers
  // 3.264 units of the wall.
  frame.transform().SetLocalScale(kFrameScale / 100.0f);
  // The frame and its picture take no presses, so they cannot swallow a tap meant for something in
  // the room.
  engine::Image& look = frame.Add<engine::Image>(engine::Image::Settings{.sprite = Sheet("as_wall_frame"), .raycastTarget = false});
  look.SetNativeSize();
  engine::Image& picture = engine::MakeImage(frame, Sheet("as_frame_picture"), "Picture");
  picture.rect().CentreOn(Anchor::Centre);
  picture.rect().SetSizeDelta(kFrameOpening);
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
  // The opening's height holds; a square page is framed narrower than a wide one.
  picture.object().Add<engine::AspectFitter>(engine::AspectFitter::Settings{.mode = engine::AspectFitter::Mode::HeightControlsWidth, .ratio = 4.0f / 3.0f});
  room.frame = &frame;
}

void AddEasels(Room& room) {
  Object& r = *room.root;
  const char* looks[] = {"as_easel_1", "as_easel_2", "as_easel_3"};
  for (int i = 0; i < 3; ++i) {
    Object& board = Child(r, "Easel " + std::to_string(i + 1), At(kEaselX[i], kEaselY), kEaselScale);
    Picture(Child(board, "Board", {0.0f, 0.0f}), Sheet(looks[i]), "Props", 1);
    Object& page = Child(board, "Page", kEaselPage);
    Picture(page, "", "Props", 2);
    room.clickable.emplace_back(Tappable(board, kEaselBox, {0.0f, kEaselBox.y * 0.5f}));
    // Only the first easel carries the Board component; the other two are scenery with a page and
    // a collider.
    if (i == 0) board.Add<Board>();
    // Boards and seats are filled in the same pass, so index i means the same easel in both lists.
    room.boards.emplace_back(board);
    Sprite(r, "Stool " + std::to_string(i + 1), "as_stool", At(kEaselX[i] + 60.0f, kStoolY), kStoolScale, "Foreground", 0);
    room.seats.emplace_back(Child(r, "Seat " + std::to_string(i + 1), At(kEaselX[i] + kSeatFromEasel, kSeatY)));
  }
  for (float x : kMoreSeatsX) {
    // Both names read the list's size before the new seat goes in, so stool and seat get the same
    // number: 4 on the first pass, 5 on the second.
    Sprite(r, "Stool " + std::to_string(room.seats.size() + 1), "as_stool", At(x + 30.0f, kStoolY), kStoolScale, "Foreground", 0);
    room.seats.emplace_back(Child(r, "Seat " + std::to_string(room.seats.size() + 1), At(x, kSeatY)));
  }
}

void AddTable(Room& room) {
  Object& r = *room.root;
  Object& table = Child(r, "Table", At(kTableAt.x, kTableAt.y), kTableScale);
  // Order 3 draws the table over the easel boards at 1 and their pages at 2; the page object, at
  // 5, lies over the table top.
  auto& top = Picture(table, Sheet("as_table"), "Props", 3);
  Object& place = Child(table, "On The Table", {kObjectOnTableX, kTableTop});
  // Dividing by the table's scale cancels it for the object: 0.6 / 0.8 = 0.75, and 0.75 under a
  // parent of 0.8 shows at 0.6.
  Object& lying = Child(place, "Page Object", {0.0f, 0.0f}, kObjectScale / kTableScale);
  Picture(lying, "", "Props", 5);
  // Nothing lies on the table at first. TableObject receives the handle while the object is still
  // inactive.
  lying.SetActive(false);
  room.clickable.emplace_back(Tappable(table, kTableBox, {0.0f, kTableBox.y * 0.5f}));
  // The component holds the narrow look too. Its shift of 1.0 is 100 sheet pixels, from 460 to
  // 560.
  room.table = &table.Add<TableObject>(TableObject::Settings{.tableSprite = top,
                                                            .tablePlaceHolder = place,
                                                            .tableObject = lying,
                                                            .halfWidthSprite = Sheet("as_table_half"),
                                                            .halfWidthShift = kHalfTableShift});
  // Drawn over the stools, which share the Foreground layer at order 0.
  Object& book = Sprite(r, "Colouring Book", "as_book_shut", At(kBookAt.x, kBookAt.y), kBookScale, "Foreground", 1);
  room.clickable.emplace_back(Tappable(book, kBookBox, {0.0f, 0.0f}));
  room.book = &book;
  Object& shelf = Sprite(r, "Shelf", "as_shelf", At(kShelfAt.x, kShelfAt.y), kShelfScale, "Far", 1);
  room.clickable.emplace_back(Tappable(shelf, kShelfBox, {0.0f, kShelfBox.y * 0.5f}));
  shelf.Add<AlbumShelf>();
  room.shelf = &shelf;
}

// The page entries of the colouring records, alive but never seen: a tap on them is the easel's.
void AddPageEntries(Scene& s) {
  engine::Canvas& holder = engine::MakeCanvas(s, "Canvas", engine::Canvas::Settings{.sortingOrder = -1});
  // Transparent rather than inactive, so the entries' components stay live. Blocking is off as
  // well, or the unseen entries could catch presses meant for the room.
  holder.object().Add<engine::CanvasGroup>(engine::CanvasGroup::Settings{.alpha = 0.0f, .interactable = false, .blocksRaycasts = false});
}

// Template for one record entry. The root must already carry the page's name when this runs,
// because the picture is looked up by it.
void MakePageEntry(Object& root) {
  root.Add<engine::RectTransform>();
  auto& page = root.Add<coloring::ScrollImage>();
  engine::Image& picture = engine::MakeImage(root, "", "Picture");
  picture.SetSprite(ArtSchool::PagePicture(root.name()));
  picture.SetRaycastTarget(false);
  page.imageSlot = picture;
}

// A cover that starts both inactive and fully transparent, so switching it on shows nothing until
// its alpha is raised. Stretch makes it follow its parent instead of keeping the size it was made
// with.
engine::Image& AddBlackScreen(Object& ui) {
  engine::Image& black = engine::MakeBox(ui, engine::Color::Hex(0x3B2C4A, 0.0f), {1920.0f, 1080.0f}, "Black Screen");
  black.rect().Stretch();
  black.object().Add<engine::Armature>(engine::Armature::Settings{.clips = "artschool"});
  black.object().Add<minigames::AnimationController>();
  black.object().SetActive(false);
  return black;
}

// The pieces of the open book that BuildClassroom needs again for the handler and the close
// button. All are null until AddOpenBook has filled them.
struct Album {
  Object* root = nullptr;
  engine::Image* book = nullptr;
  engine::ScrollView* pages = nullptr;
  foundation::AlbumTogglesHandler* toggles = nullptr;
};

void MakePageDot(Object& dot) {
  // The off picture sets the dot's size, and the row of dots then fits itself round its children.
  dot.Add<engine::Image>(engine::Image::Settings{.sprite = "ui/album_toggle_off"}).SetNativeSize();
  dot.Add<engine::Toggle>(engine::Toggle::Settings{.onSprite = "ui/album_toggle_on", .offSprite = "ui/album_toggle_off"});
}

// Bare place for one picture in the book: neither the sprite nor what a press does is set here.
// Preserving the aspect keeps square and wide pages undistorted in the same cell.
void MakeBookPicture(Object& root) {
  root.Add<engine::RectTransform>();
  root.Add<engine::Image>(engine::Image::Settings{.preserveAspect = true});
  root.Add<engine::Button>();
}

void MakeBookSpread(Object& root) {
  root.Add<engine::RectTransform>().SetSizeDelta(kSpreadSize);
  // Two fixed columns make one row of a left and a right place. The cells are 396 high in a spread
  // of 420, so 12 stay free above and below.
  root.Add<engine::GridLayout>(engine::GridLayout::Settings{.cellSize = kPlaceSize,
                                                            .spacing = {kPlaceGap, 0.0f},
                                                            .constraint = engine::GridLayout::Constraint::FixedColumns,
                                                            .count = 2,
                                                            .childAlignment = Anchor::Centre});
}

// Returns the book still active; BuildClassroom switches its root off once the school exists.
Album AddOpenBook(Object& ui) {
  Album album;
  engine::RectTransform& root = engine::MakeRect(ui, "Coloring Book");
  root.Stretch();
  album.root = &root.object();
  // The shade takes every press behind the book.
  engine::Image& shade = engine::MakeBox(root.object(), engine::Color::Hex(0x3B2C4A, 0.55f), {1920.0f, 1080.0f}, "Shade");
  shade.rect().Stretch();
  engine::Image& book = engine::MakeImage(root.object(), Sheet("as_book_open"), "Book");
  book.SetNativeSize();
  book.rect().CentreOn(Anchor::Centre);
  book.transform().SetLocalScale(kOpenBookScale);
  // The book's picture lets presses through, so one that misses the pages lands on the shade and
  // still does not reach the room.
  book.SetRaycastTarget(false);
  album.book = &book;
  // The page step equals the view's width, so a swipe settles on a whole spread and never between
  // two.
  engine::ScrollView& pages = engine::MakeScrollView(book.object(), kSpreadSize,
                                                     {.horizontal = true, .vertical = false, .paged = true, .pageSize = kSpreadSize.x},
                                                     "Pages");
  pages.rect().CentreOn(Anchor::Centre);
  // The content grows with its spreads, which is what gives the view something to scroll.
  pages.content()->object().Add<engine::HorizontalLayout>(engine::RowLayout::Settings{.fitWidth = true});
  album.pages = &pages;
  engine::RectTransform& dots = engine::MakeRect(book.object(), "PageDots");
  dots.CentreOn(Anchor::Centre, kBookDots);
  dots.object().Add<engine::HorizontalLayout>(
      engine::RowLayout::Settings{.spacing = kDotGap, .childAlignment = Anchor::Centre, .fitWidth = true, .fitHeight = true});
  // The row of dots sits beside the scroll view, not in its content, so it stays put while the
  // spreads move. The toggles handler takes this component, so it has to be made first.
  auto& pagination = dots.object().Add<foundation::PaginationManager>(foundation::PaginationManager::Settings{.scrollView = pages});
  album.toggles = &pages.object().Add<foundation::AlbumTogglesHandler>(
      foundation::AlbumTogglesHandler::Settings{.paginationManager = pagination, .toggleTemplate = MakePageDot});
  return album;
}

// The three points are handed over as a list, so their order is the route: the first easel's seat,
// the aisle, then below the frame.
AfterColoringGameplay& AddWalkToTheWall(Room& room) {
  Object& walk = room.root->CreateChild("Walk To The Wall");
  // The same place as the room's first seat, (-3.7, -4.45) in the world. If the easels or the seat
  // offset move, this point moves with them.
  Object& start = Child(walk, "Easel", At(kEaselX[0] + kSeatFromEasel, kSeatY));
  Object& aisle = Child(walk, "Aisle", At(kAisle.x, kAisle.y));
  Object& wall = Child(walk, "Below The Frame", At(kBelowFrame.x, kBelowFrame.y));
  return walk.Add<AfterColoringGameplay>(AfterColoringGameplay::Settings{
      .waypoints = {start, aisle, wall},
      .clappingSound = engine::AudioClip::Load("artschool_clapping"),
      .finishPaintingSound = engine::AudioClip::Load("artschool_finished"),
      .hangingPicSound = engine::AudioClip::Load("artschool_hang")});
}

std::vector<engine::ClipRef> PaintingNoises() {
  std::vector<engine::ClipRef> clips;
  for (const char* name : {"artschool_brush_1", "artschool_brush_2", "artschool_crayon", "artschool_dab"}) clips.push_back(engine::AudioClip::Load(name));
  return clips;
}

// A null content means the room has no strip, and ArtSchool then gets an empty handle in its
// place.
struct Strip {
  Object* content = nullptr;
  engine::Template item{};
};

// One frame of the strip: the frame look, and the picture in it.
void MakeStripFrame(Object& root) {
  root.Add<engine::RectTransform>().SetSizeDelta(kStripFrame);
  root.Add<engine::Image>(engine::Image::Settings{.sprite = "ui/album_photo_frame"});
  root.Add<ScrollColoredPage>(ScrollColoredPage::Settings{.frames = {"ui/album_photo_frame", "ui/frame_scroll"}});
  engine::Image& picture = engine::MakeImage(root, "", "Picture");
  picture.rect().CentreOn(Anchor::Centre);
  // The picture is 240 by 180 in a frame of 300 by 240, which leaves a border of 30 on every side.
  // A square page is shown at 180 by 180.
  picture.rect().SetSizeDelta(kStripPicture);
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
}

// Returns the parent for the frames together with the template for one frame; no frame is made
// here.
Strip AddStrip(Object& ui) {
  engine::ScrollView& view = engine::MakeScrollView(ui, kStripSize, {.horizontal = true, .vertical = false}, "Strip");
  view.rect().Place(Anchor::Bottom, {0.0f, kStripFromBottom}, kStripSize);
  // Fitting the width lets the content outgrow the view as frames are added, so that the row can
  // scroll.
  view.content()->object().Add<engine::HorizontalLayout>(
      engine::RowLayout::Settings{.spacing = kStripGap, .childAlignment = Anchor::Centre, .fitWidth = true});
  return {&view.content()->object(), MakeStripFrame};
}

// Lays the strip out once the records and thumbnails are ready, as a scene binding would.
class StripStarter : public engine::Component {
 public:
  explicit StripStarter(Ref<ArtSchool> school) : school(school) {}

 private:
  // The records may not be ready when the scene starts, so the filling runs as a routine that can
  // wait.
  void OnSceneStart() override { StartRoutine(Fill()); }
  engine::Routine Fill() {
    // A school that has gone ends the wait too; otherwise the routine would wait for an answer
    // that can no longer come. The check after it then skips the layout.
    co_await engine::WaitUntil{[this] { return !school || school->recordsReady(); }};
    if (auto* live = school.get()) live->InitColoredPagesScrollView();
  }
  Ref<ArtSchool> school;
};

// Lays out the room first, then the interface, then the controllers, because each group takes
// handles to the ones before it. The flag only adds the strip and its starter; all else is the
// same for both scenes.
void BuildClassroom(Scene& s, bool withStrip) {
  coloring::AddColouringServices(s);
  AddPageEntries(s);
  Room room;
  AddBackdrop(s, room);
  AddWallFrame(s, room);
  AddEasels(room);
  AddTable(room);

  // Order 10 keeps the interface above the canvas of page entries at -1.
  engine::Canvas& canvas = engine::MakeCanvas(s, "Interface", engine::Canvas::Settings{.sortingOrder = 10});
  Object& ui = canvas.object();
  minigames::CoinFrame& coins = minigames::MakeCoinFrame(ui);
  minigames::GameView& view = minigames::MakeGameView(ui);
  // The home button can be missing, and the result view is then given null.
  Object* home = view.home() ? &view.home()->object() : nullptr;
  minigames::AchievementsController& achievements = minigames::MakeAchievementsBanner(ui);
  Album album = AddOpenBook(ui);
  minigames::ResultView& result = minigames::MakeResultView(ui, &coins, home);
  minigames::Helper& helper = minigames::MakeHelper(ui, {}, "Pointer Helper");
  // Without a strip both members stay at their defaults, and they are still passed on to ArtSchool
  // below.
  Strip strip = withStrip ? AddStrip(ui) : Strip{};
  engine::Image& black = AddBlackScreen(ui);
  s.Create("Input").Add<minigames::InputController>(minigames::InputController::Settings{.graphicRaycaster = canvas});
  s.Create("Scenes").Add<foundation::SceneController>(
      foundation::SceneController::Settings{.nextScene = coloring::kColoringScene, .previousScene = foundation::kTownScene});

  auto& walk = AddWalkToTheWall(room);
  // The school and the book handler both receive this one catalogue, so they work from the same
  // list of friends and pages.
  const auto& catalogue = coloring::ColoringPagesData::Shipped().characters;
  Object& controller = s.Create("Art School");
  // Made before the claw machine and the book handler, which both take it, and on the same object
  // as the school.
  auto& records = controller.Add<coloring::ColoringPagesHandler>(coloring::ColoringPagesHandler::Settings{.coloringPagePref = MakePageEntry});
  // The teacher walks along the back wall, behind the easels and the table.
  Object& back = room.root->CreateChild("Back Of The Room");
  // Sorts the teacher's parts as one, in the shelf's layer but above the shelf: 5 against 1.
  back.Add<engine::SortingGroup>(engine::SortingGroup::Settings{.sortingLayer = "Far", .sortingOrder = 5});
  ArtTeacher& teacher = AddArtTeacher(back, At(0.0f, kTeacherY), -kTeacherEnd, kTeacherEnd);
  // Needs the interface and the records, and has to come before the school, which takes its handle
  // and its button's collider.
  CatcherGameplay& claw = AddClawMachine(*room.root, ui, records);
  // The button and its collider are each optional. With both there the clickable list ends at
  // seven: three easels, the table, the book, the shelf and this button.
  if (engine::Object* button = claw.downButton()) {
    if (auto* press = button->Get<engine::Collider>()) room.clickable.emplace_back(*press);
  }
  // Takes nearly all that was built above, so a piece it needs has to be made before this line.
  // Nothing is added to the clickable list afterwards.
  auto& school = controller.Add<ArtSchool>(
      minigames::MiniGame::Settings{.gameName = foundation::BuildingName::ArtSchool},
      ArtSchool::Parts{.characterPositioners = room.seats,
                       .coloringBoards = room.boards,
                       .blackScreen = black.object(),
                       .charactersColoringData = catalogue,
                       .pageScale = kSlotWidth / ArtSchool::kStockPictureWidth,
                       .catcherGameplay = claw,
                       .coloredScrollContent = strip.content ? Ref<Object>(*strip.content) : Ref<Object>(),
                       .tableObjectScript = *room.table,
                       .coloredPagePref = strip.item,
                       .afterColoringGameplay = walk,
                       .artTeacher = teacher,
                       .exitPopup = view.exitPopup(),
                       .resultView = result,
                       .coinFrame = coins,
                       .achievementsController = achievements,
                       .paintingSounds = PaintingNoises(),
                       .swappingSound = engine::AudioClip::Load("artschool_swap"),
                       .music = engine::AudioClip::Load("artschool"),
                       .pointerHelper = helper,
                       .coloredPageOnWall = *room.frame,
                       .clickableColliders = room.clickable});
  // Has to wait for the school, whose event it listens to. The claw's controls go when the school
  // leaves for another scene.
  claw.catcher().HideControlsOn(school.OnLoadScene);
  // The book starts shut; its parts are already wired and the handler holds the root to show it.
  album.root->SetActive(false);
  // One scroll view fills two roles here, since it both scrolls and snaps to a spread.
  room.book->Add<ColoringBookHandler>(ColoringBookHandler::Settings{.coloringAlbum = *album.root,
                                                                   .coloringAlbumBook = *album.book,
                                                                   .scrollRect = *album.pages,
                                                                   .snapScroller = *album.pages,
                                                                   .albumTogglesHandler = *album.toggles,
                                                                   .charactersColoringData = catalogue,
                                                                   .coloringPagesHandler = records,
                                                                   .clickableColliders = room.clickable,
                                                                   .imagePref = MakeBookPicture,
                                                                   .imagesContainerPref = MakeBookSpread,
                                                                   .artSchool = school,
                                                                   .albumBG = Sheet("as_book_open")});
  // The close button's action outlives this function, so it holds a handle, not a reference. If
  // the handler is gone, a press does nothing.
  Ref<ColoringBookHandler> bookHandler(*room.book->Get<ColoringBookHandler>());
  // Closing goes through the handler instead of hiding the root directly, so opening and closing
  // stay in one place.
  engine::Button& close = engine::MakeButton(album.book->object(), "ui/button_close",
                                             [bookHandler] { bookHandler.IfAlive([](ColoringBookHandler& b) { b.ShowAlbum(false); }); }, "Close");
  // In the book's own units, so its scale applies: (600, 380) x 0.75 puts the button at (450, 285)
  // from the middle.
  close.rect().CentreOn(Anchor::Centre, kBookClose);

  // The album of the colouring screen knows the friend who opens a page here.
  s.Create("Album Book").Add<coloring::ColoringBookController>(coloring::ColoringBookController::Settings{});
  // Added only when there is a strip to fill. It holds the school by handle, as its routine may
  // run on past the start of the scene.
  if (withStrip) s.Create("Strip Starter").Add<StripStarter>(school);
  // Comes last because it takes the coin frame, the teacher and the helper made above, along with
  // the cast of friends for this room.
  s.Create("Installer").Add<ArtSchoolInstaller>(coins, ArtSchoolInstaller::Parts{.teacher = teacher, .pointerHelper = helper, .characters = minigames::CharactersInstaller(ClassroomCast())});
}

}  // namespace

void BuildArtSchool(Scene& s) { BuildClassroom(s, false); }

// The same classroom with the strip of finished pages along the bottom, filled once the records
// are ready.
void BuildColoredStrip(Scene& s) { BuildClassroom(s, true); }

void RegisterScenes(engine::Engine& e) { e.RegisterScene(kArtSchoolScene, BuildArtSchool); }

}  // namespace artschool
