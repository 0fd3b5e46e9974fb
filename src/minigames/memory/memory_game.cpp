/*
 * Runs the memory game from the first deal to the end of play. OnSceneStart gathers the scene's
 * parts and calls UpdateLevel, which deals pairs of cards that share a name. A press reaches
 * SelectObject; the second pick starts Compare, which scores or rejects the pair, and the last
 * match starts LevelUp, which leads to the next grid or to Victory. Meanwhile Tick drains the
 * clock, and UpdateTime ends the game when it is empty. These steps share firstOfPair, matched,
 * pairsLeftOnBoard and gameOver, and the delays must keep their order so that Compare is done
 * before a new grid is dealt.
 */
#include "minigames/memory/memory_game.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "foundation/audio/audio_service.h"
#include "foundation/services/analytics_logger.h"
#include "foundation/session/session_data.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/result_view.h"
#include "minigames/memory/memory_parts.h"

namespace QuoppleGame {

namespace {

constexpr const char* kTemplateName = "Template";

// A stored record of another kind reads as never written; the game says so once.
float StoredFloat(const std::string& key) {
  // NaN is the default because 0 could be a real stored score. HasKey then tells a missing record
  // from an unreadable one, and both count as 0.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  float v = engine::Prefs::GetFloat(key, nan);
  if (!std::isnan(v)) return v;
  if (engine::Prefs::HasKey(key)) engine::log::Warning("{} is not a score; it counts as none yet", key);
  return 0.0f;
}

std::string SceneName() {
  auto& e = engine::Engine::Current();
  return e.hasActiveScene() ? e.activeScene().name() : std::string();
}

}  // namespace

// An unknown name changes nothing on screen but is still remembered in last. "Correct" leaves the
// card open, while "Wrong" closes it again after a delay.
void CardLook::Play(const std::string& state) {
  last = state;
  if (state == "Select") {
    Turn(true);
    ShowFrame("memory/mem_card_select");
  } else if (state == "Unselect") {
    ShowFrame(nullptr);
    Turn(false);
  } else if (state == "Correct") {
    ShowFrame("memory/mem_card_correct");
    engine::tween::Sequence()
        .Append(engine::tween::ScaleTo(transform(), 1.12f, 0.15f).Ease(engine::Ease::OutQuad))
        .Append(engine::tween::ScaleTo(transform(), 1.0f, 0.2f).Ease(engine::Ease::OutBack));
  } else if (state == "Wrong") {
    ShowFrame("memory/mem_card_wrong");
    engine::tween::ShakeRotation(transform(), 0.3f, glm::vec3(0.0f, 0.0f, 8.0f));
    // The card may be destroyed before the delay ends, so the callback holds a Ref. Compare ends
    // with the same kAfterCompare wait, so a wrong pair starts to turn back at about the moment
    // picking opens again.
    engine::Ref<CardLook> self = *this;
    engine::tween::DelayedCall(QPLGameController::kAfterCompare, [self] {
      self.IfAlive([](CardLook& c) {
        c.ShowFrame(nullptr);
        c.Turn(false);
      });
    });
  } else if (state == "Remove") {
    ShowFrame(nullptr);
    // Shrinking takes as long as LevelUp waits, so the cards have dwindled to nothing when
    // UpdateLevel destroys them.
    engine::tween::ScaleTo(transform(), 0.0f, QPLGameController::kLevelUpDelay).Ease(engine::Ease::InBack);
  }
}

// Fakes a flip in two halves: the width shrinks to zero in 0.12 s, the back is switched while the
// card is edge-on, then the width grows again. The flag changes before the animation starts, so a
// repeated request for the same side returns early.
void CardLook::Turn(bool faceUp) {
  if (faceUp == up) return;
  up = faceUp;
  engine::Ref<CardLook> self = *this;
  engine::tween::ScaleX(transform(), 0.0f, kTurnSeconds).OnComplete([self, faceUp] {
    self.IfAlive([faceUp](CardLook& c) {
      c.settings.back.IfAlive([faceUp](engine::Object& back) { back.SetActive(!faceUp); });
      engine::tween::ScaleX(c.transform(), 1.0f, kTurnSeconds).Ease(engine::Ease::OutBack);
    });
  });
}

// A null sprite hides the frame and leaves its last picture set.
void CardLook::ShowFrame(const char* sprite) {
  settings.frame.IfAlive([sprite](engine::Image& frame) {
    frame.object().SetActive(sprite != nullptr);
    if (sprite) frame.SetSprite(sprite);
  });
}

void QPLGameController::Construct(foundation::AudioService& audio) { audioService_ = audio; }

// The column count is the square root rounded up, and whole division gives the rows: 8 cards make
// ceil(2.83) = 3 and 8 / 3 = 2 rows, 12 cards make 3 rows and 16 make 4. The layout fixes just the
// rows, so 8 cards end up in 4 columns. The early return for zero cards also avoids a division by
// zero.
int QPLGameController::RowsFor(int cards) {
  if (cards <= 0) return 1;
  int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(cards))));
  return std::max(1, cards / columns);
}

