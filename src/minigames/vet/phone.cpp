/*
 * Runs a game of tiles on a phone: a panel slides down with columns of tiles, the player presses
 * the right ones, and play ends when the clock or the hearts run out. TreadmilGame::Initialize
 * comes first, as it sets the speed, pool size, tries and clock that StartGame relies on. Tick
 * then refills the columns from their pools, while tiles and the miss point report presses and
 * falls through events. Mistakes of both kinds meet in UseTry, which costs a try, then a heart,
 * then the game. isPlaying is the shared switch that Tick and the routines obey.
 */
#include "minigames/vet/phone.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace vet {

namespace {

// Puts a thing of the interface at a point of the screen: its layout keeps it there.
void PlaceOnScreen(engine::Object& o, glm::vec3 to) {
  auto* rect = o.Get<engine::RectTransform>();
  if (!rect) {
    o.transform().SetPosition(to);
    return;
  }
  glm::vec3 now = o.transform().position();
  glm::vec3 scale = o.parent() ? o.parent()->transform().lossyScale() : glm::vec3(1.0f);
  // The distance is measured in world units but the anchored position counts in the parent's,
  // hence the division: 10 units away under a parent scaled by 0.5 is a shift of 20. A zero scale
  // is taken as 1 to avoid dividing by zero.
  glm::vec2 by{(to.x - now.x) / (scale.x != 0.0f ? scale.x : 1.0f), (to.y - now.y) / (scale.y != 0.0f ? scale.y : 1.0f)};
  rect->SetAnchoredPosition(rect->anchoredPosition() + by);
}

}  // namespace

// The phone -------------------------------------------------------------------------------------

void DabbitPhone::Initialize(float d) {
  if (auto* play = settings.playButton.get()) {
    engine::Ref<engine::Button> ref = *play;
    // A press switches the button off at once, so it cannot start things twice; EnableScreen(true)
    // switches it on again.
    listeners.push_back(play->OnClick.Add(*this, [ref] {
      if (ref) ref->SetInteractable(false);
    }));
    listeners.push_back(play->OnClick.Add(*this, [this] { OnStartClick(); }));
  }
  settings.durationFading = d;
}

void DabbitPhone::Show(bool state) {
  engine::CanvasGroup* group = settings.canvasGroup.get();
  if (!group) return;
  engine::tween::Fade(*group, state ? 1.0f : 0.0f, settings.durationFading).Ease(engine::Ease::OutQuad);
  group->SetInteractable(state);
  group->SetBlocksRaycasts(state);
}

engine::Tween DabbitPhone::EnableScreen(bool state) {
  engine::CanvasGroup* blue = settings.blueScreen.get();
  if (!blue) return {};
  engine::Ref<DabbitPhone> self = *this;
  // The switch of input waits as long as the fade takes, so a screen on its way out still holds
  // back presses meant for what lies under it. The screen may be destroyed meanwhile, hence the
  // Ref.
  engine::tween::DelayedCall(settings.durationFading, [self, state] {
    if (!self) return;
    if (auto* b = self->settings.blueScreen.get()) {
      b->SetInteractable(state);
      b->SetBlocksRaycasts(state);
    }
    // The play button stays pressable while the start screen shows (it is the only way on).
    if (auto* play = self->settings.playButton.get()) play->SetInteractable(state);
  });
  return engine::tween::Fade(*blue, state ? 1.0f : 0.0f, settings.durationFading);
}

void DabbitPhone::BlockClicks(bool state) {
  if (auto* blue = settings.blueScreen.get()) blue->SetBlocksRaycasts(state);
}

void DabbitPhone::OnDeactivated() {
  if (auto* play = settings.playButton.get()) {
    for (auto id : listeners) play->OnClick.Remove(id);
  }
  listeners.clear();
}

// The moving panel ------------------------------------------------------------------------------

void MovablePanel::Initialize(float speed, PanelDirection d) {
  baseSpeed = moveSpeed = speed;
  direction = TransformDirectionToVector3(d);
}

glm::vec3 MovablePanel::TransformDirectionToVector3(PanelDirection d) {
  switch (d) {
    case PanelDirection::Down:
      return {0.0f, -1.0f, 0.0f};
    case PanelDirection::Up:
      return {0.0f, 1.0f, 0.0f};
    default:
      // Static ends up here, and Tick reads the zero vector as standing still.
      return glm::vec3(0.0f);
  }
}

