/*
 * Registers the street car, when there is one, and a factory that builds a new garment item for
 * each request. Without a garment template no Dress factory is bound.
 */
#include "characters/scene/template_installer.h"

#include "characters/dressing/dress.h"
#include "town/traffic/car.h"

namespace characters {

void TemplateInstaller::InstallBindings(engine::Container& container) {
  if (town::Car* car = settings.car.get()) container.BindInstance(*car);
  if (!settings._dressCellTemplate) return;
  // The lambda keeps this installer's pointer, so the installer must outlive the factory's use.
  // The holder is looked up per request; without one, items go parentless into the installer's
  // scene.
  container.BindFactory<Dress>([this]() -> Dress& {
    engine::Object* parent = settings.itemsParent.get();
    engine::Scene& s = parent ? parent->scene() : scene();
    engine::Object& item = s.Instantiate(settings._dressCellTemplate, "Dress", parent);
    Dress* dress = item.Get<Dress>();
    // A template need not add Dress itself.
    if (!dress) dress = &item.Add<Dress>();
    return *dress;
  });
}

}  // namespace characters
