/*
 * Runs the cutting stage: it repaints the baked picture into separate sector images as the cutter
 * reports each cut, so the pizza comes apart in pieces. StartState takes the picture and makes the
 * buffers, and HandleDoSlice redraws them for the cut kept in `cut`. After the third cut a delayed
 * call leads to MovePizzaToPackage, which boxes the pizza and goes on to the stickers, or for
 * Tibbet ends the stage without a box. On the way out HandleMoveNext hides the table and prepares
 * the four quarters that are eaten later.
 */
#include "minigames/pizzeria/cutting/cut_pizza.h"

#include <algorithm>
#include <cmath>

#include "characters/views/character_blueprint.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "minigames/framework/helper.h"
#include "minigames/pizzeria/cooking.h"
#include "minigames/pizzeria/cutting/cutter_object.h"
#include "minigames/pizzeria/order/client.h"
#include "minigames/pizzeria/pizza.h"
#include "minigames/pizzeria/stickers/stiker_controller.h"

namespace pizzeria {

namespace {
// Each sector's sprite has the size of the whole picture and its pivot in the middle, so slices at
// the same position join into one pizza without offsets of their own.
engine::SpriteRef AsSprite(const std::shared_ptr<engine::Texture>& texture, int w, int h) {
  return engine::Sprite::FromTexture(texture, {0, 0, w, h}, {w / 2.0f, h / 2.0f});
}

// Where the pizza's middle lands in each quarter to eat (top left, top right, bottom right,
// bottom left), so a quarter drawn at the middle lies in its own corner of the plate.
glm::vec2 EatPivot(size_t k, int W, int H) {
  // The halves are whole numbers before they become floats, to agree with the integer halves in
  // CutToEatSlices: a width of 401 gives 200, not 200.5.
  const float w2 = static_cast<float>(W / 2), h2 = static_cast<float>(H / 2);
  switch (k) {
    // Each pivot is where CutToEatSlices puts the source pixel (w2, h2). For the top left it
    // writes to (x - 3, y - h2 + 2), which gives (w2 - 3, 2). Change a shift there and its pivot
    // here together, or the quarters no longer meet.
    case 0: return {w2 - 3.0f, 2.0f};
    case 1: return {2.0f, 2.0f};
    case 2: return {2.0f, h2 - 5.0f};
    case 3: return {w2 - 5.0f, h2 - 5.0f};
    default: return {CutPizza::kEatSize / 2.0f, CutPizza::kEatSize / 2.0f};
  }
}

engine::SpriteRef EatSprite(const std::shared_ptr<engine::Texture>& texture, size_t k, int W, int H) {
  return engine::Sprite::FromTexture(texture, {0, 0, CutPizza::kEatSize, CutPizza::kEatSize}, EatPivot(k, W, H));
}
}  // namespace

void CutPizza::OnSceneStart() {
  // Each cut hides the hint and redraws the pieces. The cutter's `complete` event is just logged:
  // the stage moves on from cut number 3, not from that event.
  if (auto* c = settings.cutter.get()) {
    c->Cut.Add(*this, [this](int index) {
      if (auto* p = settings.pizzaController.get(); p && p->Pointer()) p->Pointer()->Show(false);
      HandleDoSlice(index);
    });
    c->complete.Add(*this, [this] { LogFlow(character ? character->CharacterName() : foundation::CharactersName::None, "pizza_cut"); });
  }
}

void CutPizza::StartState(std::any args) {
  // The pointer form of any_cast yields null on other or empty arguments instead of throwing, and
  // the earlier `baking` then stays in use.
  if (auto* b = std::any_cast<BakingArgs>(&args)) baking = std::move(*b);
  object().SetActive(true);
  foundation::CharactersName who = settings.pizzaConfig ? settings.pizzaConfig->character : foundation::CharactersName::None;
  // Tibbet's pizza is not boxed, which is why MovePizzaToPackage has a branch of its own for the
  // same friend.
  if (who != foundation::CharactersName::Tibbet) {
    if (auto* box = settings.package.get()) box->SetActive(true);
  }
  if (auto* t = settings.table.get()) t->SetActive(true);
  if (auto* p = settings.pizza.get()) p->SetActive(true);
  Pizza* controller = settings.pizzaController.get();
  if (controller && controller->Pointer() && settings.cutter) {
    minigames::Helper& hint = *controller->Pointer();
    HintAt(hint, hint.object(), static_cast<int>(minigames::Helper::HelperType::UpNDown), settings.cutter->transform().position(),
                 std::string(foundation::Name(controller->CharactersName())) + "_pizza_cut_final", false, false);
  }
  if (auto* c = settings.cutter.get()) c->object().SetActive(true);
  if (auto* c = static_cast<Client*>(customer())) {
    if (auto* side = c->CurrentSideView()) side->object().SetActive(true);
  }
  for (auto& s : settings.slices) {
    if (auto* r = s.get()) {
      r->object().SetActive(true);
      r->SetColor(baking.Color);
    }
  }
  // The size has to be known before the two calls below, which make the sector images and the
  // pivots from it.
  width = baking.Texture.width();
  height = baking.Texture.height();
  fullTexture = baking.Texture;
  CreatePreviewSlices(kSectors, width, height);
  CreateSlicesToEat();
  // CreatePreviewSlices has just put blank sectors on the slices, so the whole picture goes on the
  // first slice after it. It shows the uncut pizza until the first Upload of a cut replaces it.
  if (!fullTexture.empty() && !settings.slices.empty() && settings.slices.front()) {
    fullPicture = engine::Texture::FromImage(fullTexture, {.mipmaps = false});
    settings.slices.front()->SetSprite(AsSprite(fullPicture, width, height));
  }
  // Touches count from now on; a swipe made before this has nothing to cut.
  started = true;
}

void CutPizza::CreatePreviewSlices(int count, int w, int h) {
  for (int k = 0; k < count; ++k) {
    sectors.emplace_back(w, h, engine::Rgba8{0, 0, 0, 0});
    if (w > 0 && h > 0) {
      sectorTextures.push_back(engine::Texture::FromImage(sectors.back(), {.mipmaps = false}));
    } else {
      // An empty entry keeps textures and sectors at the same index; Upload skips it.
      sectorTextures.push_back(nullptr);
    }
  }
  Upload();
}

void CutPizza::CreateSlicesToEat() {
  // One picture a slice, and never fewer than the four quarters.
  size_t count = std::max<size_t>(4, settings.readyToEatSlices.size());
  eat.assign(count, engine::PixelImage(kEatSize, kEatSize, engine::Rgba8{0, 0, 0, 0}));
  // CutToEatSlices may call this again, so the old textures are dropped and not added to.
  eatTextures.clear();
  for (size_t k = 0; k < count; ++k) {
    eatTextures.push_back(engine::Texture::FromImage(eat[k], {.mipmaps = false}));
    // A quarter without an image in the settings still has its buffer and texture, since
    // CutToEatSlices writes to four quarters whatever the number of images.
    if (k >= settings.readyToEatSlices.size() || !eatTextures[k]) continue;
    if (auto* image = settings.readyToEatSlices[k].get()) {
      image->object().SetActive(true);
      image->SetSprite(EatSprite(eatTextures[k], k, width, height));
      image->SetColor(baking.Color);
    }
  }
}

// Copies the sector images to their textures and puts these on the slices of the same index.
// Drawing into a sector has no visible effect until this runs.
void CutPizza::Upload() {
  for (size_t k = 0; k < sectors.size() && k < sectorTextures.size(); ++k) {
    if (!sectorTextures[k]) continue;
    sectorTextures[k]->Update(sectors[k]);
    if (k < settings.slices.size()) {
      if (auto* r = settings.slices[k].get()) r->SetSprite(AsSprite(sectorTextures[k], width, height));
    }
  }
}

// A swipe repeats the cut already reached and is ignored for any other number; moving on to the
// next cut is left to the cutter's event.
void CutPizza::Swipe(SwipeType type) {
  int n = static_cast<int>(type);
  if (n == cut) HandleDoSlice(n);
}

void CutPizza::HandleDoSlice(int n) {
  // Stored before anything is drawn, because CutSlices picks the layout from it. From 4 up the
  // number is kept but nothing is redrawn.
  cut = n;
  if (n >= 4) return;
  if (n > 0) {
    // Copy overwrites just the pixels it is given, so what the cut before painted must go first.
    // Cut 1 clears sectors 0 to 2, cut 2 clears 0 to 4 and cut 3 clears 0 to 6, which covers the
    // sectors painted one cut earlier.
    for (int k = 0; k <= 2 * n && k < static_cast<int>(sectors.size()); ++k) ClearTexture(sectors[static_cast<size_t>(k)]);
  }
  CutSlices();
  if (n == 1 || n == 2 || n == 3) {
    // Each piece moves out from the middle a little, so the cut shows as a gap.
    for (size_t k = 0; k < settings.slices.size() && k < settings.nudges.size(); ++k) {
      if (auto* r = settings.slices[k].get()) {
        // The nudge is set and not added, so a piece stays at the same distance through cuts 1 to
        // 3 and does not drift. Its depth is kept.
        glm::vec2 d = settings.nudges[k];
        r->transform().SetLocalPosition({d.x, d.y, r->transform().localPosition().z});
      }
    }
  }
  if (n == 3) {
    // The pause leaves the last cut in view. The stage may be destroyed in the meantime, so the
    // call holds a Ref and checks it.
    engine::Ref<CutPizza> self = *this;
    engine::tween::DelayedCall(kToBox, [self] {
      if (auto* c = self.get()) c->MovePizzaToPackage();
    });
  }
}

void CutPizza::Copy(int sector, int x, int y) {
  if (sector < 0 || sector >= static_cast<int>(sectors.size())) return;
  // The picture is shifted by one pixel each way, so source pixel (0, 0) lands on (1, 1).
  sectors[static_cast<size_t>(sector)].Set(x + 1, y + 1, fullTexture.Get(x, y));
}

bool CutPizza::CutSector1(int x, int y) {
  // Takes the upper left quarter, middle lines included, and splits it along the falling diagonal.
  // In a picture of 100 by 100, (30, 80) sums to 110, above 101, and goes to sector 0, while (10,
  // 60) sums to 70 and goes to sector 1. True tells the caller that the pixel is dealt with.
  if (x > width / 2 || y < height / 2) return false;
  Copy(x + y > width + 1 ? 0 : 1, x, y);
  return true;
}

bool CutPizza::CutSector3(int x, int y) {
  if (y > height / 2 || x < width / 2) return false;
  Copy(x + y > width + 1 ? 4 : 5, x, y);
  return true;
}

void CutPizza::CutSlices() {
  const int W = width, H = height, w2 = W / 2, h2 = H / 2;
  for (int x = W - 1; x >= 0; --x) {
    for (int y = H - 1; y >= 0; --y) {
      // Tells the two sides of the falling diagonal apart. This line and x >= y in the third cut
      // cross in the middle when the picture is square.
      const bool anti = x + y > W + 1;
      switch (cut) {
        case 0:
          Copy(x <= w2 ? 0 : 2, x, y);
          break;
        case 1:
          // Both tests hold for the middle column, so it is painted into the left and the right
          // pieces alike.
          if (x <= w2) Copy(anti ? 0 : 1, x, y);
          if (x >= w2) Copy(anti ? 2 : 3, x, y);
          break;
        case 2:
          // Six pieces: the upper left and lower right quarters are split, while the upper right
          // stays whole as 2 and the lower left as 6. Sectors 5 and 7 wait for the third cut.
          if (CutSector1(x, y)) break;
          if (x >= w2 && y >= h2) Copy(2, x, y);
          else if (y < h2 && anti) Copy(3, x, y);
          else if (x >= w2 && x + y < W + 1) Copy(4, x, y);
          else if (x < w2 && y < h2) Copy(6, x, y);
          break;
        case 3:
          // Eight pieces, as the two whole quarters are now split by x >= y. At 100 by 100, (80,
          // 60) goes to 5 and (60, 80) stays in 2; (30, 10) goes to 7 and (10, 30) stays in 6.
          if (CutSector1(x, y)) break;
          if (x >= w2 && y >= h2) Copy(x >= y ? 5 : 2, x, y);
          else if (x >= w2 && y < h2) Copy(anti ? 3 : 4, x, y);
          else if (x < w2 && y < h2) Copy(x >= y ? 7 : 6, x, y);
          break;
        default:
          break;
      }
    }
  }
  Upload();
}

void CutPizza::ClearTexture(engine::PixelImage& texture) { texture.Fill(engine::Rgba8{0, 0, 0, 0}); }

void CutPizza::PhysicsTick() {
  if (!started || engine::Input::TouchCount() == 0) return;
  const engine::Touch t = engine::Input::GetTouch(0);
  if (t.phase == engine::TouchPhase::Began) {
    startPos = t.position;
    return;
  }
  if (t.phase != engine::TouchPhase::Ended) return;
  // Start less end, so a negative dx means the finger went towards larger x.
  float dx = startPos.x - t.position.x;
  float dy = startPos.y - t.position.y;
  if (std::abs(dy) > settings.minSwipeDistance && dy > 0.0f && std::abs(dx) < settings.minSwipeCorelation) {
    if (cut == 0) {
      cut = 0;
      CutSlices();
    }
    return;
  }
  if (std::abs(dx) <= settings.minSwipeDistance) return;
  // A nearly level swipe repeats cut 2, a slanted one cut 1. If the distance were 50 and the
  // corelation 30, dx = -80 with dy = 10 would be level, and dx = -80 with dy = 70 slanted, as 80
  // - 70 is under 30.
  if (dx < 0.0f && std::abs(dy) < settings.minSwipeCorelation) {
    if (cut == 2) HandleDoSlice(2);
  } else if (std::abs(dy) > settings.minSwipeDistance && dx < 0.0f && std::abs(dx) - std::abs(dy) < settings.minSwipeCorelation) {
    if (cut == 1) HandleDoSlice(1);
  }
}

void CutPizza::MovePizzaToPackage() {
  // A repeated third cut schedules this again, and the flag lets just the first call through.
  if (leaving) return;
  leaving = true;
  foundation::CharactersName who = settings.pizzaConfig ? settings.pizzaConfig->character : foundation::CharactersName::None;
  Pizza* controller = settings.pizzaController.get();
  if (who == foundation::CharactersName::Tibbet) {
    HandleMoveNext();
    if (controller) controller->OnStageFinished();
    return;
  }
  if (auto* c = settings.cutter.get()) c->object().SetActive(false);
  engine::Object* pizza = settings.pizza.get();
  engine::Object* box = settings.package.get();
  if (pizza && box) {
    // The pizza takes the box's position, lowered by inBoxDrop, and a fixed scale in place of its
    // own.
    pizza->transform().SetPosition(box->transform().position() - glm::vec3(0.0f, settings.inBoxDrop, 0.0f));
    pizza->transform().SetLocalScale(settings.inBoxScale);
  }
  if (controller) controller->OnStageFinished();
  engine::Ref<CutPizza> self = *this;
  // A second wait shows the pizza in its box. The clean-up comes before the switch, so this
  // stage's objects are hidden when the sticker stage starts.
  engine::tween::DelayedCall(kToBox, [self] {
    CutPizza* c = self.get();
    if (!c) return;
    c->HandleMoveNext();
    if (c->_stateSwitcher) c->_stateSwitcher->SwitchState<StikerController>(std::any{});
  });
}

void CutPizza::HandleMoveNext() {
  if (auto* p = settings.pizza.get()) p->SetActive(false);
  if (auto* b = settings.package.get()) b->SetActive(false);
  if (auto* t = settings.table.get()) t->SetActive(false);
  if (character) character->object().SetActive(false);
  if (auto* c = static_cast<Client*>(customer())) {
    if (auto* side = c->CurrentSideView()) side->object().SetActive(false);
  }
  // The quarters are drawn from the stored picture and not from the scene, so hiding the pizza
  // first does no harm.
  CutToEatSlices();
  if (auto* e = settings.pizzaToEat.get()) e->SetActive(false);
  foundation::CharactersName who = character ? character->CharacterName() : foundation::CharactersName::None;
  // Tibbet's stage ends by this event; for the others MovePizzaToPackage switches the stage
  // itself. The name is read from the character here and from pizzaConfig there, so the two have
  // to agree.
  if (who == foundation::CharactersName::Tibbet) OnEndState();
}

void CutPizza::CutToEatSlices() {
  const int W = fullTexture.width(), H = fullTexture.height(), w2 = W / 2, h2 = H / 2;
  if (eat.size() < 4) CreateSlicesToEat();
  // Writes past an edge of a quarter are dropped: the margin round the picture is empty anyway.
  for (int x = 5; x <= w2; ++x)
    for (int y = h2; y < H; ++y) eat[0].Set(x - 3, y - h2 + 2, fullTexture.Get(x, y));
  // Column w2 goes into both upper quarters, so they overlap by one column at the seam. With w2 =
  // h2 = 200, source pixel (200, 200) lands on (2, 2) here, which is this quarter's pivot.
  for (int x = w2; x < W; ++x)
    for (int y = h2; y < H; ++y) eat[1].Set(x - w2 + 2, y - h2 + 2, fullTexture.Get(x, y));
  for (int x = w2; x < W; ++x)
    for (int y = 0; y < h2; ++y) eat[2].Set(x - w2 + 2, y - 5, fullTexture.Get(x, y));
  for (int x = 5; x < w2; ++x)
    for (int y = 0; y < h2; ++y) eat[3].Set(x - 5, y - 5, fullTexture.Get(x, y));
  engine::log::Debug("fullTexture.width / 2 = {}  fullTexture.width = {}", w2, W);
  for (size_t k = 0; k < eat.size() && k < eatTextures.size(); ++k) {
    if (!eatTextures[k]) continue;
    eatTextures[k]->Update(eat[k]);
    if (k >= settings.readyToEatSlices.size()) continue;
    // The sprite is made anew with the pivot worked out from the picture's own size, the same size
    // the shifts above used.
    if (auto* image = settings.readyToEatSlices[k].get()) image->SetSprite(EatSprite(eatTextures[k], k, W, H));
  }
}

}  // namespace pizzeria
