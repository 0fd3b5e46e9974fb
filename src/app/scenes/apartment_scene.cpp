/*
 * Builds the apartment from a fixed table of furniture and three tiled strips. The camera comes
 * first, then a Room object that is handed to every strip and sprite. Strips go on the Background
 * layer and furniture on Props, where each table row brings its own place, scale and order.
 */
#include "app/scenes/apartment_scene.h"

#include <array>

#include "app/scenes/scene_pieces.h"

namespace app {
namespace {

// Where the wall meets the floor, in world units from the middle of the screen.
constexpr float kWallFoot = -0.79f;
// The room is 2520 pixels wide, so it fills a 21:9 screen.
constexpr float kRoomWidth = 25.2f;

// The room in three depths: things against the wall are drawn smaller, the front row at full size.
constexpr float kBackRow = 0.8f;
constexpr float kMiddleRow = 0.92f;
constexpr float kFrontRow = 1.0f;

// One row of the table: the sprite's id, its place, a uniform scale and its order within Props.
// Bathtub and bathtub_front share a place, so only their orders, 3 and 4, set them apart.
struct Piece {
  const char* sprite;
  glm::vec2 at;
  float scale;
  int order;
};

// The size must match the rows. One row too many fails to compile; one too few leaves a last piece
// with a null sprite, which AddFurniture would read as text.
constexpr std::array<Piece, 31> kRoom = {{
    // On the wall.
    {"apartment/picture_heart", {-11.11f, 3.12f}, kBackRow, 0},
    {"apartment/picture_boat", {-9.05f, 2.27f}, kBackRow, 0},
    {"apartment/coat_hooks", {-7.9f, 1.66f}, kBackRow, 0},
    {"apartment/wall_clock", {-0.89f, 3.05f}, kBackRow, 0},
    {"apartment/window", {3.31f, 0.87f}, 0.85f, 0},
    {"apartment/picture_sun", {6.20f, 3.25f}, kBackRow, 0},
    {"apartment/picture_sun", {8.68f, 2.75f}, kBackRow, 0},
    {"apartment/wall_shelf", {9.01f, 1.50f}, kBackRow, 0},
    {"apartment/picture_heart", {10.70f, 3.12f}, kBackRow, 0},
    // Against the wall.
    {"apartment/bathroom_nook", {-3.31f, -0.90f}, 0.86f, 1},
    {"apartment/plant_quiet", {-11.43f, -1.08f}, 0.85f, 2},
    {"apartment/door_closed", {-6.29f, -0.87f}, kBackRow, 2},
    {"apartment/bathtub", {-4.11f, -0.95f}, kBackRow, 3},
    {"apartment/bathtub_front", {-4.11f, -0.95f}, kBackRow, 4},
    {"apartment/toilet", {-2.24f, -0.98f}, kBackRow, 3},
    {"apartment/fridge", {-0.90f, -0.98f}, kBackRow, 3},
    {"apartment/kitchen_counter", {0.82f, -0.98f}, kBackRow, 3},
    {"apartment/lamp", {4.71f, -1.03f}, kBackRow, 3},
    {"apartment/closet_closed", {6.20f, -0.98f}, kBackRow, 3},
    {"apartment/plant_quiet", {11.58f, -1.08f}, 0.85f, 2},
    {"apartment/bath_mat", {-4.08f, -1.35f}, kBackRow, 5},
    // The middle of the room.
    {"apartment/sofa", {-0.63f, -3.07f}, kMiddleRow, 20},
    {"apartment/bed", {3.47f, -3.07f}, kMiddleRow, 20},
    {"apartment/bed_blanket", {3.47f, -3.07f}, kMiddleRow, 21},
    // The front, nearest the child.
    {"apartment/rug", {1.46f, -4.97f}, kFrontRow, 29},
    {"apartment/music_note_glow", {-3.28f, -2.72f}, kFrontRow, 30},
    {"apartment/puff", {-5.69f, -4.88f}, kFrontRow, 31},
    {"apartment/stereo", {-2.99f, -4.97f}, kFrontRow, 31},
    {"apartment/table", {1.49f, -4.68f}, kFrontRow, 31},
    {"apartment/toy_box", {4.68f, -4.92f}, kFrontRow, 31},
    {"apartment/plant", {6.41f, -4.89f}, kFrontRow, 31},
}};

// All three strips share the wall's foot and the room's width, so changing either constant moves
// or widens them together; the furniture's places are written out and do not follow.
void AddWallsAndFloor(engine::Scene& s, engine::Object& room) {
  AddTiled(s, &room, "Back Wall", "apartment/back_wall", "Background", 0, {0, kWallFoot}, {kRoomWidth, 6.8f});
  AddTiled(s, &room, "Floor", "apartment/floor", "Background", 1, {0, kWallFoot}, {kRoomWidth, 4.61f});
  AddTiled(s, &room, "Skirting", "apartment/skirting", "Background", 2, {0, kWallFoot}, {kRoomWidth, 0.34f});
}

void AddFurniture(engine::Scene& s, engine::Object& room) {
  for (const Piece& piece : kRoom) {
    std::string_view id(piece.sprite);
    // The object is named by what follows the slash: "apartment/sofa" becomes "sofa". Pieces that
    // repeat a sprite, such as picture_sun, therefore share a name, and a name alone does not pick
    // out one of them.
    engine::Object& o = AddSprite(s, &room, std::string(id.substr(id.find('/') + 1)), piece.sprite, "Props", piece.order, piece.at);
    o.transform().SetLocalScale(piece.scale);
  }
}

}  // namespace

void BuildApartment(engine::Scene& s) {
  AddCamera(s, 0.0f, engine::Color::Hex(0xFBE3CF));
  engine::Object& room = s.Create("Room");
  AddWallsAndFloor(s, room);
  AddFurniture(s, room);
}

}  // namespace app
