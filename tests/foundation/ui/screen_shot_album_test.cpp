// The photo album: its index file, taking pictures, building the photos and the thumbnail, and
// the page toggles under a paged view.
#include "foundation/ui/album/screen_shot_album.h"

#include <regex>

#include "../../engine/storage/temp_folder.h"
#include "../../engine/ui/ui_fixture.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "foundation/ui/album/album_toggles_handler.h"

namespace foundation {
namespace {

using engine::Object;
using engine::PixelImage;
using engine::Rgba8;

// Each comparison is on the exact text, so key order (id before path) and the lack of spaces are
// part of the format. The round trip then has to give back an equal value.
TEST(AlbumPics, TheIndexReadsAndWritesItsCompactTextAndRefusesAnythingElse) {
  AlbumPics two{{{"_car_7_800X360.png", "/d/Screenshots/_car_7_800X360.png"}, {"b", "c"}}};
  EXPECT_EQ(two.ToJson(), R"({"Pics":[{"id":"_car_7_800X360.png","path":"/d/Screenshots/_car_7_800X360.png"},{"id":"b","path":"c"}]})");
  EXPECT_EQ(AlbumPics{}.ToJson(), R"({"Pics":[]})");
  EXPECT_EQ(AlbumPics::FromJson(two.ToJson()), two);

  struct Case {
    const char* text;
    std::optional<size_t> pictures;
  };
  // An empty optional means the text must be refused, while 0 means it is read as an index with no
  // pictures. So "{}" passes with none and an entry without an id still counts as one, but an
  // array at the top, an object under Pics, a numeric id, a bare number as an entry and an empty
  // text are each turned down.
  for (Case c : {Case{R"({"Pics":[]})", 0}, Case{"{}", 0}, Case{R"({"Pics":[{"path":"p"}]})", 1}, Case{"{broken", {}},
                 Case{"[]", {}}, Case{R"({"Pics":{}})", {}}, Case{R"({"Pics":[{"id":3,"path":"p"}]})", {}},
                 Case{R"({"Pics":[7]})", {}}, Case{"", {}}}) {
    auto read = AlbumPics::FromJson(c.text);
    ASSERT_EQ(read.has_value(), c.pictures.has_value()) << c.text;
    if (read) {
      EXPECT_EQ(read->Pics.size(), *c.pictures) << c.text;
    }
  }
}

class AlbumTest : public engine::testing::UiTest {
 protected:
  // Same value as the photo camera's background, 0xFFD04A, so a pixel of this colour in a saved
  // file shows that the camera's view went into it.
  static constexpr Rgba8 kSun{0xFF, 0xD0, 0x4A, 0xFF};

  // The preference system is rooted in this test's own temporary folder before an album is opened,
  // which is why the album's index turns up in `dir` and nothing is carried from one test to the
  // next.
  void SetUp() override {
    UiTest::SetUp();
    engine->AddSystem<engine::PreferenceSystem>(dir.path());
    hud = &Hud();
    Object& cam = scene().Create("Photo Camera");
    cam.transform().SetPosition({0, 0, -10});
    camera = &cam.Add<engine::Camera>(engine::Camera::Settings{.background = engine::Color::Hex(0xFFD04A)});
    view = &engine::MakeScrollView(hud->object(), {900, 400}, {.horizontal = true, .vertical = false, .paged = true});
    view->content()->object().Add<engine::HorizontalLayout>(engine::RowLayout::Settings{.fitWidth = true});
    thumbnail = &engine::MakeBox(hud->object(), engine::Color::White(), {200, 90}, "Thumbnail");
  }

  // Dereferences the objects made in SetUp, so it can be called only after that. The cell's 400 by
  // 180 is half the 800 by 360 of a photo in each direction, which keeps its shape.
  ScreenShotAlbum::Settings Defaults(bool keepShowing = false) {
    return {.album = view->rect(),
            .albumContainer = *view->content(),
            .imageTemplate = [](Object& cell) { cell.Add<engine::Image>().rect().SetSizeDelta({400, 180}); },
            .thumbnailImg = *thumbnail,
            .keepShowingThumbnails = keepShowing,
            .screenshotCamera = *camera};
  }

