// The apartment's creator: where friends stand and walk, how far they are carried, which furniture
// shows, and how a friend new to the child arrives.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "../../characters/creators/creators_fixture.h"
#include "engine/core/log.h"
#include "engine/render/asset_store.h"
#include "engine/render/particle_emitter.h"
#include "town/apartment/room_character_creator.h"
#include "town/apartment/draggable_object.h"

namespace characters::testing {
namespace {

using enum foundation::CharactersName;

/// A floor-laid marking picture `width` wide and `depth` deep, centred on x 0, from z `nearZ`.
engine::SpriteRenderer& Area(engine::Scene& s, const char* name, float width, float depth, float nearZ) {
  engine::Object& o = s.Create(name);
  auto& picture = o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "apartment/floor"});
  picture.SetDrawMode(engine::SpriteDrawMode::Tiled);
  // The size has to be set before the bounds are read, as the final position is worked out from
  // them.
  picture.SetSize({width, depth});
  glm::vec2 lo, hi;
  picture.LocalBounds(lo, hi);
  // Lying on the floor: the picture's height runs into the room.
  o.transform().SetEuler({90.0f, 0.0f, 0.0f});
  // At the origin the depths of the two edges are plain offsets from the object, ready to be added
  // to the position.
  o.transform().SetPosition({0.0f, 0.0f, 0.0f});
  glm::vec3 a = o.transform().TransformPoint({0.0f, lo.y, 0.0f});
  glm::vec3 b = o.transform().TransformPoint({0.0f, hi.y, 0.0f});
  // Moves the edge with the smaller z onto nearZ, whichever edge the turn has put there. For a
  // picture with its pivot in the centre and a depth of 3 the edges are at -1.5 and 1.5, so nearZ
  // -9 gives z -7.5 and an area from -9 to -6.
  o.transform().SetPosition({0.0f, 0.0f, nearZ - std::min(a.z, b.z)});
  return picture;
}

class RoomCharacterCreatorTest : public CreatorsTest {
 protected:
  // The areas are measured from a real picture, so these tests need the built assets. The store is
  // set after the base has been set up and taken away before the base is torn down.
  void SetUp() override {
    CreatorsTest::SetUp();
    engine::AssetStore::SetDefault(std::make_shared<engine::AssetStore>(PUDDLEWICK_BUILD_DIR "/assets"));
  }
  void TearDown() override {
    engine::AssetStore::SetDefault(nullptr);
    CreatorsTest::TearDown();
  }

  /// The room: walking 16 wide and 3 deep from z -9, carrying 40 wide and 6 deep from z -10.
  void Room(std::function<void(engine::Scene&, RoomCharacterCreator::Settings&)> more = {}) {
    // The builder keeps its own copy of the extra step, because it is stored and run later, when
    // the scene is built.
    Place("ApartmentScene", [this, more](engine::Scene& s) {
      RoomCharacterCreator::Settings settings;
      settings.charactersMoveArea = Area(s, "Move Area", 16.0f, 3.0f, -9.0f);
      settings.charactersDragArea = Area(s, "Drag Area", 40.0f, 6.0f, -10.0f);
      // Runs before the creator is made, so a test can still add spots or furniture to the
      // settings, which are moved away on the next line.
      if (more) more(s, settings);
      room = &s.Create("Characters").Add<RoomCharacterCreator>(std::move(settings));
    });
    engine->Start("ApartmentScene");
  }
  RoomCharacterSpawnerSettings Spot(engine::Scene& s, CharactersName name, float x) {
    engine::Object& o = s.Create("Spot " + std::string(foundation::Name(name)));
    // z -8 lies inside the walking depth of -9 to -6.
    o.transform().SetPosition({x, 0.0f, -8.0f});
    engine::Object& p = s.Create("Sparkle", &o);
    return {name, o, p.Add<engine::ParticleEmitter>()};
  }

  // Null until Room has started the scene.
  RoomCharacterCreator* room = nullptr;
};

