// The pointing hand: how often a hint may show, counted in the preference store per scene, and
// what each kind of hint does.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "mini_game_fixture.h"

namespace minigames {
namespace {

using Type = Helper::HelperType;

// The fixture starts the scene and places a target on the canvas. Tests ask the hand to point at
// it, then read whether the hand is shown, where it is, and what the preference store holds under
// the scene's name and the hint's id.
class HelperTest : public testing::MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Start();
    // Laid out first, so the target's place on the screen holds.
    canvas->RebuildLayout();
    target = &canvas->object().CreateChild("Target");
    target->transform().SetPosition({640.0f, 540.0f, 0.0f});
  }
  bool Shown() { return helper->object().activeSelf(); }
  /// The full form on the target, the hand pulsing, with the limit.
  bool Hint(const std::string& id) {
    // The last two arguments say that the hand itself moves and that the hint is not unlimited.
    // With the limit in force the call may leave the hand hidden, which the return value tells.
    helper->SetHint(*target, Type::Scale, {700.0f, 500.0f, 0.0f}, id, true, false);
    return Shown();
  }

  // Owned by the canvas it was created on; this is only a way to reach it.
  engine::Object* target = nullptr;
};

// Each case starts from a different stored value and asks for the hint three times. With one
// earlier showing, the first request shows and its hide raises the count to 2, so the next two are
// refused.
TEST_F(HelperTest, AHintShowsUntilItHasBeenHiddenAsOftenAsTheLimitSays) {
  using Prior = std::variant<std::monostate, int, double, std::string>;
  struct Case {
    const char* id;
    // What the store holds before the first request. The empty alternative writes nothing, so the
    // key does not exist at all.
    Prior prior;
    std::vector<bool> shows;
    int stored;
  };
  EXPECT_EQ(helper->maxHintTimes, 2) << "the limit comes from the data";
  std::vector<std::string> warnings;
  int sink = engine::log::AddSink([&](engine::LogLevel level, std::string_view s) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(s);
  });
  for (const Case& c : {Case{"drag_wheel_sticker", {}, {true, true, false}, 2}, Case{"seen_once", 1, {true, false, false}, 2},
                        Case{"seen_enough", 2, {false, false, false}, 2}, Case{"written_oddly", std::string("twice"), {true, true, false}, 2},
                        Case{"odd_number", 0.5, {true, true, false}, 2}}) {
    // The key is the scene's name, an underscore and the id, as in "Garage_seen_once".
    std::string key = "Garage_" + std::string(c.id);
    if (auto* n = std::get_if<int>(&c.prior)) engine::Prefs::SetInt(key, *n);
    if (auto* t = std::get_if<std::string>(&c.prior)) engine::Prefs::SetString(key, *t);
    if (auto* d = std::get_if<double>(&c.prior)) engine::Prefs::SetFloat(key, static_cast<float>(*d));
    std::vector<bool> shows;
    for (int round = 0; round < 3; ++round) {
      shows.push_back(Hint(c.id));
      // Hiding is what adds to the count, so only a hint that did appear is hidden.
      if (shows.back()) helper->Show(false);
    }
    EXPECT_EQ(shows, c.shows) << c.id;
    // The fallback of -7 cannot be mistaken for a count, so a key that is missing or not a whole
    // number fails the check. Both odd values, a word and 0.5, are treated as no showings and
    // replaced by real counts.
    EXPECT_EQ(engine::Prefs::GetInt(key, -7), c.stored) << c.id;
  }
  engine::log::RemoveSink(sink);
  // Only the first request meets the word; the hide after it stores a number, so later rounds have
  // nothing to warn about.
  EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                          [](const std::string& w) { return w.find("Garage_written_oddly") != std::string::npos; }),
            1)
      << "an unreadable count is reported once";
}

