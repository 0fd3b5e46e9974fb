// The loading panel's wait and hop, the message box's OK and close, and the yes-or-no box.
#include <algorithm>
#include <string>
#include <vector>

#include "../../engine/ui/ui_fixture.h"
#include "engine/core/log.h"
#include "foundation/ui/popups/are_you_sure_popup.h"
#include "foundation/ui/popups/basic_popup.h"
#include "foundation/ui/popups/loading_panel.h"

namespace foundation {
namespace {

using engine::Anchor;
using engine::Color;
using engine::Object;
using Journal = std::vector<std::string>;

/// Collects the log's lines while it lives.
struct LogLines {
  // The sink writes into lines through this, so lines must exist before the sink is added. Members
  // are built in the order they are declared, which is why lines stands before token.
  LogLines() : token(engine::log::AddSink([this](engine::LogLevel, std::string_view s) { lines.emplace_back(s); })) {}
  // Takes the sink away before the members go, so a later log line cannot be written into a dead
  // object.
  ~LogLines() { engine::log::RemoveSink(token); }
  // Compares whole lines; a line that merely contains the text does not count.
  bool Has(std::string_view s) const { return std::find(lines.begin(), lines.end(), s) != lines.end(); }
  Journal lines;
  int token;
};

// Builds popups by hand on one canvas and reads their state tick by tick. Panels are made switched
// off, so that a test decides when the waiting and growing begin.
class PopupsTest : public engine::testing::UiTest {
 protected:
  /// A loading panel of plain boxes: a backdrop, and dots in a row 200 pixels apart.
  LoadingPanel& BoxPanel(int dots, Color backdrop) {
    Object& root = hud().object().CreateChild("Loading");
    root.Add<engine::RectTransform>().Stretch();
    root.Add<engine::Image>(engine::Image::Settings{.color = backdrop});
    // This must stay the first child of the root, because the tests reach it as child(0).
    engine::RectTransform& content = engine::MakeRect(root, "Content");
    LoadingPanel::Settings s;
    for (int i = 0; i < dots; ++i) {
      engine::Image& dot = engine::MakeBox(content.object(), Color::White(), {20, 20}, "Dot" + std::to_string(i));
      dot.rect().CentreOn(Anchor::Centre, {200.0f * i - 300.0f, -100.0f});
      s.dots.emplace_back(dot.object());
    }
    s.glue = engine::MakeBox(content.object(), Color::White(), {40, 40}, "Glue").object();
    s.mabbo = engine::MakeBox(content.object(), Color::White(), {60, 60}, "Mabbo").object();
    LoadingPanel& panel = root.Add<LoadingPanel>(std::move(s));
    // The panel is handed over asleep; its wait starts when a test switches it on.
    root.SetActive(false);
    return panel;
  }

  // The canvas is made on the first call and shared from then on, so the popups of a test sit on
  // the same one.
  engine::Canvas& hud() {
    if (!canvas) canvas = &Hud();
    return *canvas;
  }

  static float ScaleOf(Object& o) { return o.transform().localScale().x; }