TEST_F(RoomCharacterCreatorTest, TheAreasAreMeasuredFromTheirPictures) {
  Room();
  Run(0.05);
  EXPECT_FLOAT_EQ(room->charactersMoveAreaMinValues.x, -8.0f);
  EXPECT_FLOAT_EQ(room->charactersMoveAreaMaxValues.x, 8.0f);
  // The depths have gone through a turn of 90 degrees, so they are compared with a small
  // tolerance, while the widths are not affected by it.
  EXPECT_NEAR(room->charactersMoveAreaMinValues.z, -9.0f, 1e-4f);
  EXPECT_NEAR(room->charactersMoveAreaMaxValues.z, -6.0f, 1e-4f);
  EXPECT_NEAR(room->charactersDragAreaMinValues.z, -10.0f, 1e-4f);
  EXPECT_NEAR(room->charactersDragAreaMaxValues.z, -4.0f, 1e-4f);
  auto* camera = engine->activeScene().FindObjectOfType<town::CameraController>();
  // The carrying area is 40 wide, from -20 to 20; 4 less on each side leaves -16 to 16.
  EXPECT_FLOAT_EQ(camera->MinX(), -16.0f) << "the camera keeps 4 inside the carrying area";
  EXPECT_FLOAT_EQ(camera->MaxX(), 16.0f);
}

TEST_F(RoomCharacterCreatorTest, FriendsStandFromTheLeftAtEqualStepsAtRandomDepths) {
  Room();
  Own({Torvik, Tibbet, Dunmo, Jelvy});
  Run(0.1);
  ASSERT_EQ(room->kidsOnScene().size(), 4u);
  std::vector<float> xs;
  for (const auto& view : room->kidsOnScene()) {
    glm::vec3 p = view->transform().position();
    xs.push_back(p.x);
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_GE(p.z, -9.0f - 1e-4f);
    EXPECT_LE(p.z, -6.0f + 1e-4f);
  }
  // A step is the width divided by the number of friends, 16 / 4 = 4, counted from the left edge
  // at -8. The right edge at 8 stays free, unlike the street, where both ends do.
  EXPECT_EQ(xs, (std::vector<float>{-8.0f, -4.0f, 0.0f, 4.0f}));
  // The limits for carrying belong to the room's own kind of controller, so the cast also checks
  // that the room made that kind.
  auto* controller = dynamic_cast<RoomCharacterController*>(room->GetCharacter(Torvik));
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->minDragPosition, room->charactersDragAreaMinValues) << "carried within the carrying area";
  EXPECT_EQ(controller->maxDragPosition, room->charactersDragAreaMaxValues);
}

TEST_F(RoomCharacterCreatorTest, AFriendLetGoTooDeepIsBroughtBackToTheWalkingDepthOnly) {
  Room();
  Own({Torvik});
  Run(0.1);
  auto* controller = room->GetCharacter(Torvik);
  // x 20 is far outside the walking width of 8 but within the carrying area, so it must stay. z -2
  // is beyond the walking depth, which ends at -6, so that alone is corrected.
  controller->transform().SetPosition({20.0f, 0.0f, -2.0f});
  room->CharacterStopDrag(*controller->dragTracker);
  glm::vec3 p = controller->transform().position();
  EXPECT_EQ(p.x, 20.0f);
  EXPECT_NEAR(p.z, -6.0f, 1e-4f);
}

TEST_F(RoomCharacterCreatorTest, LockedDecorationsHideUntilTheirPrizeIsWon) {
  std::vector<town::DraggableObject*> pieces;
  Room([&](engine::Scene& s, RoomCharacterCreator::Settings& settings) {
    for (auto [name, id] : {std::pair{"Table", ""}, std::pair{"Lamp", "apartment_lamp"}, std::pair{"Plant", "apartment_plant"}}) {
      auto& piece = s.Create(name).Add<town::DraggableObject>(town::DraggableObject::Settings{.id = id, .roomCharacterCreator = {}});
      pieces.push_back(&piece);
      settings.draggedObjects.push_back(piece);
    }
  });
  // Won before the creator's first run, so the plant is already free when the furniture is looked
  // through. The lamp's prize is never won, which makes it the one locked piece.
  save->userData.UnlockApartementPrize("apartment_plant");
  Run(0.05);
  EXPECT_TRUE(pieces[0]->object().activeSelf());
  EXPECT_FALSE(pieces[1]->object().activeSelf());
  EXPECT_TRUE(pieces[2]->object().activeSelf());
  ASSERT_EQ(room->lockedDraggableObjects.size(), 1u);
  EXPECT_EQ(room->lockedDraggableObjects.front().get(), pieces[1]);
}

