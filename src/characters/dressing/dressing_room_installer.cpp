/*
 * Binds a factory that instantiates the item template at each request, under the holder if it is
 * alive, otherwise in the installer's own scene.
 */
#include "characters/dressing/dressing_room_installer.h"

#include "characters/dressing/dress.h"

namespace characters {

void DressingRoomInstaller::InstallBindings(engine::Container& container) {
  container.BindFactory<Dress>([this]() -> Dress& {
    engine::Object* parent = settings.itemsParent.get();
    engine::Scene& s = parent ? parent->scene() : scene();
    engine::Object& item = s.Instantiate(settings.itemTemplate, "Dress", parent);
    Dress* dress = item.Get<Dress>();
    // A template without a Dress still yields a usable reference.
    if (!dress) dress = &item.Add<Dress>();
    return *dress;
  });
}

}  // namespace characters