void MovablePanel::Tick() {
  if (direction == glm::vec3(0.0f)) return;
  // Scaling by the frame time keeps the speed independent of the frame rate: 200 units a second
  // over a 0.02 second frame is a step of 4.
  glm::vec3 by = direction * moveSpeed * engine::Time::delta();
  if (auto* rect = Get<engine::RectTransform>()) {
    rect->SetAnchoredPosition(rect->anchoredPosition() + glm::vec2(by));
    return;
  }
  transform().SetPosition(transform().position() + by);
}

// Tiles -----------------------------------------------------------------------------------------

engine::RectTransform* Tile::TileRect() const { return settings.tileRect.get(); }

float Tile::Height() const {
  auto* rect = TileRect();
  return rect ? rect->sizeDelta().y : 0.0f;
}

void Tile::SetType(TileType t) {
  tileType = t;
  if (auto* image = settings.image.get()) image->SetSprite(t == TileType::Right ? settings.clickableTile : settings.unclickableTile);
}

void Tile::SetInteractable(bool state) {
  if (auto* image = settings.image.get()) image->SetRaycastTarget(state);
  interactable = state;
}

void Tile::PointerPressed() {
  if (interactable) OnClicked();
}

void Tile::OnClicked() {
  if (!interactable) return;
  OnTileClicked(*this);
  clicked = true;
  // A pressed tile ignores further presses until CreateTile makes it interactable again, so it
  // scores or costs a try once per trip down.
  SetInteractable(false);
  engine::Image* image = settings.image.get();
  if (!image) return;
  if (tileType == TileType::Right) {
    image->SetSprite(settings.rightClicked);
    return;
  }
  image->SetSprite(settings.wrongClicked);
  engine::Ref<engine::Image> ref = *image;
  float t = settings.flashWrongTime;
  // The flash fades out and back in, taking t each way: 0.2 gives 0.4 seconds in all.
  engine::tween::Fade(*image, 0.0f, t).OnComplete([ref, t] {
    if (ref) engine::tween::Fade(*ref, 1.0f, t);
  });
}

void SpawnPoint::OnCreated() {
  if (auto* rect = Get<engine::RectTransform>()) spawnRect = *rect;
}

float SpawnPoint::Height() const {
  auto* rect = SpawnPointRect();
  return rect ? rect->sizeDelta().y : 0.0f;
}

void MissPoint::OnTriggerEnter(engine::Collider& other) {
  // Colliders that carry no Tile are ignored.
  if (auto* tile = other.object().Get<Tile>()) OnTileFallOff(*tile);
}

// The rules -------------------------------------------------------------------------------------

void TreadmilGame::Initialize(float fade, float moveSpeed, float speedIncrement, float timeToIncrementSpeed, float footstepRandomRate,
                              int points, int tries, int poolSize, int seconds) {
  if (auto* easy = settings.easyTiles.get()) easy->SetActive(true);
  isStarted = false;
  durationFading = fade;
  speedIncrementPerTime = speedIncrement;
  timeToNextIncrement = timeToIncrementSpeed;
  footstepRate = footstepRandomRate;
  pointsToAddForClick = points;
  triesToFall = tries;
  tilePoolSize = poolSize;
  timer = seconds;
  // One life per heart picture; RemoveHealth keeps the number and the list in step.
  lives = static_cast<int>(settings.healths.size());
  currentTries = triesToFall;
  if (auto* panel = settings.movablePanel.get()) panel->Initialize(moveSpeed, MovablePanel::PanelDirection::Static);
  if (auto* miss = settings.missPoint.get()) missListener = miss->OnTileFallOff.Add(*this, [this](Tile& t) { OnTileFallOff(t); });
  if (auto* play = settings.playButton.get()) {
    resumeListener = play->OnClick.Add(*this, [this] {
      engine::Tween fade = settings.dabbitPhone ? settings.dabbitPhone->EnableScreen(false) : engine::Tween{};
      auto resume = [this] {
        if (auto* clock = settings.timerText.get()) {
          if (auto* panel = clock->object().parent()) panel->SetActive(true);
          clock->object().SetActive(true);
        }
        for (auto& heart : settings.healths) {
          if (heart) heart->object().SetActive(true);
        }
        currentTries = triesToFall;
        // The first press starts the game itself, with its own clock: one clock runs.
        if (!isStarted) return;
        if (auto* panel = settings.movablePanel.get()) panel->SetDirection(MovablePanel::PanelDirection::Down);
        isPlaying = true;
        StartRoutine(StartTimer());
      };
      // Play resumes only once the start screen has faded; with no screen to fade, the tween is
      // empty and play resumes at once.
      if (fade) {
        fade.OnComplete(resume);
      } else {
        resume();
      }
    });
  }
}

