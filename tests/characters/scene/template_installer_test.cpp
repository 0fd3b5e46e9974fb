// The templates a place hands out: the street car as it is, and a new wardrobe item at every
// request, each under the holder until a list takes it.
#include "characters/scene/template_installer.h"

#include "../../engine/core/test_support.h"
#include "characters/dressing/dress.h"
#include "town/traffic/car.h"

namespace characters::testing {
namespace {

/// Asks for what the installer hands out, as the wardrobe lists and the traffic do.
struct Asker : engine::Component {
  Dress::Factory* factory = nullptr;
  town::Car* car = nullptr;
  void Construct(Dress::Factory& f, town::Car& c) {
    factory = &f;
    car = &c;
  }
};

class TemplateInstallerTest : public engine::testing::EngineTest {};

TEST_F(TemplateInstallerTest, HandsOutTheCarAndANewItemUnderTheHolderAtEveryRequest) {
  engine::Engine e(engine::testing::ManualSettings());
  town::Car* car = nullptr;
  engine::Object* holder = nullptr;
  Asker* asker = nullptr;
  e.RegisterScene("DressingRoomScene", [&](engine::Scene& s) {
    car = &s.Create("Street Car").Add<town::Car>();
    holder = &s.Create("Waiting Items");
    engine::Template item = [](engine::Object& root) { root.CreateChild("Picture"); };
    s.Create("Installer").Add<TemplateInstaller>(TemplateInstaller::Settings{
        .car = engine::Ref<town::Car>(*car), ._dressCellTemplate = item, .itemsParent = engine::Ref<engine::Object>(*holder)});
    asker = &s.Create("Asker").Add<Asker>();
  });
  e.Start("DressingRoomScene");
  ASSERT_NE(asker->factory, nullptr);
  EXPECT_EQ(asker->car, car);

  Dress& first = asker->factory->Create();
  Dress& second = asker->factory->Create();
  EXPECT_NE(&first.object(), &second.object()) << "each request makes a new copy";
  EXPECT_EQ(first.object().parent(), holder);
  EXPECT_EQ(second.object().parent(), holder);
  EXPECT_NE(first.object().Find("Picture"), nullptr) << "the copy is built from the template";
  EXPECT_EQ(holder->childCount(), 2u);
}

}  // namespace
}  // namespace characters::testing