TEST_F(RoomCharacterCreatorTest, TheCameraFramesTheSpotsOfArrivingFriends) {
  Room([&](engine::Scene& s, RoomCharacterCreator::Settings& settings) {
    // The three friends asked for stand at 2, 10 and 6, which puts the middle at 6. The spot
    // without a friend must not count: with -3 included the mean would be 3.75.
    settings.charactersSpawnerSettings = {Spot(s, Torvik, 2.0f), Spot(s, Tibbet, 10.0f), Spot(s, Dunmo, 6.0f), Spot(s, None, -3.0f)};
  });
  Run(0.05);
  bool framed = false;
  room->CenterCameraBetweenCharacters({Torvik, Tibbet, Dunmo}, [&] { framed = true; });
  // The camera needs between 0.7 and 0.8 seconds, and the callback waits for the end of the move.
  Run(0.7);
  EXPECT_FALSE(framed);
  Run(0.1);
  EXPECT_TRUE(framed);
  EXPECT_FLOAT_EQ(engine::Camera::main()->transform().position().x, 6.0f);

  bool nobody = false;
  room->CenterCameraBetweenCharacters({}, [&] { nobody = true; });
  // Checked without letting any time pass, so the callback has to come from inside the call. A
  // caller waiting for it would hang if an empty list were ignored.
  EXPECT_TRUE(nobody) << "nobody to frame: at once";
}

TEST_F(RoomCharacterCreatorTest, ANewFriendArrivesAtItsSpotHiddenThenShownThenWanders) {
  Room([&](engine::Scene& s, RoomCharacterCreator::Settings& settings) {
    // Lunabel has no spot of her own here, so the one for None at x -3 has to serve.
    settings.charactersSpawnerSettings = {Spot(s, Torvik, 2.0f), Spot(s, None, -3.0f)};
  });
  Run(1.1);
  save->OpenCharacter(Lunabel);
  bool shown = false;
  room->StartRoutine(room->CreateCharacterFirstTime(Lunabel, [&] { shown = true; }, false));
  // The friend already exists at this point but is still switched off, and the missing spot has
  // been logged once.
  Run(0.15);
  auto errors = engine::log::TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find("No Spawn setting for character Lunabel"), std::string::npos);
  auto* controller = room->GetCharacter(Lunabel);
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->transform().position().x, -3.0f) << "at the spot for friends without their own";
  EXPECT_FALSE(controller->object().activeSelf());
  Run(0.5);
  EXPECT_TRUE(controller->object().activeSelf());
  EXPECT_TRUE(shown);
  // 0.15, 0.5 and 2.8 seconds make 3.45 since the routine began. The next half second takes it to
  // 3.95, and the friend must have set off in between.
  Run(2.8);
  EXPECT_EQ(controller->transform().position().x, -3.0f) << "it stands a while after showing";
  Run(0.5);
  EXPECT_NE(controller->transform().position().x, -3.0f) << "then it wanders off";

  // The drop is reported directly, without a finger. The first one stores the hint's key and sends
  // the event; the second finds the key set and must stay silent.
  controller->OnCharacterDrop(*controller);
  EXPECT_EQ(engine::Prefs::GetInt(RoomCharacterCreator::kIntroHintKey), 1);
  auto names = EventNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "room_first_drag_drop"), 1);
  controller->OnCharacterDrop(*controller);
  names = EventNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "room_first_drag_drop"), 1) << "only the first drop";
}

TEST_F(RoomCharacterCreatorTest, WithoutSpotsNobodyArrivesAndTheCallerIsNotCalled) {
  Room();
  Run(0.05);
  bool shown = false;
  room->StartRoutine(room->CreateCharacterFirstTime(Lunabel, [&] { shown = true; }, false));
  // Longer than the 0.65 seconds within which a friend with a spot is shown, so the callback is
  // missing and not just late.
  Run(1.0);
  auto errors = engine::log::TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find("No Spawn setting for any character"), std::string::npos);
  EXPECT_FALSE(shown);
  // The routine gives up before it makes a friend, so nothing half arrived is left in the room.
  EXPECT_FALSE(room->GetCharacter(Lunabel));
}

}  // namespace
}  // namespace characters::testing