// nearbyint follows the current rounding mode, by default ties to even: 2.5 reads 2 and 3.5 reads
// 4. From half a second down the clock reads 0 although it is still running.
int QPLGameController::ShownSeconds(float timeLeft) { return static_cast<int>(std::nearbyint(timeLeft)); }

void QPLGameController::ShuffleImagePairs(std::vector<std::string>& pairs) {
  for (size_t i = 0; i < pairs.size(); ++i) {
    // Slot i is drawn from the entries not yet fixed, itself included. This needs Range to leave
    // out its upper bound: with 5 entries and i = 3 the offset is 0 or 1, so j stays at 4 or
    // below.
    size_t j = i + static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(pairs.size() - i)));
    std::swap(pairs[i], pairs[j]);
  }
}

void QPLGameController::ShuffleTextPairs(std::vector<std::string>& pairs) { ShuffleImagePairs(pairs); }

size_t QPLGameController::EntryCount() const { return type == "Image" ? settings.pairsImage.size() : settings.pairsText.size(); }

// An index past the end makes at() throw, so UpdateLevel checks EntryCount before it deals. A type
// other than "Image" reads the text list.
const std::string& QPLGameController::Entry(size_t i) const { return type == "Image" ? settings.pairsImage.at(i) : settings.pairsText.at(i); }

// The pair lists must be filled before this runs, and levelText must be found before UpdateLevel
// writes the round into it.
void QPLGameController::OnSceneStart() {
  engine::Input::SetMultiTouch(false);
  for (auto* canvas : {&settings.gameOverCanvas, &settings.victoryCanvas, &settings.pauseCanvas}) {
    canvas->IfAlive([](engine::Object& o) { o.SetActive(false); });
  }
  UpdateScore();
  auto& scene = engine::Engine::Current().activeScene();
  if (auto* label = scene.FindByName("LevelText")) {
    if (auto* l = label->Get<engine::Label>()) levelText = *l;
  }
  // ShowEnd builds the same key to store a new record, so the two must change together.
  highScore = StoredFloat(SceneName() + "HighScore");
  if (auto* icon = scene.FindByName("TimerIcon")) {
    timerIcon = *icon;
    if (auto* bar = icon->Find("Bar"); bar && bar->Get<engine::Image>()) timerBar = *bar->Get<engine::Image>();
    if (auto* text = icon->Find("Text"); text && text->Get<engine::Label>()) timerText = *text->Get<engine::Label>();
  }
  if (auto* c = object().FindDeep("Cursor")) {
    cursor = *c;
    c->SetActive(false);
  }
  left = settings.time;
  if (auto* source = Tagged(settings.soundSourceTag)) soundSource = *source;
  // Pictures win when both lists are filled. With neither, type stays empty and no grid is dealt.
  if (!settings.pairsImage.empty()) {
    type = "Image";
    if (settings.randomizePairs) ShuffleImagePairs(settings.pairsImage);
  } else if (!settings.pairsText.empty()) {
    type = "Text";
    if (settings.randomizePairs) ShuffleTextPairs(settings.pairsText);
  } else {
    return;
  }
  UpdateLevel();
}

