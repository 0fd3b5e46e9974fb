// Furniture the child moves stays where it was put: its place is written two seconds after a drop
// in locale-free numbers and read back when the room is built; damaged text leaves it where it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "../../characters/creators/creators_fixture.h"
#include "characters/drag/drag_drop_tracker.h"
#include "engine/storage/prefs.h"
#include "town/apartment/room_character_creator.h"
#include "town/apartment/draggable_object.h"

namespace town {
namespace {

// Checks the saved text form of a position, then drives whole pieces of furniture in a small built
// room. The room tests call Build first and then the drag handlers directly, with no touch input.
// A drop leads to a save in Prefs under the piece's name plus "_pos", and loading the scene again
// builds new pieces that read that key. What passes between the two rooms is therefore the saved
// text, not an object.
TEST(DraggableObjectPlace, TheSavedTextReadsBackOrIsRefused) {
  struct Case {
    const char* text;
    bool read;
    glm::vec3 place;
  } cases[] = {
      {"1.5,-2,0.25", true, {1.5f, -2.0f, 0.25f}},
      {" 3 , 4 , 5 ", true, {3, 4, 5}},
      {"1e-3,0,-7", true, {0.001f, 0, -7}},
      {"1,5,2,3", false, {}},  // commas as decimal marks: four parts
      {"1,2", false, {}},
      {"", false, {}},
      {"a,b,c", false, {}},
      {"1.5x,2,3", false, {}},
      {"nan,0,0", false, {}},
      {"1,2,", false, {}},
  };
  for (const Case& c : cases) {
    auto place = DraggableObject::ParsePosition(c.text);
    ASSERT_EQ(place.has_value(), c.read) << c.text;
    if (c.read) {
      EXPECT_EQ(*place, c.place) << c.text;
    }
  }
  for (glm::vec3 p : {glm::vec3{0.1f, -3.3333333f, 12345.678f}, glm::vec3{-0.0f, 1e-7f, 9.75f}}) {
    // An empty result never equals a place, so refused text fails here without being dereferenced.
    EXPECT_EQ(DraggableObject::ParsePosition(DraggableObject::FormatPosition(p)), p) << "written and read back the same";
  }
}

class DraggableObjectTest : public characters::testing::CreatorsTest {
 protected:
  /// A room whose carrying area runs from (-5, _, -8) to (5, _, -2), with a table and a lamp.
  void Build() {
    Place("ApartmentScene", [this](engine::Scene& s) {
      auto& creator = s.Create("Characters").Add<characters::RoomCharacterCreator>();
      // One thick and centred at -0.5, the floor has its top at y = 0, just where the pieces'
      // boxes (centre 0.5, height 1) have their undersides.
      s.Create("Floor").Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{.size = {40, 1, 40}, .center = {0, -0.5f, 0}});
      for (auto [name, id] : {std::pair{"Table", ""}, std::pair{"Lamp", "apartment_lamp"}}) {
        engine::Object& o = s.Create(name);
        o.transform().SetPosition({1.0f, 0.0f, -5.0f});
        o.Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{.size = {1, 1, 1}, .center = {0, 0.5f, 0}});
        o.Add<DraggableObject>(DraggableObject::Settings{.id = id, .roomCharacterCreator = creator});
      }
    });
    engine->Start("ApartmentScene");
    engine->Tick();
    auto* creator = engine->activeScene().FindObjectOfType<characters::RoomCharacterCreator>();
    // Set on the live creator, because the scene builder above does not set the area; a room
    // loaded again does not get it from here.
    creator->charactersDragAreaMinValues = {-5.0f, 0.0f, -8.0f};
    creator->charactersDragAreaMaxValues = {5.0f, 4.0f, -2.0f};
  }
  // Looks the name up on each call, so after a LoadScene it finds the new room's piece, while a
  // reference taken earlier belongs to the old room.
  engine::Object& Piece(const char* name) { return *engine->activeScene().Find(name); }
  characters::DragDropTracker& Tracker(const char* name) { return *Piece(name).Get<characters::DragDropTracker>(); }
};