  // Makes a new object on each call. Albums opened with Defaults share one row and one thumbnail,
  // so a test that opens a second one has to destroy the first if the two must not mix.
  ScreenShotAlbum& Open(ScreenShotAlbum::Settings s) { return scene().Create("Album").Add<ScreenShotAlbum>(std::move(s)); }

  /// A picture file in the data folder, and its index entry.
  AlbumPic Picture(const std::string& name, int w = 800, int h = 360, Rgba8 colour = {20, 200, 90, 255}) {
    std::filesystem::create_directories(dir / "Screenshots");
    auto path = dir / "Screenshots" / name;
    EXPECT_TRUE(PixelImage(w, h, colour).SavePng(path));
    return {name, path.string()};
  }
  // Call this before Open: the album reads its index while it opens, so a file written later is
  // not what it starts from.
  void WriteIndex(const AlbumPics& pics) { engine::testing::WriteAll(dir / "example", pics.ToJson()); }
  // Text that FromJson refuses comes back as an empty index, so an emptiness check alone does not
  // tell a damaged file from an empty one. Tests that care compare the raw text instead.
  AlbumPics ReadIndex() { return AlbumPics::FromJson(engine::testing::ReadAll(dir / "example")).value_or(AlbumPics{}); }

  // Names come out in child order, which lets a test check the order of the photos as well as
  // which ones are there.
  std::vector<std::string> Cells() const {
    std::vector<std::string> out;
    Object& c = view->content()->object();
    for (size_t i = 0; i < c.childCount(); ++i) out.push_back(c.child(i).name());
    return out;
  }