// Lists the dealt cards in sibling order. The template is left out by name, and so are cards
// already marked for destruction, because UpdateLevel marks the old grid and deals the new one in
// the same call.
std::vector<engine::Object*> QPLGameController::Cards() const {
  std::vector<engine::Object*> out;
  auto* grid = settings.cardsGridObject.get();
  if (!grid) return out;
  for (size_t i = 0; i < grid->object().childCount(); ++i) {
    engine::Object& c = grid->object().child(i);
    if (c.name() != kTemplateName && !c.destroyRequested()) out.push_back(&c);
  }
  return out;
}

void QPLGameController::UpdateLevel() {
  for (engine::Object* c : Cards()) c->Destroy();
  matched.clear();
  levelText.IfAlive([this](engine::Label& l) { l.SetText(settings.levelNamePrefix + " " + std::to_string(settings.currentLevel)); });
  auto* card = settings.cardObject.get();
  if (card) {
    card->SetActive(true);
    // The colour goes onto the template before the deal, since CreateCard copies it from there.
    // The index wraps, so three colours run 0, 1, 2, 0 from grid to grid.
    if (!settings.cardColors.empty()) {
      engine::Color colour = settings.cardColors[static_cast<size_t>(cardColorIndex)];
      for (const char* part : {"CardFront", "CardFront/CardBack"}) {
        if (auto* o = card->Find(part); o && o->Get<engine::Image>()) o->Get<engine::Image>()->SetColor(colour);
      }
      cardColorIndex = (cardColorIndex + 1) % static_cast<int>(settings.cardColors.size());
    }
  }
  if (auto* grid = settings.cardsGridObject.get()) {
    auto s = grid->settings();
    // The designed cell size is kept from the first grid. Scaling the current size instead would
    // shrink the cards further with each grid.
    if (baseCell.x <= 0.0f) {
      baseCell = s.cellSize;
      baseSpacing = s.spacing;
    }
    s.constraint = engine::GridLayout::Constraint::FixedRows;
    s.count = RowsFor(2 * settings.pairsCount);
    // The cards shrink as the rows grow, so every grid fits the mat.
    const float rows = static_cast<float>(s.count);
    const float columns = std::ceil(2.0f * static_cast<float>(settings.pairsCount) / rows);
    glm::vec2 room = grid->object().Get<engine::RectTransform>()->size();
    // The needed height is the rows plus the gaps between them, and the width likewise. With 3
    // rows, cells 100 high and gaps of 10, the grid needs 320; in a room 240 high the fit is 0.75.
    // The 1.0 keeps cards from growing past their designed size.
    float fit = std::min({1.0f, room.y / (rows * baseCell.y + (rows - 1.0f) * baseSpacing.y),
                          room.x / (columns * baseCell.x + (columns - 1.0f) * baseSpacing.x)});
    s.cellSize = baseCell * fit;
    s.spacing = baseSpacing * fit;
    grid->Set(s);
  }
  const foundation::CharactersName who = foundation::SessionData::Instance().ActiveCharacter;
  if (auto it = settings.characterCardsMap.find(who); it != settings.characterCardsMap.end()) {
    settings.cardBackground.IfAlive([&](engine::Image& back) { back.SetSprite(it->second); });
  } else if (!backMissingSaid) {
    // UpdateLevel runs for each new grid, so this flag keeps the warning to one per controller.
    backMissingSaid = true;
    engine::log::Warning("the memory cards have no back for {}; they keep the plain one", foundation::Name(who));
  }
  int made = 0;
  // Deals pairsCount pairs, or fewer when the entries run out. With the default counts, 20 entries
  // give grids of 4, 6, 8 and then 2 pairs.
  while (static_cast<size_t>(currentPair) < EntryCount() && made < settings.pairsCount) {
    index = currentPair;
    CreateCard(false);
    CreateCard(settings.matchImageToName);
    // Raising the count after both cards are made gives them one shared name, which Compare
    // matches on. A cleared grid has brought the count back to 0, so names do not repeat within a
    // grid: 4 pairs are named 0 to 3.
    ++pairsLeftOnBoard;
    ++currentPair;
    ++made;
  }
  if (card) card->SetActive(false);
  firstOfPair = true;
  // A light mix of the grid: each card from the second on goes to the front or the back.
  std::vector<engine::Object*> cards = Cards();
  // The loop walks the list taken beforehand, so moving siblings about neither skips a card nor
  // visits one twice.
  for (size_t i = 1; i < cards.size(); ++i) {
    if (engine::Rand().Value() > 0.5f) {
      cards[i]->SetSiblingIndex(0);
    } else {
      cards[i]->SetAsLastSibling();
    }
  }
}