  engine::Canvas* canvas = nullptr;
};

TEST_F(PopupsTest, ALoadThatEndsWithinTheWaitNeverShowsTheLoadingPanel) {
  LogLines log;
  // Two channels are out of range on purpose: 1.5 is cut to 255 and -0.2 to 0, while 0.25 * 255 =
  // 63.75 rounds to 64 and 0.8 * 255 is 204.
  LoadingPanel& panel = BoxPanel(3, Color{1.5f, 0.25f, -0.2f, 0.8f});
  engine::Image& backdrop = *panel.Get<engine::Image>();
  Object& content = panel.object().child(0);
  panel.object().SetActive(true);
  EXPECT_EQ(panel.bgColor(), (engine::Rgba8{255, 64, 0, 204})) << "captured, each channel clamped and rounded";
  // 80 ticks are about 1.33 s, still inside the wait, which is over just after 1.5 s.
  for (int tick = 0; tick < 80; ++tick) {
    engine->Tick();
    EXPECT_EQ(backdrop.alpha(), 0.0f) << tick;
    EXPECT_EQ(ScaleOf(content), 0.0f) << tick;
  }
  panel.object().SetActive(false);
  // Runs past the moment at which the wait would have ended, so a wait that outlived the switching
  // off would bring the backdrop up here.
  engine->RunSeconds(2.0);
  EXPECT_EQ(backdrop.alpha(), 0.0f);
  EXPECT_EQ(ScaleOf(content), 0.0f);
  // The odd spelling is part of the logged text and must match it letter for letter.
  EXPECT_TRUE(log.Has("Loading aimation enable"));
  EXPECT_TRUE(log.Has("Loading aimation disable"));
}

TEST_F(PopupsTest, TheMascotHopsADotASecondWhileThePieceTurns) {
  LoadingPanel& panel = BoxPanel(3, Color{0.5f, 0.5f, 1.0f, 1.0f});
  Object& content = panel.object().child(0);
  Object& mascot = *content.Find("Mabbo");
  Object& glue = *content.Find("Glue");
  // Read through the rectangles, so the screen is laid out as it is drawn.
  auto x = [&](Object& o) { return CentreOf(*o.Get<engine::RectTransform>()).x; };
  auto dotX = [&](int i) { return x(*content.Find("Dot" + std::to_string(i))); };
  panel.object().SetActive(true);

  engine->RunSeconds(1.5);
  engine->Tick();
  EXPECT_NEAR(panel.Get<engine::Image>()->color().b, 1.0f, 1e-6f) << "the backdrop is back once the wait is over";
  float largest = 0;
  for (int i = 0; i < 40; ++i) {
    engine->Tick();
    largest = std::max(largest, ScaleOf(content));
  }
  EXPECT_GT(largest, 1.02f) << "the content pops in with an overshoot";
  EXPECT_EQ(ScaleOf(content), 1.0f);

  // From here on a dot lasts a little more than a second, and the piece turns a tenth of a degree a frame.
  struct Stop {
    double at;
    int dot;
  };
  // Switching off and on starts again from the wait and the first dot, so the times below count
  // from the end of a fresh wait.
  panel.object().SetActive(false);
  panel.object().SetActive(true);
  engine->RunSeconds(1.5);
  engine->Tick();
  float turned = glue.transform().localAngle();
  double t = 0;
  // The mascot and the piece move on by one dot shortly after each full second, and after the
  // third dot they return to the first.
  for (Stop s : {Stop{0.1, 0}, Stop{0.95, 0}, Stop{1.1, 1}, Stop{2.1, 2}, Stop{3.1, 0}}) {
    engine->RunSeconds(s.at - t);
    t = s.at;
    EXPECT_EQ(panel.index(), s.dot) << s.at;
    EXPECT_NEAR(x(mascot), dotX(s.dot), 0.01f) << s.at;
    EXPECT_NEAR(x(glue), dotX(s.dot), 0.01f) << s.at;
  }
  // 3.1 s at 60 ticks a second are 186 ticks, so the piece has turned by about 18.6 degrees.
  EXPECT_NEAR(glue.transform().localAngle() - turned, 0.1f * 186, 0.05f);
}

TEST_F(PopupsTest, TheMessageBoxRunsTheLatestOkActionThenClosesAndEveryCloseRunsItsCallback) {
  BasicPopup& box = MakeBasicPopup(hud().object());
  Journal journal;
  box.Show("first", [&] { journal.push_back("ok 1"); }, [&] { journal.push_back("closed 1"); });
  // The second Show replaces the message and both callbacks of the first, which must never run.
  box.Show("12", [&] { journal.push_back("ok 2"); }, [&] { journal.push_back("closed 2"); });
  EXPECT_EQ(box.messageText()->text(), "12");
  Object& content = box.object().child(0);
  float largest = 0;
  for (int i = 0; i < 30; ++i) {
    engine->Tick();
    largest = std::max(largest, ScaleOf(content));
  }
  EXPECT_GT(largest, 1.02f) << "it arrives with an overshoot";
  EXPECT_EQ(ScaleOf(content), 1.0f);

  Tap(CentreOf(box.okButton()->rect()));
  // The OK action runs first; then the box closes, and closing runs the other callback.
  EXPECT_EQ(journal, (Journal{"ok 2", "closed 2"}));
  EXPECT_FALSE(box.object().activeSelf());

  // The callback stays: a close without a new Show runs it again; so does the cross.
  box.object().SetActive(true);
  box.object().SetActive(false);
  EXPECT_EQ(journal.back(), "closed 2");
  // The three entries are the OK action, its close and the close just made by hand.
  EXPECT_EQ(journal.size(), 3u);
  box.Show("", nullptr, [&] { journal.push_back("crossed"); });
  // Lets the box grow to its full size before the cross is tapped; a null OK action does not
  // hinder showing it.
  engine->RunSeconds(0.6);
  Tap(CentreOf(box.exitButton()->rect()));
  EXPECT_EQ(journal.back(), "crossed");
  EXPECT_FALSE(box.object().activeSelf());
}

// Adds a yes-or-no box whose buttons call it directly and whose listeners write the answers down
// in order.
class AreYouSureTest : public PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    Object& root = hud().object().CreateChild("Sure");
    root.Add<engine::RectTransform>().Stretch();
    root.Add<engine::Image>(engine::Image::Settings{.color = Color::Clear()});
    engine::Image& panel = engine::MakeBox(root, Color::White(), {600, 400}, "Popup");
    // The panel's own size is deliberately not 1, so a growth that simply ended at 1 would be
    // caught.
    panel.transform().SetLocalScale(0.8f);
    box = &root.Add<AreYouSurePopup>(AreYouSurePopup::Settings{.popup = panel.object()});
    engine::MakeButton(panel.object(), "ui/button_yes", [this] { box->YesButtonClicked(); }, "Yes")
        .rect().CentreOn(Anchor::Bottom, {150, 100});
    engine::MakeButton(panel.object(), "ui/button_no", [this] { box->NoButtonClicked(); }, "No")
        .rect().CentreOn(Anchor::Bottom, {-150, 100});
    box->onYesEvent.Add([this] { answers.push_back("yes"); });
    box->onNoEvent.Add([this] { answers.push_back("no"); });
    root.SetActive(false);
  }