TEST_F(HelperTest, UnlimitedHintsAndHintsWithoutAnIdAlwaysShowAndCountTheLastRememberedHint) {
  // This limited hint with an id is the one the hand remembers, and its hide makes the count 1.
  EXPECT_TRUE(Hint("tap_car"));
  helper->Show(false);
  for (int round = 0; round < 3; ++round) {
    // An unlimited hint does not replace the remembered id even though it brings its own, so its
    // hide counts for "tap_car".
    helper->SetHint(*target, Type::UpNDown, {0, 0, 0}, "ignored", true, true);
    EXPECT_TRUE(Shown());
    helper->Show(false);
    EXPECT_TRUE(Hint(""));
    helper->Show(false);
  }
  // One hide before the loop and two in each of three rounds make 1 + 3 * 2 = 7. The count is not
  // held at the limit of 2.
  EXPECT_EQ(engine::Prefs::GetInt("Garage_tap_car"), 7) << "every hide counted the one remembered hint";
  EXPECT_FALSE(engine::Prefs::HasKey("Garage_ignored"));
}

TEST_F(HelperTest, TheSlideShowsOverTheLimitButThePulseDoesNot) {
  // Five is already past the limit of two, so the pulsing hint is refused while the slide with the
  // same id still appears.
  engine::Prefs::SetInt("Garage_slide", 5);
  helper->ShowAndPlayScaling("slide");
  EXPECT_FALSE(Shown());
  helper->SetHint(glm::vec3{100, 100, 0}, glm::vec3{500, 300, 0}, "slide", Helper::LoopType::Once);
  EXPECT_TRUE(Shown());
  Run(0.5);
  // The slide runs between x 100 and 500. The range is wide on purpose: it shows that the hand is
  // well away from both ends without fixing the exact pace.
  float midway = helper->transform().position().x;
  EXPECT_GT(midway, 150.0f);
  EXPECT_LT(midway, 450.0f);
  Run(0.6);
  EXPECT_NEAR(helper->transform().position().x, 100.0f, 1e-3f) << "a single slide ends back where it began";
  helper->Show(false);
  EXPECT_EQ(engine::Prefs::GetInt("Garage_slide"), 5) << "a slide over its limit is not counted";
}

TEST_F(HelperTest, EachKindOfHintMovesWhatItShouldAndAPulsingObjectGoesOnAfterTheHandHides) {
  struct Case {
    Type type;
    bool handMoves;
  };
  // The last case repeats the pulse with the hand kept still, so that the object pulses instead.
  for (Case c : {Case{Type::Scale, true}, Case{Type::RotateAround, true}, Case{Type::UpNDown, true}, Case{Type::DragNDrop, true},
                 Case{Type::Scale, false}}) {
    // A pulse on the object outlives the hint that began it, so each case stops it and restores
    // the size before starting.
    engine::tween::CancelAll(*target);
    target->transform().SetLocalScale(1.0f);
    helper->SetHint(*target, c.type, {900.0f, 300.0f, 0.0f}, "", c.handMoves, true);
    if (c.type == Type::DragNDrop) {
      // The position passed has x 900, but a drag hint begins at the object, whose x is 640.
      EXPECT_NEAR(helper->transform().position().x, 640.0f, 1e-3f) << "it starts on the object";
    }
    glm::vec3 pos = helper->transform().position();
    glm::vec3 scale = helper->transform().localScale();
    glm::vec3 angles = helper->transform().localEuler();
    Run(0.5);
    // The kinds move in different ways, so a change in place, size or angle is enough.
    bool changed = helper->transform().position() != pos || helper->transform().localScale() != scale ||
                   helper->transform().localEuler() != angles;
    EXPECT_EQ(changed, c.handMoves) << static_cast<int>(c.type);
    helper->Show(false);
    if (!c.handMoves) {
      float s = target->transform().localScale().x;
      Run(0.2);
      EXPECT_NE(target->transform().localScale().x, s) << "the object keeps pulsing";
    }
    EXPECT_EQ(helper->transform().localScale(), glm::vec3(1.0f)) << "a hide puts the hand back to its size";
    EXPECT_NEAR(glm::length(helper->transform().localEuler()), 0.0f, 1e-3f) << "and turns it back upright";
  }
}

