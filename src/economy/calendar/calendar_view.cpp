/*
 * Builds the gift calendar's object tree and hands back references to the parts its owner drives.
 * MakeCalendarView puts a root under the given canvas, adds the dimmer and the board, calls
 * MakeCell once per gift and then adds the close button. The pieces are gathered in a settings
 * struct that is moved into the PostOfficeCalendar component at the end, so it has to be complete
 * by then. MakeCell works the same way on a smaller scale for one PostOfficeGifts. No prize is
 * chosen here.
 */
#include "economy/calendar/calendar_view.h"

#include <array>
#include <string>

#include "engine/ui/ui_builders.h"

namespace economy {
namespace {

using engine::Anchor;
using engine::Image;
using engine::Object;
using engine::Ref;

// The stamps' places on the board, in its pixels from its middle, y up: the top row left to right,
// then the bottom row.
constexpr std::array<glm::vec2, daily_gifts::kPrizeCount> kCellPlaces = {{
    {-354.0f, 112.0f}, {-118.0f, 112.0f}, {118.0f, 112.0f}, {354.0f, 112.0f},
    {-354.0f, -150.0f}, {-118.0f, -150.0f}, {118.0f, -150.0f}, {354.0f, -150.0f},
}};
constexpr glm::vec2 kClosePlace{494.0f, 300.0f};
// On a stamp: the day's dots at the top, the gift below them, its amount along the bottom edge.
constexpr glm::vec2 kPipsPlace{0.0f, 89.0f};
constexpr glm::vec2 kItemPlace{0.0f, -8.0f};
constexpr glm::vec2 kItemSize{150.0f, 130.0f};
constexpr glm::vec2 kAmountPlace{0.0f, -82.0f};
constexpr float kPortraitHeight = 170.0f;
constexpr engine::Color kInk = engine::Color::Hex(0x3B2C4A);
constexpr engine::Color kDim = engine::Color::Hex(0x3B2C4A, 0.45f);

// Makes a centred picture that is no raycast target, so a press on the gift, the dots or the halo
// still reaches the stamp's button.
Image& Picture(Object& parent, std::string_view sprite, std::string name, glm::vec2 at) {
  Image& image = engine::MakeImage(parent, sprite, std::move(name));
  image.SetRaycastTarget(false);
  image.rect().CentreOn(Anchor::Centre, at);
  return image;
}

// `index` must lie between 0 and kPrizeCount - 1; it is not checked. Index 5, for example, makes
// "Gift 6" at (-118, -150), the second stamp of the bottom row.
Ref<PostOfficeGifts> MakeCell(Object& board, int index) {
  Object& place = board.CreateChild("Gift " + std::to_string(index + 1));
  place.Add<engine::RectTransform>().CentreOn(Anchor::Centre, kCellPlaces[static_cast<size_t>(index)]);
  PostOfficeGifts::Settings cell;
  // The halo is drawn over the stamp, so it sits behind the button's own children only.
  Image& halo = Picture(place, "economy/calendar_cell_today", "Today", {0.0f, 0.0f});
  engine::Button& button = engine::MakeButton(place, "economy/calendar_cell", {}, "Stamp");
  button.rect().CentreOn(Anchor::Centre);
  // The halo was made before the button and so stood at index 0; moving it to 1 puts it after the
  // button among the children of `place`.
  halo.object().SetSiblingIndex(1);
  Object& face = button.object();
  Image& item = Picture(face, "ui/icon_coin", "Item", kItemPlace);
  item.rect().SetSizeDelta(kItemSize);
  item.SetPreserveAspect(true);
  Image& plain = Picture(face, "ui/icon_coin", "Item Without Amount", kItemPlace);
  plain.rect().SetSizeDelta(kItemSize);
  plain.SetPreserveAspect(true);
  for (int f = 0; f < 2; ++f) {
    Image& portrait = Picture(face, "cast/portrait_torvik", "Friend " + std::to_string(f + 1), kItemPlace);
    // The width follows from the height in the ratio 300 to 420: 170 * 300 / 420 is about 121.
    portrait.rect().SetSizeDelta({kPortraitHeight * 300.0f / 420.0f, kPortraitHeight});
    portrait.SetPreserveAspect(true);
    portrait.object().SetActive(false);
    cell.friendImages.emplace_back(portrait);
  }
  Object& amountRect = face.CreateChild("Amount");
  amountRect.Add<engine::RectTransform>().CentreOn(Anchor::Centre, kAmountPlace);
  amountRect.Get<engine::RectTransform>()->SetSizeDelta({190.0f, 54.0f});
  engine::Label& amount =
      engine::MakeLabel(amountRect, "X1", {.size = 44.0f, .color = engine::Color::White(), .outline = 5.0f, .outlineColor = kInk});
  Image& done = Picture(face, "economy/calendar_cell_received", "Received", {0.0f, 0.0f});
  Image& pips = Picture(face, "economy/calendar_pip_1", "Day", kPipsPlace);
  done.object().SetActive(false);
  cell.numberLabel = pips;
  cell.amountLabel = amount;
  cell.itemImage = item;
  cell.itemWithoutAmountImage = plain;
  cell.doneImage = done;
  cell.activeImage = halo;
  cell.pickUpBtn = button;
  cell.currentPrizeBackgrond = "economy/calendar_cell";
  cell.normalPrizeBackgrond = "economy/calendar_cell";
  // Every reference has to be in `cell` before this line, as the struct is moved into the
  // component and is not to be read afterwards.
  return Ref<PostOfficeGifts>(place.Add<PostOfficeGifts>(std::move(cell)));
}

}  // namespace

CalendarView MakeCalendarView(Object& parent, std::function<void()> onClose, bool setNextPrizeToday) {
  CalendarView view;
  Object& root = parent.CreateChild("Calendar");
  // Switched off before anything is added, so the calendar starts closed.
  root.SetActive(false);
  root.Add<engine::RectTransform>().Stretch();
  // The dimmer goes with the board wherever it is shown, and takes the presses behind it.
  Image& dimmer = engine::MakeBox(root, kDim, {1.0f, 1.0f}, "Dimmer");
  dimmer.rect().Stretch(glm::vec4(-200.0f));
  dimmer.SetColor(kDim);
  view.dimmer = Ref<engine::CanvasGroup>(dimmer.object().Add<engine::CanvasGroup>());
  Image& board = engine::MakeImage(root, "economy/calendar_board", "Board");
  board.rect().CentreOn(Anchor::Centre, {0.0f, -20.0f});

  PostOfficeCalendar::Settings settings;
  settings.content = Ref<engine::RectTransform>(board.rect());
  settings.cellParent = Ref<Object>(board.object());
  settings.setNextPrizeToday = setNextPrizeToday;
  // The cells go in by index: prizeCells[0] is the top left stamp and prizeCells[7] the bottom
  // right one.
  for (int i = 0; i < daily_gifts::kPrizeCount; ++i) settings.prizeCells.push_back(MakeCell(board.object(), i));
  engine::Button& close = engine::MakeButton(board.object(), "ui/button_close", std::move(onClose), "Close");
  close.rect().CentreOn(Anchor::Centre, kClosePlace);
  settings.closeBt = Ref<engine::Button>(close);
  // front() needs a list that is not empty, which holds because kPrizeCount is 8.
  settings.cellTemplate = settings.prizeCells.front() ? Ref<Object>(settings.prizeCells.front()->object()) : Ref<Object>{};
  view.closeButton = Ref<engine::Button>(close);
  view.calendar = Ref<PostOfficeCalendar>(root.Add<PostOfficeCalendar>(std::move(settings)));
  return view;
}

}  // namespace economy