  engine::testing::TempFolder dir;
  engine::Canvas* hud = nullptr;
  engine::Camera* camera = nullptr;
  engine::ScrollView* view = nullptr;
  engine::Image* thumbnail = nullptr;
};

TEST_F(AlbumTest, AFirstOpeningWritesAnEmptyIndexAtOnceAndShowsNothing) {
  ScreenShotAlbum& album = Open(Defaults());
  // Read before a single tick has run: the index has to exist as soon as the album is open.
  EXPECT_EQ(engine::testing::ReadAll(dir / "example"), R"({"Pics":[]})");
  EXPECT_EQ(album.path(), (dir / "example").string());
  // Far more frames than the one-photo-a-frame building needs, so an empty row means there was
  // nothing to build, not that it had yet to start.
  engine->RunSeconds(4);
  EXPECT_TRUE(Cells().empty());
  EXPECT_EQ(thumbnail->sprite(), nullptr);
}

TEST_F(AlbumTest, ACaptureWritesAPictureOfTheCameraAndAddsItToTheIndexAndTheAlbum) {
  ScreenShotAlbum& album = Open(Defaults());
  std::vector<std::string> heard;
  // The listener reads the index from inside the call, which pins the order: the path is announced
  // first and the entry is written afterwards.
  album.TakeAScreenshot([&](const std::string& path) {
    heard.push_back(path);
    EXPECT_TRUE(ReadIndex().Pics.empty()) << "told before the index is written";
  });
  // The capture finishes over several frames, so the file, the index and the row are looked at
  // only after these ticks.
  engine->RunTicks(6);
  ASSERT_EQ(heard.size(), 1u);
  std::smatch m;
  // Kept in a named variable because the match results point into this string and are read after
  // the match.
  std::string name = std::filesystem::path(heard[0]).filename().string();
  ASSERT_TRUE(std::regex_match(name, m, std::regex("_car_([0-9]+)_800X360\\.png"))) << name;
  int number = std::stoi(m[1]);
  EXPECT_GE(number, 1);
  EXPECT_LE(number, 9999);
  EXPECT_EQ(heard[0], (dir.path() / "Screenshots" / name).string());

  auto picture = PixelImage::Load(heard[0]);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width(), 800);
  EXPECT_EQ(picture->height(), 360);
  EXPECT_EQ(picture->Get(400, 180), kSun) << "what the camera saw";
  EXPECT_EQ(camera->settings.target, nullptr) << "the camera has its screen back";
  EXPECT_EQ(ReadIndex().Pics, (std::vector<AlbumPic>{{name, heard[0]}}));
  EXPECT_EQ(Cells(), std::vector<std::string>{name});
}

TEST_F(AlbumTest, TwoCapturesThatDrawTheSameNumberKeepTwoPictures) {
  // The first draw's number is already a photo of an earlier run.
  engine::Random probe = engine::Rand();
  // The range has to mirror the album's own draw. With another range the planted name would not
  // clash, and the test would pass without trying the case it is for.
  int first = probe.Range(1, ScreenShotAlbum::kLargestNumber + 1);
  // Nearly black, so it cannot be mistaken for kSun if a capture were written over it.
  AlbumPic earlier = Picture("_car_" + std::to_string(first) + "_800X360.png", 800, 360, {1, 2, 3, 255});
  ScreenShotAlbum& album = Open(Defaults());

  engine::Random before = engine::Rand();
  album.TakeAScreenshot(nullptr);
  // Lets the first capture draw its number before the generator is wound back. Both captures then
  // start from the number of the planted photo, so each must end up with a name of its own.
  engine->Tick();
  engine::Rand() = before;  // the second capture draws what the first drew
  album.TakeAScreenshot(nullptr);
  engine->RunTicks(8);

  AlbumPics index = ReadIndex();
  ASSERT_EQ(index.Pics.size(), 2u);
  EXPECT_NE(index.Pics[0].id, index.Pics[1].id);
  for (const AlbumPic& p : index.Pics) {
    EXPECT_NE(p.id, earlier.id);
    EXPECT_EQ(PixelImage::Load(p.path)->Get(0, 0), kSun) << p.id;
  }
  EXPECT_EQ(PixelImage::Load(earlier.path)->Get(0, 0), (Rgba8{1, 2, 3, 255})) << "the earlier photo is untouched";
}

TEST_F(AlbumTest, AnAlbumBuildsOnePhotoAFrameInOrderAndLeavesOutMissingAndSmallPictures) {
  // Of the five entries, one has no file and one is 400 by 200, below the 800 by 360 of a photo.
  // The 1000 by 500 one is larger and stays.
  WriteIndex({{Picture("a.png"), {"gone.png", (dir / "Screenshots" / "gone.png").string()}, Picture("small.png", 400, 200),
               Picture("b.png"), Picture("c.png", 1000, 500)}});
  Open(Defaults());
  // The first count is taken before any tick and is already 1: a.png is built during the opening.
  // The missing and the small picture then use up a frame each (1, 1), b.png and c.png follow (2,
  // 3), and the last tick adds nothing.
  std::vector<size_t> counts{Cells().size()};
  for (int i = 0; i < 5; ++i) {
    engine->Tick();
    counts.push_back(Cells().size());
  }
  EXPECT_EQ(counts, (std::vector<size_t>{1, 1, 1, 2, 3, 3}));
  EXPECT_EQ(Cells(), (std::vector<std::string>{"a.png", "b.png", "c.png"}));
  // Child 2 is c.png, the 1000 by 500 file, since the skipped entries leave no empty cells behind.
  auto* photo = view->content()->object().child(2).Get<engine::Image>();
  ASSERT_NE(photo->sprite(), nullptr);
  EXPECT_EQ(photo->sprite()->rect, (engine::PixelRect{0, 0, 800, 360})) << "a larger picture shows its photo's size";
  EXPECT_TRUE(photo->preserveAspect());
}

TEST_F(AlbumTest, ADamagedIndexIsSetAsideAndTheAlbumStartsAfresh) {
  engine::testing::WriteAll(dir / "example", "{\"Pics\":[{\"id\":");
  ScreenShotAlbum& album = Open(Defaults());
  EXPECT_EQ(engine::testing::ReadAll(dir / "example"), R"({"Pics":[]})");
  bool keptAside = false;
  // The end of the set-aside file's name is not fixed, so it is found by its beginning and
  // recognised by holding the damaged text unchanged.
  for (auto& f : std::filesystem::directory_iterator(dir.path())) {
    if (f.path().filename().string().starts_with("example.damaged-")) {
      keptAside = engine::testing::ReadAll(f.path()) == "{\"Pics\":[{\"id\":";
    }
  }
  EXPECT_TRUE(keptAside);
  album.TakeAScreenshot(nullptr);
  engine->RunTicks(6);
  EXPECT_EQ(ReadIndex().Pics.size(), 1u);
}

TEST_F(AlbumTest, TheThumbnailIsDrawnOnceOrChangesEveryThreeSeconds) {
  WriteIndex({{Picture("a.png"), Picture("b.png"), Picture("c.png")}});
  for (bool keepShowing : {false, true}) {
    // Clears what the previous pass left, so the check below proves that this opening drew a
    // picture itself.
    thumbnail->SetSprite(engine::SpriteRef{});
    ScreenShotAlbum& album = Open(Defaults(keepShowing));
    const engine::Sprite* shown = thumbnail->sprite();
    ASSERT_NE(shown, nullptr);
    int changes = 0;
    // Seven seconds at 60 ticks each is 420 ticks. Changes fall at 180 and 360 and the next would
    // be at 540, hence two with keepShowing and none without.
    for (int tick = 1; tick <= 60 * 7; ++tick) {
      engine->Tick();
      if (thumbnail->sprite() != shown) {
        ++changes;
        shown = thumbnail->sprite();
        EXPECT_TRUE(tick == 180 || tick == 360) << tick;
      }
    }
    EXPECT_EQ(changes, keepShowing ? 2 : 0);
    // Gone before the next pass, as both albums would otherwise work on the same thumbnail and
    // row.
    album.object().DestroyImmediate();
  }
}

TEST_F(AlbumTest, ShowingTheAlbumTellsItsListeners) {
  ScreenShotAlbum& album = Open(Defaults());
  std::vector<bool> heard;
  // Listeners hear of hiding as well as showing, and the flag tells them which.
  album.OnShowAlbum.Add([&](bool on) { heard.push_back(on); });
  album.ShowAlbum(false);
  EXPECT_FALSE(view->object().activeSelf());
  album.ShowAlbum(true);
  EXPECT_TRUE(view->object().activeSelf());
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST(ScreenShotAlbumResize, CopiesPixelByPixelWithoutSmoothing) {
  PixelImage source(2, 1);
  source.Set(0, 0, {255, 0, 0, 255});
  source.Set(1, 0, {0, 0, 255, 255});
  PixelImage big = ScreenShotAlbum::Resize(source, 4, 2);
  ASSERT_EQ(big.width(), 4);
  ASSERT_EQ(big.height(), 2);
  for (int y = 0; y < 2; ++y) {
    // Doubling the width makes columns 0 and 1 copies of the red pixel and 2 and 3 copies of the
    // blue one. Smoothing would give mixed colours where they meet.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(big.Get(x, y), source.Get(x / 2, 0)) << x << "," << y;
  }
}

class AlbumTogglesTest : public engine::testing::UiTest {
 protected:
  /// A paged view of `pages` pages, its toggle row and the handler on it.
  AlbumTogglesHandler& Build(int pages, int32_t limit) {
    engine::Canvas& hud = Hud();
    view = &engine::MakeScrollView(hud.object(), {600, 300}, {.horizontal = true, .vertical = false, .paged = true});
    view->content()->object().Add<engine::HorizontalLayout>(engine::RowLayout::Settings{.fitWidth = true});
    // A box is as wide as the view, 600, so each one makes exactly one page.
    for (int i = 0; i < pages; ++i) engine::MakeBox(view->content()->object(), engine::Color::White(), {600, 300}, "Page");
    engine::RectTransform& row = engine::MakeRect(hud.object(), "Row");
    pagination = &row.object().Add<PaginationManager>(PaginationManager::Settings{.scrollView = *view});
    return view->object().Add<AlbumTogglesHandler>(AlbumTogglesHandler::Settings{
        .paginationManager = *pagination,
        .toggleTemplate =
            [](Object& o) {
              o.Add<engine::Image>().rect().SetSizeDelta({30, 30});
              o.Add<engine::Toggle>();
            },
        .maxTogglesCount = limit});
  }

  std::vector<bool> States(const AlbumTogglesHandler& h) const {
    std::vector<bool> out;
    for (auto& t : h.toggles()) out.push_back(t->isOn());
    return out;
  }

  // These point at what the latest Build made and are no longer valid once the limit test has
  // destroyed its scene roots.
  engine::ScrollView* view = nullptr;
  PaginationManager* pagination = nullptr;
};

TEST_F(AlbumTogglesTest, OneTogglePerPageUpToTheLimitTheFirstOnAfterEveryBuild) {
  struct Case {
    int pages;
    int32_t limit;
    size_t toggles;
  };
  // The limit works as the highest page index to get a toggle: 2 gives three toggles and 0 gives
  // one. With -1 there is no limit, and 9 cannot give more than the five pages there are.
  for (Case c : {Case{5, 2, 3}, Case{5, -1, 5}, Case{5, 0, 1}, Case{5, 9, 5}, Case{1, -1, 1}}) {
    AlbumTogglesHandler& h = Build(c.pages, c.limit);
    engine->Tick();
    ASSERT_EQ(h.toggles().size(), c.toggles) << c.pages << " pages, limit " << c.limit;
    EXPECT_TRUE(h.toggles()[0]->isOn());
    EXPECT_EQ(pagination->pageToggles().size(), c.toggles);
    // Moves the choice to the last toggle, so that finding the first one on after the rebuild
    // shows it was set again and not merely left alone.
    h.toggles().back()->SetIsOn(true);
    h.BuildToggles();
    engine->Tick();
    EXPECT_EQ(h.toggles().size(), c.toggles);
    EXPECT_TRUE(h.toggles()[0]->isOn()) << "after a rebuild too";
    EXPECT_EQ(pagination->object().childCount(), c.toggles) << "the old row is gone";
    // Walking by index relies on Destroy leaving the roots in place until the tick below. If they
    // went at once, the indexes would shift and some roots would be skipped.
    for (size_t i = 0; i < scene().rootCount(); ++i) scene().root(i).Destroy();
    engine->Tick();
  }
}

TEST_F(AlbumTogglesTest, ATurnedOnToggleSendsTheViewToItsPageAndFollowsTheView) {
  AlbumTogglesHandler& h = Build(4, -1);
  engine->Tick();
  h.toggles()[2]->SetIsOn(true);
  engine->RunSeconds(0.5);
  EXPECT_EQ(view->page(), 2);
  EXPECT_EQ(States(h), (std::vector<bool>{false, false, true, false}));
  h.toggles()[2]->SetIsOn(false);
  engine->RunSeconds(0.5);
  EXPECT_EQ(view->page(), 2) << "switching one off goes nowhere";

  view->GoToPage(1);
  engine->RunSeconds(0.5);
  EXPECT_EQ(States(h), (std::vector<bool>{false, true, false, false})) << "the row follows the view";
  // The toggle that came on by following the view has not sent it anywhere else.
  EXPECT_EQ(view->page(), 1);
}

}  // namespace
}  // namespace foundation
