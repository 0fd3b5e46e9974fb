// The battery station as the child sees it, at a small 16:9 and a wide 21:9 window: the car with
// its energy button, the close-up with the cable cards, the cover aside with the clamps, and the
// pedal charger, drawn to battery_look_*.png in the build folder.
#include <filesystem>

#include "../../../look_shots.h"

#include "../garage_fixture.h"
#include "engine/ui/rect_transform.h"
#include "minigames/framework/button_2d.h"
#include "minigames/garage/battery/cable.h"
#include "minigames/garage/battery/cable_item.h"
#include "minigames/garage/battery/clamp.h"
#include "minigames/garage/battery/energy_point.h"
#include "minigames/garage/battery/pedal.h"
#include "minigames/garage/garage_car.h"

namespace garage {
namespace {

// Plays the battery station once per window size and saves a picture at five moments, from the
// workshop to the pedal. Shoot takes the picture and puts the window size in its file name, while
// Carry and PlugIn do the finger work. Nothing compares the pictures; the steps only have to bring
// the scene to the right state, so the waits decide what each picture shows.
class BatteryLookTest : public testing::GarageTest, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  void Shoot(const std::string& what) {
    glm::ivec2 w = GetParam();
    auto path = std::filesystem::path(PUDDLEWICK_BUILD_DIR) /
                ("battery_look_" + what + "_" + std::to_string(w.x) + "x" + std::to_string(w.y) + ".png");
    // A name comes out as battery_look_close_up_1280x720.png, so the runs for the two sizes do not
    // overwrite each other.
    looks::Shot(*p, path, [this](const engine::PlaytestAnswer& a) { Keep(a); });
  }
  void Carry(glm::vec2 from, glm::vec3 to, bool letGo = true) {
    Keep(p->Down(from.x, from.y));
    Keep(p->Move(from.x - 40, from.y));
    Wait(0.1);
    glm::vec2 w = WindowOf(to);
    Keep(p->Move(w.x, w.y));
    Wait(0.2);
    if (letGo) Keep(p->Up());
  }
  glm::vec2 WindowOfUi(engine::Object& o) {
    auto c = o.Get<engine::RectTransform>()->WorldCorners();
    return engine::Screen::ScreenToWindow(glm::vec2(c[0] + c[2]) * 0.5f);
  }
  // With letGo false the plug is still held on return, and the caller must send the Up before the
  // next press.
  void PlugIn(CableType type, bool letGo = true) {
    for (auto* card : FindAll<CablePartUIItem>()) {
      // Skips used-up cards that are still listed. After the first live card of the colour the
      // loop returns, so one call makes at most one drag.
      if (card->CableType() != type || card->object().destroyRequested()) continue;
      for (auto* socket : FindAll<Cable>())
        if (socket->CableType() == type) Carry(WindowOfUi(card->object()), socket->transform().position(), letGo);
      return;
    }
  }
};

TEST_P(BatteryLookTest, EachViewOfTheBatteryStation) {
  Open("Dunmo", R"({"characters":[{"name":2,"clothers":[],"carriedPrizes":[]}],"gameData":{"gameBuilding":11,"gameCharacter":2}})",
       GetParam());
  Wait(5.0);
  Shoot("workshop");
  TapWorld(Find<GarageCar>().FixEnergy()->transform().position());
  Wait(3.5);
  Shoot("close_up");
  PlugIn(CableType::Green);
  Wait(1.5);
  // Red is kept in the hand so that the picture shows one cable plugged, one being carried and one
  // still in the strip.
  PlugIn(CableType::Red, false);
  Wait(0.1);
  Shoot("cables");
  Keep(p->Up());
  PlugIn(CableType::Yellow);
  // Covers the last plug settling, its lamp flashing and the cover sliding away, so the clamps are
  // out for the picture.
  Wait(5.5);
  Shoot("clamps");
  for (EnergyPointType type : {EnergyPointType::Plus, EnergyPointType::Minus}) {
    glm::vec3 post{};
    for (auto* t : FindAll<EnergyPoint>())
      if (t->EnergyPointType() == type) post = t->transform().position();
    for (auto* c : FindAll<Clamp>())
      if (c->EnergyPointType() == type)
        Carry(WindowOf(c->transform().position() + glm::vec3(0.0f, 0.9f, 0.0f)), {post.x, -1.2f, 0.0f});
    Wait(0.7);
  }
  Wait(0.5);
  glm::vec3 pedal = Find<Pedal>().transform().position() + glm::vec3(0.0f, 0.5f, 0.0f);
  TapWorld(pedal);
  // Long enough for the pedal to come back up, so the second tap counts too. The picture follows
  // only 0.3 s after it, while that press is still playing.
  Wait(1.3);
  TapWorld(pedal);
  Wait(0.3);
  Shoot("pedal");
}

INSTANTIATE_TEST_SUITE_P(Windows, BatteryLookTest, ::testing::Values(glm::ivec2{1280, 720}, glm::ivec2{2520, 1080}));

}  // namespace
}  // namespace garage