// Needs the grid, the template and the maker, and does nothing if one is absent. With showName the
// card hides its picture and shows the entry's text, which lets a picture be matched to its name.
void QPLGameController::CreateCard(bool showName) {
  auto* grid = settings.cardsGridObject.get();
  auto* original = settings.cardObject.get();
  if (!grid || !original || !settings.makeCard) return;
  engine::Object& copy = settings.makeCard(grid->object());
  copy.SetName(std::to_string(pairsLeftOnBoard));
  // The copy takes the template's colours and back as they are for this level.
  for (const char* part : {"CardFront", "CardFront/CardBack", "CardFront/CardBack/Background"}) {
    auto* from = original->Find(part);
    auto* to = copy.Find(part);
    if (!from || !to || !from->Get<engine::Image>() || !to->Get<engine::Image>()) continue;
    to->Get<engine::Image>()->SetColor(from->Get<engine::Image>()->color());
    to->Get<engine::Image>()->SetSprite(from->Get<engine::Image>()->spriteName());
  }
  copy.transform().SetLocalScale(original->transform().localScale());
  const std::string& entry = Entry(static_cast<size_t>(index));
  if (auto* picture = copy.Find("CardFront/Image")) {
    picture->SetActive(!showName);
    if (!showName && type == "Image") {
      if (auto* image = picture->Get<engine::Image>()) image->SetSprite(entry);
    }
  }
  if (auto* text = copy.Find("CardFront/Text")) {
    text->SetActive(showName || type == "Text");
    // A picture's name is what follows its last underscore, so "pets/card_cat" reads "cat".
    // Without an underscore rfind gives npos, and npos + 1 wraps to 0, which keeps the whole
    // entry.
    if (auto* label = text->Get<engine::Label>()) label->SetText(type == "Image" ? entry.substr(entry.rfind('_') + 1) : entry);
  }
  if (auto* button = copy.Get<engine::Button>()) {
    // The click handler keeps a Ref and not the reference, so a press on a card that is gone does
    // nothing.
    engine::Ref<engine::Object> ref = copy;
    button->OnClick.Add(*this, [this, ref] { ref.IfAlive([this](engine::Object& c) { SelectObject(c); }); });
  }
  engine::Input::SetSelectedObject(&copy);
}

void QPLGameController::SetInteractable(engine::Object& card, bool on) {
  if (auto* button = card.Get<engine::Button>()) button->SetInteractable(on);
}

void QPLGameController::PlayState(engine::Object& card, const char* state) {
  if (auto* look = card.Get<CardLook>()) look->Play(state);
}

void QPLGameController::PlayOnce(const std::string& clip, bool stopFirst) {
  auto* o = soundSource.get();
  auto* source = o ? o->Get<engine::AudioSource>() : nullptr;
  if (!source || clip.empty()) return;
  // Level-up and end sounds ask for this, so they are not played over what the source was still
  // playing.
  if (stopFirst) source->Stop();
  source->PlayOneShot(clip);
}

void QPLGameController::SelectObject(engine::Object& card) {
  if (gameOver || paused) return;
  auto selectSounds = [&] {
    if (!soundSource) return;
    PlayOnce(settings.soundSelect, false);
    if (auto* own = card.Get<QPLPlaySound>()) own->PlaySoundCurrent();
  };
  if (firstOfPair) {
    // The first card's button is switched off so that the next press has to come from another
    // card.
    SetInteractable(card, false);
    engine::Input::SetSelectedObject(&card);
    PlayState(card, "Select");
    firstOfPair = false;
    firstObject = card;
    selectSounds();
    return;
  }
  // The whole grid is locked while two cards are compared; Compare unlocks it again. Without this
  // a third card could be picked during the wait.
  for (engine::Object* c : Cards()) SetInteractable(*c, false);
  PlayState(card, "Select");
  selectSounds();
  if (firstObject.get() == &card) {
    PlayState(card, "Unselect");
    return;
  }
  StartRoutine(Compare(card));
}

