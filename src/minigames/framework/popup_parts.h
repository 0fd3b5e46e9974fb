#pragma once
// The shared make-up of the kit's popups: a soft backdrop that is itself a button (a tap beside
// the window), and the window standing on it.
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Button;
class Image;
class Object;
}  // namespace engine

namespace minigames {

struct PopupParts {
  engine::Object& root;
  engine::Button& background;
  engine::Image& window;
};

/// Under `parent` (an overlay canvas); the window is the interface sheet's popup panel, sliced to `size`.
PopupParts MakePopupParts(engine::Object& parent, std::string name, glm::vec2 size);

}  // namespace minigames
