#pragma once
// How the reward book looks: the open book over a soft backdrop, the building tabs along its top
// edge, the pages of group rows with their cells and gifts, and the book's button on the HUD.
#include "economy/book/reward_book_controller.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace town {
class GameCurrencyPanel;
}

namespace economy {

struct RewardBookView {
  engine::Ref<RewardBookController> book{};
  /// The HUD's button that opens and closes the book.
  engine::Ref<engine::Button> button{};
};

/// The book, closed, on the town's interface canvas, and its button at the top of the screen.
RewardBookView MakeRewardBook(engine::Object& canvas, engine::Ref<town::GameCurrencyPanel> panel = {});

}  // namespace economy
