/*
 * Checks how the catalogue of promoted apps is written to and read from JSON, filled from XML,
 * sorted and thinned of duplicates, and then how the manager treats the copy stored on the device.
 * The JSON, XML and template tests work on plain values. The manager tests put a stored catalogue
 * in the data folder before StartWith, because the manager takes it up at the start, and then look
 * at the files left behind. Loops that start the scene more than once call Restart at the end of
 * each round.
 */
#include "crosspromo/in_house_data.h"

#include "crosspromo/in_house_data_manager.h"
#include "engine/services/platform.h"
#include "support/crosspromo_fixture.h"

namespace crosspromo::testing {
namespace {

// The whole text is compared, so the order of the fields, the spelling of the keys and the number
// format are all part of what is fixed here.
TEST(InHouseDataJson, EveryMemberIsWrittenInFieldOrderAndUnknownOnesAreIgnored) {
  InHouseData d = Catalogue(4, {MakeApp("Cello", "com.example.cello", "c")});
  // Categories are written as their integer values, so this pair shows up as [1,6] below.
  d.apps[0].category = {App::categories::coloring, App::categories::kids};
  d.availableSpace = 12;
  EXPECT_EQ(ToJson(d),
            R"({"gameEgnine":"town","availableSpace":12,"iconsVersion":4,"inHouseJsonVersion":4,"apps":[{"appName":"Cello",)"
            R"("androidAppId":"com.example.cello","iosAppId":"","category":[1,6],"priority":0,"iconSpriteId":"c","pageSpriteId":""}]})");
  // A request with nothing filled in still writes its fields: empty lists as [], creation dates as
  // 0.0 and the game name as "town".
  EXPECT_EQ(ToJson(ClientRequest{}),
            R"({"gameEgnine":"town","iconsCreationDate":0.0,"availableSpace":0,"inHouseJsonCreationDate":0.0,"userAppName":"",)"
            R"("appCategories":[],"iconsVersion":0,"inHouseJsonVersion":0,"fullPagesData":[]})");

  struct Case {
    const char* text;
    bool reads;
    int iconsVersion;
    const char* engine;
  };
  // Fields missing from the text keep their defaults: the first row names no engine and reads
  // "town", the second has no icon version and reads 0. A value of the wrong type, a root that is
  // no object, an empty text or a missing closing brace refuses the text as a whole.
  Case cases[] = {
      {R"({"iconsVersion":7,"somethingNew":[1,2]})", true, 7, "town"},
      {R"({"gameEgnine":"other","apps":[{"appName":"A","extra":1}]})", true, 0, "other"},
      {R"({"iconsVersion":"seven"})", false, 0, ""},
      {R"({"apps":[1]})", false, 0, ""},
      {R"([1,2])", false, 0, ""},
      {"", false, 0, ""},
      {R"({"iconsVersion":7)", false, 0, ""},
  };
  for (const Case& c : cases) {
    auto d2 = InHouseDataFromJson(c.text);
    ASSERT_EQ(d2.has_value(), c.reads) << c.text;
    if (!d2) continue;
    EXPECT_EQ(d2->iconsVersion, c.iconsVersion) << c.text;
    EXPECT_EQ(d2->gameEgnine, c.engine) << c.text;
  }
  // Reading back is judged by writing again, which covers the written fields without comparing
  // them one by one.
  auto round = InHouseDataFromJson(ToJson(d));
  ASSERT_TRUE(round);
  EXPECT_EQ(ToJson(*round), ToJson(d));
}

TEST(InHouseDataXml, ChildrenCountByPositionAndAppsAreAppended) {
  // Counting children from 0, the name is at 3, the icon at 4, the iOS id at 6, the page path at 8
  // and the Android id at 9. The other positions hold filler values that must not end up in a
  // checked field.
  const char* xml = R"(<list><apps>
    <app>
      <a value="0"/><a value="1"/><a value="2"/><a value="Cello"/><a value="c"/>
      <a value="5"/><a value="id42"/><a value="7"/><a value="pages/cello"/><a value="com.example.cello"/>
    </app>
    <app><a/><a/><a/><a value="Drum"/><a value="d"/><a/><a/><a/><a value="noslash"/></app>
    <app><a/><a/><a/><a value="Short"/></app>
  </apps></list>)";
  // One app is there beforehand, so the final size of 4 is 1 kept plus 3 read.
  std::vector<App> apps{MakeApp("Kept", "com.example.kept", "k")};
  ASSERT_TRUE(AppendAppsFromXml(xml, apps));
  ASSERT_EQ(apps.size(), 4u);
  EXPECT_EQ(apps[0].appName, "Kept");
  EXPECT_EQ(apps[1].appName, "Cello");
  EXPECT_EQ(apps[1].iconSpriteId, "c");
  EXPECT_EQ(apps[1].iosAppId, "id42");
  EXPECT_EQ(apps[1].pageSpriteId, "cello");
  EXPECT_EQ(apps[1].androidAppId, "com.example.cello");
  // The page id is the part after the slash, as "pages/cello" gives "cello", and a path without a
  // slash gives none. This app has nine children, so position 9 is missing and the Android id
  // stays empty.
  EXPECT_EQ(apps[2].pageSpriteId, "");
  EXPECT_EQ(apps[2].androidAppId, "");
  // An app with too few children is still appended, with the fields past its last child left
  // empty.
  EXPECT_EQ(apps[3].appName, "Short");
  EXPECT_EQ(apps[3].iconSpriteId, "");
  EXPECT_FALSE(AppendAppsFromXml("<unclosed>", apps));
}

TEST(InHouseDataTemplate, SortingIsStableAndDuplicatesGoOnePairAtATime) {
  // The two B apps differ in their id alone, which makes their order after sorting visible: ids 1,
  // 3, 2 become 3, 1, 2.
  App b1 = MakeApp("B", "1", ""), b2 = MakeApp("B", "2", ""), a = MakeApp("A", "3", "");
  InHouseDataTemplate t{Catalogue(1, {b1, a, b2})};
  t.OnActivated();
  std::vector<std::string> ids;
  for (auto& app : t.inHouseData.apps) ids.push_back(app.androidAppId);
  EXPECT_EQ(ids, (std::vector<std::string>{"3", "1", "2"}));

  // One call takes the four apps down to three, so names need not be unique afterwards.
  InHouseDataTemplate three{Catalogue(1, {a, b1, b1, b1})};
  three.DeleteDuplicates();
  EXPECT_EQ(three.inHouseData.apps.size(), 3u) << "of three equal names two stay";
}

class InHouseDataManagerTest : public CrossPromoTest {
 protected:
  // The fixture keeps a pointer to the sheet alone, so the manager is reached through the object
  // they share. StartWith must have run first.
  InHouseDataManager& Manager() { return *sheet->object().Get<InHouseDataManager>(); }
  std::string Request() { return engine::Files(folder.path()).ReadText(kRequestFile).value_or(""); }
};

TEST_F(InHouseDataManagerTest, AFirstRunStoresTheTemplateAndTheRequestCarriesTheHigherVersions) {
  StartWith({});
  Run(0.1);
  auto stored = Stored();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->gameEgnine, "town");
  EXPECT_EQ(stored->iconsVersion, 1);
  // Free space depends on the machine, so there is just a lower bound to check.
  EXPECT_GE(stored->availableSpace, 0);
  ASSERT_EQ(stored->apps.size(), 2u);
  EXPECT_EQ(stored->apps[0].appName, "Accordion") << "the template is sorted by name";
  // The search starts at the user's app name because available space, written before it, differs
  // between machines. Neither fixture app is this game's own entry, so name and categories are
  // empty.
  EXPECT_NE(Request().find(R"("userAppName":"","appCategories":[],"iconsVersion":1,"inHouseJsonVersion":1,"fullPagesData":[])"),
            std::string::npos)
      << Request();
}

