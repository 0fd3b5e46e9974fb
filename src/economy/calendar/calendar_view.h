#pragma once
// Builds the gift calendar as the child sees it: a dimmed screen, the red board with its eight
// stamps in two rows of four and the close button in the board's corner. The apartment and the
// street's post office show the same board.
#include <functional>

#include "economy/calendar/post_office_calendar.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace economy {

struct CalendarView {
  engine::Ref<PostOfficeCalendar> calendar;
  engine::Ref<engine::CanvasGroup> dimmer;
  engine::Ref<engine::Button> closeButton;
};

/// Under `parent` (a canvas), closed. `onClose` is the close button's click.
CalendarView MakeCalendarView(engine::Object& parent, std::function<void()> onClose, bool setNextPrizeToday = false);

}  // namespace economy