void TreadmilGame::StartGame() {
  if (isStarted) return;
  isStarted = true;
  CreateTilesAtStart();
  if (auto* panel = settings.movablePanel.get()) panel->SetDirection(MovablePanel::PanelDirection::Down);
  // Has to be set before the routines start, as both loop only while it holds and would otherwise
  // end straight away.
  isPlaying = true;
  StartRoutine(StartIncrementingSpeed());
  StartRoutine(StartTimer());
}

void TreadmilGame::CreateTilesAtStart() {
  for (auto& point : settings.spawnPoints) {
    // Tick refills only columns that already have a newest tile, so a column that is inactive now
    // gets no first tile and stays empty.
    if (point && point->object().activeInHierarchy()) CreateTile(*point);
  }
}

void TreadmilGame::CreateTile(SpawnPoint& point) {
  bool right = engine::Rand().Value() < footstepRate;
  Tile* tile = nullptr;
  auto& pool = point.Pool();
  // A column makes new tiles until its pool holds tilePoolSize of them, then reuses the first that
  // has fallen past the bottom. With a size of 5, the sixth call is the first to look for a used
  // tile. If none has passed yet, nothing is placed, and Tick asks again on the next frame.
  if (static_cast<int>(pool.size()) < tilePoolSize && settings.tileBlueprint) {
    engine::Object& made = scene().Instantiate(settings.tileBlueprint, "Tile", settings.movablePanel ? &settings.movablePanel->object() : &object());
    tile = made.Get<Tile>();
    if (!tile) return;
    pool.emplace_back(*tile);
    // Added only when the tile is made: a reused tile keeps its listener, and a second one would
    // count each press twice.
    tile->OnTileClicked.Add(*this, [this](Tile& t) { OnTileClicked(t); });
  } else {
    for (auto& t : pool) {
      if (t && t->Passed()) {
        tile = t.get();
        break;
      }
    }
    if (!tile) return;
    tile->SetPassed(false);
    tile->SetClicked(false);
  }
  if (settings.movablePanel) tile->object().SetParent(&settings.movablePanel->object(), true);
  // A reused tile may still be faint from its wrong-press flash, so it starts again from opaque
  // white.
  if (auto* image = tile->Image()) image->SetColor(engine::Color::White());
  auto* rect = tile->TileRect();
  auto* spawnRect = point.SpawnPointRect();
  if (rect && spawnRect) rect->SetSizeDelta(spawnRect->sizeDelta());
  tile->transform().SetLocalScale(point.transform().localScale());
  // Tiles, columns and the panel share one frame: a tile sits on its column, less how far the
  // panel has moved.
  auto* panelRect = settings.movablePanel ? settings.movablePanel->Get<engine::RectTransform>() : nullptr;
  if (rect && spawnRect && panelRect) {
    // With the column at y 300 and the panel already at -150, the tile gets 450, and 450 - 150
    // puts it back at 300.
    rect->SetAnchoredPosition(spawnRect->anchoredPosition() - panelRect->anchoredPosition());
    // Laid out at once: till then the tile stands where it was made or last fell off, and its
    // collider could meet the miss point there before it is ever seen.
    (void)rect->rect();
  } else {
    PlaceOnScreen(tile->object(), point.transform().position());
  }
  tile->SetType(right ? Tile::TileType::Right : Tile::TileType::Wrong);
  // Named for what it is, so a tile's kind can be told from outside.
  tile->object().SetName(right ? "Footstep" : "Plain Tile");
  tile->SetInteractable(true);
  point.SetCreatedTile(*tile);
}

void TreadmilGame::Tick() {
  if (!isPlaying) return;
  double now = engine::Time::realTime();
  if (now > lastTimeStep + timeToNextIncrement) {
    lastTimeStep = now;
    if (auto* panel = settings.movablePanel.get()) {
      panel->AddSpeed(speedIncrementPerTime);
      OnSpeedAdded(panel->CurrentSpeed());
    }
  }
  // Each column is filled again as soon as its newest tile has moved one tile down.
  auto* panelRect = settings.movablePanel ? settings.movablePanel->Get<engine::RectTransform>() : nullptr;
  for (auto& point : settings.spawnPoints) {
    if (!point) continue;
    Tile* newest = point->LastCreatedTile();
    auto* spawnRect = point->SpawnPointRect();
    if (!newest || !newest->TileRect() || !spawnRect || !panelRect) continue;
    // The tile's height in the column's frame is the sum of both offsets. For a column at 300 and
    // tiles 100 high, a new one is made once this sum drops below 200, which leaves no overlap
    // between the two.
    float y = panelRect->anchoredPosition().y + newest->TileRect()->anchoredPosition().y;
    if (y < spawnRect->anchoredPosition().y - newest->Height()) CreateTile(*point);
  }
}