TEST_F(InHouseDataManagerTest, AnOlderStoredCatalogueIsKeptButTheRequestAsksWithTheShippedVersions) {
  // The shipped catalogue of the fixture is at version 1; this install's copy is older still.
  engine::Files files(folder.path());
  // This entry describes the game itself, which is where the request gets its app name and
  // category 8 from.
  InHouseData own = Catalogue(0, {MakeApp("Puddlewick", "com.puddlewick.town", "")});
  own.apps[0].category = {App::categories::pretendplay};
  files.WriteText(kStoredCatalogue, ToJson(own));
  StartWith({});
  Run(0.1);
  // The stored copy stays at 0 while the request carries 1, the higher of the stored and shipped
  // versions.
  EXPECT_EQ(Stored()->iconsVersion, 0);
  EXPECT_NE(Request().find(R"("userAppName":"Puddlewick","appCategories":[8],"iconsVersion":1,"inHouseJsonVersion":1)"),
            std::string::npos)
      << Request();
  EXPECT_EQ(Manager().GetAppName(), "Puddlewick");
  EXPECT_EQ(Manager().GetAppInfoByIconId("nothing"), std::nullopt);
}

TEST_F(InHouseDataManagerTest, ADamagedStoredCatalogueIsSetAsideForTheTemplate) {
  // An empty file and a text cut off in the middle must end the same way: two template apps
  // stored, and the bad file kept under a new name.
  for (std::string damage : {std::string(), std::string("{\"apps\":[{\"appName\":")}) {
    engine::Files(folder.path()).WriteText(kStoredCatalogue, damage);
    StartWith({});
    Run(0.1);
    ASSERT_TRUE(Stored()) << damage;
    EXPECT_EQ(Stored()->apps.size(), 2u) << damage;
    bool aside = false;
    for (const std::string& f : FilesIn("DataFromServer")) aside |= f.starts_with("InHouseData.json.damaged-");
    EXPECT_TRUE(aside) << damage;
    Restart();
    // The file set aside in the first round would otherwise satisfy the check of the second.
    std::filesystem::remove_all(folder / "DataFromServer");
  }
}

TEST_F(InHouseDataManagerTest, VersionTestsCompareTheShippedAndTheCurrentCatalogue) {
  // Equal versions count as latest for the icons but not for the JSON. Stored 0 is lifted to the
  // shipped 1 and so behaves like stored 1, while stored 2 is ahead of the shipped catalogue and
  // makes both answers false.
  struct Case {
    int stored;
    bool iconsLatest;
    bool jsonLatest;
  };
  // The fixture ships version 1; the current catalogue never falls below it.
  for (Case c : {Case{0, true, false}, Case{1, true, false}, Case{2, false, false}}) {
    engine::Files(folder.path()).WriteText(kStoredCatalogue, ToJson(Catalogue(c.stored, {})));
    StartWith({});
    EXPECT_EQ(Manager().IsLocalIconsLatest(), c.iconsLatest) << c.stored;
    EXPECT_EQ(Manager().IsLocalJsonLatest(), c.jsonLatest) << c.stored;
    EXPECT_EQ(Manager().GetIconsLatestVersion(), std::max(c.stored, 1)) << c.stored;
    Restart();
  }
}

}  // namespace
}  // namespace crosspromo::testing
