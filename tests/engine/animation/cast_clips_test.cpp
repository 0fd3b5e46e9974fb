// The game's own cast: its rig, clips and state machine, held to what the art asks of them.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "animation_fixture.h"

namespace engine {
namespace {

using testing::AnimationTest;

std::set<std::string> SheetSprites(const std::string& sheet) {
  std::ifstream in(std::string(PUDDLEWICK_SOURCE_DIR) + "/assets/art/" + sheet + ".svg");
  std::stringstream text;
  text << in.rdbuf();
  std::string svg = text.str();
  std::set<std::string> ids;
  std::regex sprite(R"re(<g id="([^"]+)" data-box)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), sprite); it != std::sregex_iterator(); ++it) ids.insert((*it)[1]);
  return ids;
}

class CastTest : public AnimationTest {
 protected:
  Rig& MakeCast(const std::string& who, std::vector<std::string> garments = {}) {
    Object& o = Make(who);
    return o.Add<Rig>(Rig::Settings{.rig = "cast", .character = who, .garments = std::move(garments)});
  }
  /// World position in drawing pixels, y up.
  static glm::vec2 Px(Rig& rig, const char* bone) { return glm::vec2(rig.Bone(bone)->transform().position()) * 100.0f; }
};

TEST_F(CastTest, EveryoneWearsAndPlaysEverythingWithSpritesOfTheSheet) {
  auto sprites = SheetSprites("cast");
  ASSERT_GT(sprites.size(), 100u);
  auto rig = animation->library().Rig("cast");
  auto clips = animation->library().Clips("cast");
  ASSERT_TRUE(rig && clips);
  ASSERT_EQ(rig->characters.size(), 15u);
  for (auto& who : rig->characters) {
    // The grown-ups keep their own clothes on: Posy takes only hats and shoes, Tinta (her beret is her own) only shoes.
    bool grownUp = who.name == "posy" || who.name == "tinta";
    std::vector<std::string> garments = {"hat_party", "sneakers"};
    if (!grownUp) garments.push_back("raincoat");
    Rig& r = MakeCast(who.name, garments);
    Armature& armature = r.object().Add<Armature>();
    for (auto& [name, clip] : clips->clips) {
      armature.Play(name, 1);
      for (int tick = 0; tick < clip->duration * 60 + 5; ++tick) {
        engine->Tick();
        for (Slot* s : r.slots()) {
          if (!s->attachment().empty()) {
            EXPECT_TRUE(sprites.count(s->attachment())) << who.name << " " << name << ": " << s->attachment();
          }
        }
      }
      EXPECT_FALSE(armature.isPlaying()) << name;
    }
    EXPECT_EQ(r.FindSlot("hat")->attachment(), who.name == "tinta" ? "" : "hat_party");
    EXPECT_EQ(r.FindSlot("shoe_l")->attachment(), "shoes_sneaker_l");
    EXPECT_EQ(r.FindSlot("outfit_body")->attachment(), grownUp ? "" : "outfit_raincoat_body");
    EXPECT_EQ(r.FindSlot("back")->attachment(), who.name == "dunmo" ? "dunmo_shell" : "");
    r.object().DestroyImmediate();
  }
}

TEST_F(CastTest, IdleBreathesBlinksAndSwingsATail) {
  Rig& torvik = MakeCast("torvik");
  Rig& tibbet = MakeCast("tibbet");
  torvik.object().Add<Armature>().Play("idle");
  tibbet.object().Add<Armature>().Play("idle");
  glm::vec2 foot = Px(torvik, "foot_l");
  float headLow = 1e9f, headHigh = -1e9f, tailLow = 1e9f, tailHigh = -1e9f, fastest = 0.0f;
  int closedTicks = 0, blinks = 0;
  bool wasClosed = false;
  glm::vec2 lastHead = Px(torvik, "head");
  for (int tick = 0; tick < 450; ++tick) {
    engine->Tick();
    glm::vec2 head = Px(torvik, "head");
    headLow = std::min(headLow, head.y), headHigh = std::max(headHigh, head.y);
    fastest = std::max(fastest, glm::length(head - lastHead));
    lastHead = head;
    float tail = ClockwiseAngle(tibbet, "tail");
    tailLow = std::min(tailLow, tail), tailHigh = std::max(tailHigh, tail);
    bool closed = torvik.FindSlot("eyes")->attachment() == "face_eyes_closed";
    closedTicks += closed;
    blinks += closed && !wasClosed;
    wasClosed = closed;
    EXPECT_EQ(Px(torvik, "foot_l"), foot);
  }
  // A head that rises and falls a few pixels, never in a jerk.
  EXPECT_GT(headHigh - headLow, 2.0f);
  EXPECT_LT(headHigh - headLow, 6.0f);
  EXPECT_LT(fastest, 0.5f);
  // Two blinks in 7.5 s, each about 0.12 s.
  EXPECT_EQ(blinks, 2);
  EXPECT_GE(closedTicks, 12);
  EXPECT_LE(closedTicks, 16);
  EXPECT_GT(tailHigh - tailLow, 10.0f);
  EXPECT_EQ(torvik.FindSlot("tail")->attachment(), "");
  EXPECT_EQ(tibbet.FindSlot("tail")->attachment(), "tibbet_tail");
}

TEST_F(CastTest, TheCastControllerAnswersTouchesCarryingAndCheers) {
  Rig& torvik = MakeCast("torvik");
  Animator& animator = torvik.object().Add<Animator>(Animator::Settings{.controller = "cast"});
  std::vector<std::string> heard;
  animator.OnEvent.Add([&](const ClipEvent& e) { heard.push_back(e.name + e.stringValue); });
  engine->RunTicks(30);
  EXPECT_EQ(animator.state(), "idle");

  // A touch is answered at once by a squash, then back to idle.
  animator.SetTrigger("touched");
  engine->Tick();
  EXPECT_EQ(animator.state(), "squash");
  engine->RunTicks(3);
  EXPECT_GT(torvik.Bone("root")->transform().localScale().x, 1.05f);
  engine->RunTicks(30);
  EXPECT_EQ(animator.state(), "idle");

  animator.SetBool("walking", true);
  engine->RunTicks(40);
  EXPECT_EQ(animator.state(), "walk");
  animator.SetBool("walking", false);
  animator.SetBool("carried", true);
  engine->Tick();
  EXPECT_EQ(animator.state(), "lifted");
  animator.SetBool("carried", false);
  engine->RunTicks(20);
  EXPECT_EQ(animator.state(), "idle");

  // A cheer: a jump with the arms overhead, drawn as the sheet draws the reach.
  heard.clear();
  animator.SetTrigger("cheer");
  engine->Tick();
  EXPECT_EQ(animator.state(), "happy");
  engine->RunTicks(26);
  glm::vec2 torso = Px(torvik, "torso");
  glm::vec2 hand = Px(torvik, "hand_l") - torso;
  EXPECT_NEAR(hand.x, -95.0f, 1.0f);
  EXPECT_NEAR(hand.y, 225.5f, 1.0f);
  EXPECT_GT(Px(torvik, "root").y, 40.0f);
  EXPECT_EQ(torvik.FindSlot("eyes")->attachment(), "face_eyes_happy");
  engine->RunTicks(60);
  EXPECT_EQ(animator.state(), "idle");
  EXPECT_EQ(heard, (std::vector<std::string>{"jump", "land"}));
}

// The art teacher's controller: the classroom plays her states by name, each drawn with her own parts.
TEST_F(CastTest, TheArtTeacherWalksTurnedAndFacesTheRoomWhenCaughtOrHappy) {
  auto sprites = SheetSprites("cast");
  Rig& tinta = MakeCast("tinta");
  Animator& animator = tinta.object().Add<Animator>(Animator::Settings{.controller = "teacher"});
  std::vector<float> clapGaps;
  animator.OnEvent.Add([&](const ClipEvent& e) {
    if (e.name != "clap") return;
    clapGaps.push_back(glm::length(glm::vec2(tinta.AnchorPosition("hand_l") - tinta.AnchorPosition("hand_r"))) * 100.0f);
  });
  engine->RunTicks(20);
  // She walks from the start, turned the way she goes.
  EXPECT_EQ(animator.state(), "Street_Walking_FL");
  EXPECT_EQ(tinta.FindSlot("head")->attachment(), "tinta_head_side");
  EXPECT_GT(tinta.Bone("eyes")->transform().localPosition().x * 100.0f, 10.0f);

  struct Look {
    const char* state;
    const char* head;  // at the end of the first pass
    const char* eyes;
  };
  for (const Look& look : {Look{"Street_Walking_FL", "tinta_head_side", "face_eyes_open"},
                           Look{"Art_teacher_catching_us", "tinta_head", "face_eyes_open"},
                           Look{"Art_teacher_Happy", "tinta_head", "face_eyes_happy"},
                           Look{"Art_teacher_happy", "tinta_head", "face_eyes_happy"},
                           Look{"idle", "tinta_head", "face_eyes_open"}}) {
    ASSERT_TRUE(animator.HasState(look.state)) << look.state;
    animator.Play(look.state);
    int ticks = static_cast<int>(animator.stateLength() * 60) - 2;
    for (int tick = 0; tick < ticks; ++tick) {
      engine->Tick();
      for (Slot* s : tinta.slots()) {
        if (s->attachment().empty()) continue;
        EXPECT_TRUE(sprites.count(s->attachment())) << look.state << ": " << s->attachment();
      }
    }
    // Only the game moves her from state to state.
    EXPECT_EQ(animator.state(), look.state);
    EXPECT_EQ(tinta.FindSlot("head")->attachment(), look.head) << look.state;
    EXPECT_EQ(tinta.FindSlot("eyes")->attachment(), look.eyes) << look.state;
    EXPECT_EQ(tinta.FindSlot("hat")->attachment(), "") << look.state;
  }
  // Caught, she stops facing the room and holds that look until the game sets her walking again.
  animator.Play("Art_teacher_catching_us");
  engine->RunTicks(200);
  EXPECT_EQ(tinta.FindSlot("head")->attachment(), "tinta_head");
  EXPECT_NEAR(tinta.Bone("eyes")->transform().localPosition().x, 0.0f, 0.01f);
  // Her palms meet at every clap: the hands (30 px across) overlap.
  ASSERT_EQ(clapGaps.size(), 3u);
  for (float gap : clapGaps) EXPECT_LT(gap, 30.0f);
}

// The same input gives the same pictures, tick for tick, from one run to the next.
TEST_F(CastTest, PlayIsDeterministic) {
  auto run = [&] {
    engine.reset();
    engine = std::make_unique<Engine>(testing::ManualSettings());
    animation = &engine->AddSystem<AnimationSystem>(PUDDLEWICK_SOURCE_DIR "/assets/rigs");
    engine->RegisterScene("Test", [](Scene&) {});
    engine->Start("Test");
    Rig& rig = MakeCast("gorbin", {"hat_crown"});
    Animator& animator = rig.object().Add<Animator>(Animator::Settings{.controller = "cast"});
    std::vector<float> trace;
    for (int tick = 0; tick < 400; ++tick) {
      if (tick == 50) animator.SetBool("walking", true);
      if (tick == 120) animator.SetTrigger("touched");
      if (tick == 200) animator.SetFloat("walkSpeed", 1.7f);
      if (tick == 300) animator.SetBool("carried", true);
      engine->Tick();
      for (const char* bone : {"hip", "head", "hand_r", "foot_l", "tail"}) {
        glm::vec3 p = rig.Bone(bone)->transform().position();
        trace.insert(trace.end(), {p.x, p.y});
      }
      trace.push_back(rig.FindSlot("eyes")->attachment().size());
    }
    return trace;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace engine