engine::Routine TreadmilGame::StartIncrementingSpeed() {
  while (isPlaying) {
    co_await engine::Seconds{timeToNextIncrement};
    if (auto* panel = settings.movablePanel.get()) {
      panel->AddSpeed(speedIncrementPerTime);
      OnSpeedAdded(panel->CurrentSpeed());
    }
  }
}

engine::Routine TreadmilGame::StartTimer() {
  // The count ends at 1, not 0: starting from 3, the first wait shows 2, the second brings it to
  // 1, and the text is then cleared and the game passed, after two waits in all.
  while (isPlaying && timer > 1) {
    co_await engine::RealSeconds{1.0};
    // If play is stopped when the wait ends, that second is not counted. The timer keeps its
    // value, and the play button's handler starts a new routine from there.
    if (!isPlaying) co_return;
    --timer;
    if (auto* clock = settings.timerText.get()) clock->SetText(std::to_string(timer));
  }
  if (timer <= 1 && isPlaying) {
    if (auto* clock = settings.timerText.get()) clock->SetText("");
    Passed();
  }
}

void TreadmilGame::OnTileClicked(Tile& tile) {
  if (tile.Type() == Tile::TileType::Right) {
    AddScore(pointsToAddForClick);
    return;
  }
  OnWrongTileClicked();
  UseTry();
}

void TreadmilGame::OnTileFallOff(Tile& tile) {
  // Marked before the check on isPlaying, so the tile becomes free for reuse even when play has
  // stopped.
  tile.SetPassed(true);
  // A row can reach the bottom in one step: once play has stopped, the rest only leave.
  if (!isPlaying) return;
  // Only a right tile that was never pressed costs a try; letting a wrong one fall is correct
  // play.
  if (tile.Type() == Tile::TileType::Right && !tile.IsClicked()) UseTry();
}

void TreadmilGame::WrongTry() { UseTry(); }

void TreadmilGame::UseTry() {
  --currentTries;
  if (currentTries > 0) return;
  // The last heart is not taken by RemoveHealth. With three hearts, the first two falls bring
  // lives from 3 to 2 and from 2 to 1, and the third ends the game; with no hearts set, the first
  // fall does.
  if (lives < 2) {
    GameOver();
  } else {
    RemoveHealth();
  }
}

void TreadmilGame::RemoveHealth() {
  // Counted before the heart leaves the list, so the subtraction gives the size the list has after
  // pop_back.
  lives = static_cast<int>(settings.healths.size()) - 1;
  if (!settings.healths.empty()) {
    engine::Ref<engine::Image> heart = settings.healths.back();
    settings.healths.pop_back();
    if (heart) engine::tween::Fade(*heart, 0.0f, 1.0f);
  }
  if (isPlaying) currentTries = triesToFall;
  if (auto* panel = settings.movablePanel.get()) panel->ResetToBaseSpeed();
  OnFallFromTreadmill();
}

void TreadmilGame::HideClockAndHearts() {
  if (auto* clock = settings.timerText.get()) {
    if (auto* panel = clock->object().parent()) panel->SetActive(false);
  }
  for (auto& heart : settings.healths) {
    if (heart) heart->object().SetActive(false);
  }
  // Stops Tick and the routines before GameOver or Passed raises its event, so listeners find play
  // already at rest.
  isPlaying = false;
  if (auto* panel = settings.movablePanel.get()) panel->SetDirection(MovablePanel::PanelDirection::Static);
}

void TreadmilGame::GameOver() {
  HideClockAndHearts();
  OnGameOver(currentPoints);
}

void TreadmilGame::Passed() {
  HideClockAndHearts();
  OnGamePassed(currentPoints);
}

engine::Tween TreadmilGame::Show(bool state) {
  engine::CanvasGroup* group = settings.canvasGroup.get();
  if (!group) return {};
  // Input switches at once while the picture is still fading, unlike EnableScreen on the phone,
  // which waits for the fade.
  group->SetInteractable(state);
  group->SetBlocksRaycasts(state);
  return engine::tween::Fade(*group, state ? 1.0f : 0.0f, durationFading);
}

void TreadmilGame::Pause(bool state) {
  if (auto* panel = settings.movablePanel.get()) panel->SetDirection(state ? MovablePanel::PanelDirection::Static : MovablePanel::PanelDirection::Down);
  isPlaying = !state;
}

void TreadmilGame::SetDifficulty() {
  if (auto* easy = settings.easyTiles.get()) easy->SetActive(true);
}

void TreadmilGame::AddScore(int points) {
  currentPoints += points;
  if (auto* score = settings.scoreText.get()) score->SetText(std::to_string(currentPoints));
}

}  // namespace vet
