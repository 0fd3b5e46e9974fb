/*
 * Passes presses on to onMouseClick; setting a callback first clears every listener, including
 * ones added directly.
 */
#include "minigames/artschool/board.h"

namespace artschool {

void Board::SetOnMouseClick(std::function<void()> callback) {
  onMouseClick.Clear();
  onMouseClick.Add(*this, [callback = std::move(callback)] { callback(); });
}

void Board::MousePressed() { onMouseClick(); }

}  // namespace artschool