// Holds the card by Ref because it may be destroyed while the routine waits. If either card is
// gone, the pair counts as wrong.
engine::Routine QPLGameController::Compare(engine::Ref<engine::Object> card) {
  co_await engine::Seconds{kCompareWait};
  auto* second = card.get();
  auto* first = firstObject.get();
  if (second && first && second->name() == first->name()) {
    PlayState(*first, "Correct");
    PlayState(*second, "Correct");
    // Later rounds pay more: with a bonus of 1, a pair in round 3 is worth 3 points.
    points += settings.bonusPerLevel * static_cast<float>(settings.currentLevel);
    UpdateScore();
    for (engine::Object* c : {first, second}) {
      if (auto* b = c->Get<engine::Button>()) b->OnClick.Clear();
      matched.emplace_back(*c);
    }
    PlayOnce(settings.soundCorrect, false);
    // LevelUp runs alongside the rest of this routine. It waits 0.5 s against the 0.3 s below, so
    // the unlocking is over before the next grid is dealt.
    if (--pairsLeftOnBoard == 0) StartRoutine(LevelUp(kLevelUpDelay));
  } else {
    if (first) PlayState(*first, "Wrong");
    if (second) PlayState(*second, "Wrong");
    PlayOnce(settings.soundWrong, false);
  }
  co_await engine::Seconds{kAfterCompare};
  firstOfPair = true;
  for (engine::Object* c : Cards()) {
    // Matched cards stay open and locked; the others can be picked again.
    bool done = std::any_of(matched.begin(), matched.end(), [c](const engine::Ref<engine::Object>& m) { return m.get() == c; });
    SetInteractable(*c, !done);
  }
  if (second) engine::Input::SetSelectedObject(second);
}

engine::Routine QPLGameController::LevelUp(float delay) {
  // The clock is refilled as soon as the grid is cleared, so the removal animation already runs on
  // the new time.
  left = settings.time;
  for (engine::Object* c : Cards()) PlayState(*c, "Remove");
  co_await engine::Seconds{delay};
  if (static_cast<size_t>(currentPair) < EntryCount()) {
    ++settings.currentLevel;
    // With the defaults the pairs go from 4 to 6 to 8 and then stay at the maximum of 8.
    settings.pairsCount = std::clamp(settings.pairsCount + settings.pairsIncrease, 0, settings.pairsMaximum);
  } else if (!settings.endlessMode) {
    StartRoutine(Victory(kLevelUpDelay));
    co_return;
  } else {
    if (settings.randomizePairs) {
      if (type == "Image") ShuffleImagePairs(settings.pairsImage);
      if (type == "Text") ShuffleTextPairs(settings.pairsText);
    }
    currentPair = 0;
    settings.pairsCount = std::clamp(settings.pairsCount + settings.pairsIncrease, 0, settings.pairsMaximum);
  }
  PlayOnce(settings.soundLevelUp, true);
  if (type == "Image" || type == "Text") UpdateLevel();
}

engine::Routine QPLGameController::Victory(float delay) { return ShowEnd(delay, settings.victoryCanvas, settings.soundVictory); }

engine::Routine QPLGameController::GameOver(float delay) { return ShowEnd(delay, settings.gameOverCanvas, settings.soundGameOver); }

// The canvas and the sound are taken by value because the routine outlives the call that starts
// it; references could dangle after the wait.
engine::Routine QPLGameController::ShowEnd(float delay, engine::Ref<engine::Object> canvas, std::string sound) {
  // Set ahead of the wait, so the clock stops and picks are ignored before the canvas appears.
  gameOver = true;
  co_await engine::Seconds{delay};
  const std::string key = SceneName() + "HighScore";
  // The record is updated before the labels are written, so a new best shows in both. An equal
  // score is not stored again.
  if (points > highScore) {
    highScore = points;
    engine::Prefs::SetFloat(key, highScore);
  }
  canvas.IfAlive([this](engine::Object& c) {
    c.SetActive(true);
    if (auto* s = c.Find("ScoreTexts/TextScore"); s && s->Get<engine::Label>()) s->Get<engine::Label>()->SetText("SCORE " + std::to_string(static_cast<int>(points)));
    if (auto* h = c.Find("ScoreTexts/TextHighScore"); h && h->Get<engine::Label>())
      h->Get<engine::Label>()->SetText("HIGH SCORE " + std::to_string(static_cast<int>(highScore)));
  });
  PlayOnce(sound, true);
}