  // Looked up anew for each tap, since the buttons move with the panel's scale. The tests let the
  // growth finish first.
  glm::vec2 Answer(const char* name) { return CentreOf(*box->popup()->Find(name)->Get<engine::RectTransform>()); }

  AreYouSurePopup* box = nullptr;
  Journal answers;
};

TEST_F(AreYouSureTest, GrowsToThePanelsOwnSizeInASecondEvenWhenShownAgainWhileGrowing) {
  // Shown once; shown again at once; shown again a moment into the growth.
  for (int againAfterTicks : {-1, 0, 12}) {
    box->Show();
    if (againAfterTicks >= 0) {
      engine->RunTicks(againAfterTicks);
      // Were the half-grown scale taken for the panel's own size here, the growth would end short
      // of 0.8.
      box->Show();
    }
    engine->Tick();
    EXPECT_EQ(box->object().activeSelf(), true);
    float largest = 0;
    for (int i = 0; i < 59; ++i) {
      engine->Tick();
      largest = std::max(largest, ScaleOf(*box->popup()));
    }
    EXPECT_GT(largest, 0.85f) << "a springy overshoot";
    EXPECT_LT(ScaleOf(*box->popup()), 0.8f + 0.05f);
    // This is the 61st tick since the last Show, a second and one tick, and the scale must now be
    // exact rather than near.
    engine->Tick();
    EXPECT_FLOAT_EQ(ScaleOf(*box->popup()), 0.8f) << againAfterTicks;
    box->NoButtonClicked();
  }
}

TEST_F(AreYouSureTest, EachAnswerTellsItsListenersAndCloses) {
  box->Show();
  engine->RunSeconds(1.1);
  Tap(Answer("Yes"));
  EXPECT_EQ(answers, Journal{"yes"});
  EXPECT_FALSE(box->object().activeSelf());
  // The listeners stay in place from one showing to the next, so one tap adds one answer to the
  // list.
  box->Show();
  engine->RunSeconds(1.1);
  Tap(Answer("No"));
  EXPECT_EQ(answers, (Journal{"yes", "no"}));
  EXPECT_FALSE(box->object().activeSelf());
}

}  // namespace
}  // namespace foundation