// Where the hand's fingertip is on the screen, from the picture as drawn: its own point in its rectangle.
glm::vec2 Fingertip(const Helper& helper) {
  const auto* hand = helper.object().child(0).Get<engine::Image>();
  const engine::Sprite* picture = hand ? hand->sprite() : nullptr;
  // A point off the screen makes the distance checks fail where a missing picture would otherwise
  // be read.
  if (!picture) return glm::vec2(-1.0f);
  std::array<glm::vec3, 4> corners = hand->rect().WorldCorners();
  // Turns the pivot from picture pixels into a share of the picture: a pivot of (32, 96) in one of
  // 128 by 128 gives (0.25, 0.75).
  glm::vec2 share = picture->pivot / glm::vec2(static_cast<float>(picture->rect.w), static_cast<float>(picture->rect.h));
  // Walks that share along the diagonal between opposite corners: from (600, 400) to (700, 500) it
  // gives (625, 475). The corners carry the current size, but the sum holds only while the hand is
  // not turned.
  return glm::vec2(corners[0]) + share * glm::vec2(corners[2] - corners[0]);
}

TEST_F(HelperTest, TheFingertipLandsOnAThingInTheRoomAndOnAButtonOnEveryScreen) {
  engine::Camera* eye = engine::Camera::main();
  ASSERT_NE(eye, nullptr);
  engine::Object& thing = engine::ActiveScene().Create("Thing");
  thing.transform().SetPosition({3.0f, -2.0f, 0.0f});
  engine::Button& button = engine::MakeButton(canvas->object(), "ui/button_play", nullptr, "Corner Button");
  button.rect().CentreOn(engine::Anchor::TopRight, {-120.0f, -120.0f});
  struct Case {
    glm::ivec2 screen;
    bool inTheRoom;
  };
  // The first hint ever shown comes first: that is the one a canvas used to lay back where it was made.
  for (Case c : {Case{{1280, 720}, true}, Case{{1280, 720}, false}, Case{{2520, 1080}, false}, Case{{2520, 1080}, true}}) {
    engine::Screen::SetOutputSize(c.screen);
    // Time for the new screen size to take effect before the aim is worked out, since the button
    // hangs from the top right corner and moves with it.
    Run(0.05);
    // The thing in the room needs the camera to find its screen point; the button's position
    // already is one.
    glm::vec3 aim = c.inTheRoom ? eye->WorldToScreenPoint(thing.transform().position()) : button.transform().position();
    helper->SetHint(c.inTheRoom ? thing : button.object(), Type::Scale, {aim.x, aim.y, 0.0f}, "", true, true);
    // The runs add up, so the looks come 0.05 and 0.45 seconds into the pulse. The fingertip has
    // to hold still while the hand around it changes size.
    for (double t : {0.05, 0.4}) {
      Run(t);
      glm::vec2 tip = Fingertip(*helper);
      EXPECT_NEAR(tip.x, aim.x, 2.0f) << c.screen.x << (c.inTheRoom ? " room" : " button") << " after " << t;
      EXPECT_NEAR(tip.y, aim.y, 2.0f) << c.screen.x << (c.inTheRoom ? " room" : " button") << " after " << t;
    }
    helper->Show(false);
  }
  // The output size is not part of the fixture, so it is put back for whatever runs next.
  engine::Screen::SetOutputSize({kWindowWidth, kWindowHeight});
}

TEST_F(HelperTest, FlippingMirrorsTheHandPicture) {
  helper->FlipPointer();
  // Only the sign of x turns the picture over. The whole vector is compared, so the z scale of 0
  // is fixed by this test too.
  EXPECT_EQ(helper->object().child(0).transform().localScale(), (glm::vec3{-1.0f, 1.0f, 0.0f}));
}

}  // namespace
}  // namespace minigames