// Once the game is over, the keys serve only to reload or to leave, and the return keeps the clock
// and the pause from running.
void QPLGameController::Tick() {
  if (gameOver) {
    if (engine::Input::KeyDown(engine::KeyCode::Enter)) engine::Engine::Current().ReloadScene();
    if (engine::Input::KeyDown(engine::KeyCode::Escape) && !settings.mainMenuLevelName.empty()) engine::LoadScene(settings.mainMenuLevelName);
    return;
  }
  if (auto* c = cursor.get()) {
    if (engine::Input::HorizontalAxisRaw() != 0.0f) c->SetActive(true);
    if (engine::Input::TouchCount() > 0) c->SetActive(false);
    if (auto* selected = engine::Input::SelectedObject()) c->transform().SetPosition(selected->transform().position());
  }
  // There is no check for paused here; the countdown relies on the zero time scale set by Pause.
  // The frame that takes left to zero or below still calls UpdateTime, which ends the game.
  if (left > 0.0f) {
    left -= engine::Time::delta();
    UpdateTime();
  }
  if (engine::Input::KeyDown(engine::KeyCode::Escape)) {
    if (paused) {
      Unpause();
    } else {
      Pause(true);
    }
  }
}

// Needs the TimerIcon: without it neither the display nor the time-out below is reached.
void QPLGameController::UpdateTime() {
  if (!timerIcon) return;
  // The last frame can take left below zero, so it is clamped. With 2.5 of 10 seconds left the bar
  // is a quarter full and the text reads 2.
  timerBar.IfAlive([this](engine::Image& bar) { bar.SetFillAmount(settings.time > 0.0f ? std::max(0.0f, left) / settings.time : 0.0f); });
  timerText.IfAlive([this](engine::Label& t) { t.SetText(std::to_string(std::max(0, ShownSeconds(left)))); });
  if (left > 0.0f) return;
  engine::tween::ShakeScale(timerIcon->transform(), 0.5f, glm::vec3(0.15f));
  if (audioService_ && !settings.soundTimeUp.empty()) audioService_->PlaySound(engine::AudioClip::Load(settings.soundTimeUp));
  settings.resultView.IfAlive([this](minigames::ResultView& r) {
    // The listener is added before the popup is shown, so its answer finds the way back to the
    // apartment.
    r.ResultGame.Add(*this, [this](bool completed) { LoadPreviousScene(completed); });
    r.Show(static_cast<int>(points), true);
    r.SetTitle(minigames::ResultView::kTimeoutTitle);
  });
  foundation::AnalyticsLogger::LogEvent("memory_game", "max_level", std::to_string(settings.currentLevel));
  // Stops Tick from counting further and makes SelectObject ignore presses behind the popup.
  gameOver = true;
}

void QPLGameController::LoadPreviousScene(bool) { engine::LoadScene(kApartment); }

void QPLGameController::ChangeScore(float change) {
  points += change;
  UpdateScore();
}

void QPLGameController::UpdateScore() {
  // The counter shows whole coins: the fraction is cut off, so 2.5 points show as 2.
  settings.coinsCounter.IfAlive([this](minigames::CoinFrame& f) { f.SetCoins(static_cast<int>(points), true); });
}

void QPLGameController::Pause(bool showMenu) {
  paused = true;
  engine::Engine::Current().SetTimeScale(0.0f);
  // Remembers the selected button, since the pause menu may move the selection; Unpause gives it
  // back.
  if (auto* selected = engine::Input::SelectedObject()) buttonBeforePause = *selected;
  if (showMenu) settings.pauseCanvas.IfAlive([](engine::Object& c) { c.SetActive(true); });
}

void QPLGameController::Unpause() {
  paused = false;
  engine::Engine::Current().SetTimeScale(1.0f);
  settings.pauseCanvas.IfAlive([](engine::Object& c) { c.SetActive(false); });
  engine::Input::SetSelectedObject(buttonBeforePause.get());
}

void QPLGameController::Restart() { engine::Engine::Current().ReloadScene(); }

void QPLGameController::MainMenu() { engine::LoadScene(settings.mainMenuLevelName); }

}  // namespace QuoppleGame
