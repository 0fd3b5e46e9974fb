#include "town/buildings/window.h"

#include "engine/core/log.h"

namespace town {
namespace {

void Show(const engine::Ref<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}
void Show(engine::SpriteRenderer* r, bool shown) {
  if (r) r->object().SetActive(shown);
}

}  // namespace

void Window::Init(WindowState state, const foundation::CharactersData& windowInfo,
                  std::function<void(foundation::CharactersName)> showWindow) {
  if (settings.collider) settings.collider->SetEnabled(true);
  engine::SpriteRenderer* wall = settings.wallView.get();
  engine::SpriteRenderer* character = settings.charView.get();
  engine::SpriteRenderer* icon = settings.topIconView.get();
  const foundation::VisualizationInfo& pictures = windowInfo.avatarInfo;
  switch (state) {
    case WindowState::Curtained:
      Show(wall, true);
      Show(settings.fakeWindowView, false);
      Show(character, false);
      Show(settings.curtains, true);
      if (icon) icon->SetSprite(pictures.smallIcon);
      break;
    case WindowState::Open:
      Show(wall, true);
      Show(settings.fakeWindowView, false);
      if (character) {
        Show(character, true);
        character->SetSprite(pictures.defaultIcon);
        character->SetColor(engine::Color::White());
      }
      Show(settings.curtains, false);
      if (icon) {
        icon->SetSprite(pictures.smallIcon);
        Show(icon, false);
      }
      break;
    case WindowState::Close:
      Show(wall, false);
      Show(settings.fakeWindowView, true);
      if (character) {
        Show(character, true);
        character->SetSprite(pictures.defaultIcon);
        character->SetColor(engine::Color{0, 0, 0, 0.3f});
      }
      Show(settings.curtains, false);
      break;
    default:
      if (settings.collider) settings.collider->SetEnabled(false);
      return;
  }
  // Only the latest action stays, so a friend just won opens its own card and not the shop's.
  OnClick.Clear();
  if (showWindow) OnClick.Add(std::move(showWindow));
}

void Window::Click() {
  engine::log::Debug("window click");
  if (settings.windowName == foundation::CharactersName::None) return;
  OnClick(settings.windowName);
}

}  // namespace town