TEST_F(DraggableObjectTest, APieceIsSavedTwoSecondsAfterItsDropAndPutBackThereNextTime) {
  Build();
  auto& table = Piece("Table");
  EXPECT_EQ(table.layer(), DraggableObject::kDraggableObjectsLayer);
  Tracker("Table").OnStartDragHandler(Tracker("Table"));
  table.transform().SetPosition({2.0f, 0.0f, -3.0f});
  Tracker("Table").OnStopDragHandler(Tracker("Table"));
  Run(1.0);
  table.transform().SetPosition({2.5f, 0.0f, -3.5f});  // picked up again and moved before the save
  // No handler is called for the second move, so the wait begun by the drop runs on: 1.0 + 1.05 =
  // 2.05 seconds, just past the two. Reading back 2.5 and not 2.0 shows that the place is taken at
  // the moment of saving, not at the drop.
  Run(1.05);
  auto saved = DraggableObject::ParsePosition(engine::Prefs::GetString("Table_pos"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->x, 2.5f);
  EXPECT_NEAR(saved->y, 0.0f, 0.01f) << "it settled on the floor";
  EXPECT_EQ(saved->z, -3.5f);
  EXPECT_FALSE(engine::Prefs::HasKey("Lamp_pos")) << "a piece never moved has no saved place";

  engine->LoadScene("ApartmentScene");
  engine->Tick();
  EXPECT_EQ(Piece("Table").transform().position(), *saved);
  EXPECT_EQ(Piece("Lamp").transform().position(), (glm::vec3{1.0f, 0.0f, -5.0f}));
}

TEST_F(DraggableObjectTest, DamagedSavedTextLeavesThePieceWhereTheRoomPutsIt) {
  Build();
  // Split at its commas this gives four parts, "2", "5;3", "0;1" and "0", where a place needs
  // three numbers. It is written after Build so that the second load is the one to meet it.
  engine::Prefs::SetString("Table_pos", "2,5;3,0;1,0");
  engine->LoadScene("ApartmentScene");
  engine->Tick();
  EXPECT_EQ(Piece("Table").transform().position(), (glm::vec3{1.0f, 0.0f, -5.0f}));
}

TEST_F(DraggableObjectTest, ACarriedPieceStaysInsideTheCarryingArea) {
  Build();
  auto& lamp = Piece("Lamp");
  Tracker("Lamp").OnStartDragHandler(Tracker("Lamp"));
  EXPECT_FALSE(lamp.Get<engine::Collider3D>()->enabled()) << "carried, it bumps into nothing";
  lamp.transform().SetPosition({9.0f, 3.0f, -12.0f});
  Tracker("Lamp").OnMoveHandler(Tracker("Lamp"));
  // The move handler clamps each axis by itself: x 9 comes down to 5, z -12 comes up to -8, and y
  // 3 lies within 0 to 4 and stays.
  EXPECT_EQ(lamp.transform().position(), (glm::vec3{5.0f, 3.0f, -8.0f}));
  Tracker("Lamp").OnStopDragHandler(Tracker("Lamp"));
  EXPECT_TRUE(lamp.Get<engine::Collider3D>()->enabled());
  EXPECT_TRUE(lamp.Get<engine::Rigidbody3D>()->useGravity()) << "let go, it falls to the floor";
}

TEST_F(DraggableObjectTest, OnlyAPrizePieceIsToldToAnalytics) {
  Build();
  for (const char* name : {"Table", "Lamp"}) Tracker(name).OnStopDragHandler(Tracker(name));
  auto& events = services->analytics().events();
  // No tick runs after the drops, so the event must already be recorded when the stop handlers
  // return.
  ASSERT_EQ(std::count_if(events.begin(), events.end(), [](auto& e) { return e.name == "Draggables"; }), 1);
}

}  // namespace
}  // namespace town
