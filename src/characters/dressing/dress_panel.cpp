/*
 * Lists one garment group of one friend and carries out taps on it. Initialize fills a pool of
 * items that only grows, matching the catalogue against the friend's saved clothes. A tap on an
 * owned garment changes the friend's picture, then the save, then the item, and raises
 * OnSkinChanged last. A tap on one not owned goes through the coin check and the confirmation to
 * Purchase, which ends by replaying the tap to put the garment on.
 */
#include "characters/dressing/dress_panel.h"

#include <string>

#include "engine/ui/image.h"
#include "foundation/services/analytics_logger.h"
#include "foundation/ui/popups/basic_popup.h"
#include "foundation/ui/popups/no_money_pop_up.h"

namespace characters {

using foundation::ClothState;

namespace {

constexpr const char* kPurchaseEvent = "dressing_room_purcheses";
constexpr const char* kSelectionEvent = "dressing_room_selection";

// For example "select_", the Hat group and a garment "cap" give "select_Hat_cap".
std::string EventValue(std::string_view prefix, foundation::ClothesGroup group, const std::string& clothName) {
  return std::string(prefix) + std::string(GroupName(group)) + "_" + clothName;
}

}  // namespace

void DressPanel::Construct(Dress::Factory& factory, foundation::SaveSystem& system, SkinsManager& skinsManager) {
  _factory = factory;
  _system = system;
  _skinsManager = skinsManager;
}

// Null without a save system or when the save has no record of the friend; callers then stop
// without changing anything in the save.
const foundation::CharacterData* DressPanel::Character() const {
  return _system ? _system->userData.GetCharacter(_kidName) : nullptr;
}

void DressPanel::Initialize(const foundation::KidCloth& clothItem, foundation::ClothesGroup group,
                            foundation::CharactersName kidName, engine::Ref<DressingCharacter> currentCharacter) {
  _kidName = kidName;
  _currentCharacter = currentCharacter;
  _group = group;
  _clothItem = clothItem;
  // Everything is hidden first, so going from a list of five to one of three leaves the last two
  // items hidden. It also comes before the early return below, which leaves the list empty for a
  // friend with no record.
  for (auto& item : _cache) item.IfAlive([](Dress& d) { d.object().SetActive(false); });

  const std::vector<foundation::ClothesInfo>* infos = _clothItem.GetInfos(group);
  const foundation::CharacterData* data = Character();
  if (!infos || !data) return;

  for (size_t i = 0; i < infos->size(); ++i) {
    const foundation::ClothesInfo& info = (*infos)[i];
    // A garment without a saved entry counts as not owned; an entry must match in both name and
    // group.
    ClothState state = ClothState::NoCloth;
    for (const foundation::Clothers& saved : data->clothers) {
      if (saved.name == info.clothName && saved.group == group) {
        state = saved.state;
        break;
      }
    }
    // Items are reused by index, so at most one is missing here: with three in the cache, a list
    // of five makes new ones at i = 3 and i = 4.
    if (_cache.size() < i + 1) {
      if (!_factory) return;
      Dress& made = _factory->Create();
      if (engine::Object* content = settings._content.get()) made.object().SetParent(content, false);
      // Subscribed once, when the item is made. A reused item keeps this handler, which works
      // because OnClicked reads the panel's current group and friend.
      made.OnClick.Add(*this, [this](Dress& d) { OnClicked(d); });
      _cache.emplace_back(made);
    }
    Dress* item = _cache[i].get();
    if (!item) continue;
    item->object().SetActive(true);
    item->Init(info, state);
  }
}

// Reads the state from before the tap: an Available garment is about to be put on, so its name is
// sent, while a worn one is coming off and sends an empty name. It must therefore run before the
// item is given its new state.
void DressPanel::SetupSkin(Dress& dress, foundation::ClothesGroup group) {
  const std::string skin = dress.State() == ClothState::Available ? dress.Data().clothName : std::string();
  _currentCharacter.IfAlive([&](DressingCharacter& view) { view.UpdateSkin(group, skin); });
}

void DressPanel::RemovePreviouslySelected() {
  for (auto& ref : _cache) {
    Dress* item = ref.get();
    // Hidden items are passed over, since they may still hold the garment and state of an earlier
    // list.
    if (item && item->object().activeSelf() && item->State() == ClothState::Selected) {
      item->Init(item->Data(), ClothState::Available);
    }
  }
}

void DressPanel::OnClicked(Dress& dress) {
  const foundation::CharacterData* data = Character();
  if (!data || !_system) return;
  // The save may replace the friend's record, so keep a copy of what is asked for.
  const foundation::CharacterData character = *data;
  const foundation::ClothesInfo info = dress.Data();
  const std::string characterName(foundation::Name(_kidName));

  // The picture is told before the save changes; a view without one is simply skipped. A garment
  // not owned yet leaves the picture as it is until it is bought.
  if (dress.State() != ClothState::NoCloth) SetupSkin(dress, _group);

  switch (dress.State()) {
    case ClothState::Selected:
      _system->ManipulationsWithClothers(character, info.clothName, _group, ClothState::Available);
      dress.Init(info, ClothState::Available);
      foundation::AnalyticsLogger::LogEvent(kSelectionEvent, characterName, EventValue("deselect_", _group, info.clothName));
      break;
    case ClothState::Available:
      // Must come before the tapped item becomes Selected, or that item would be reset to
      // Available along with the old one.
      RemovePreviouslySelected();
      _system->ManipulationsWithClothers(character, info.clothName, _group, ClothState::Selected);
      dress.Init(info, ClothState::Selected);
      foundation::AnalyticsLogger::LogEvent(kSelectionEvent, characterName, EventValue("select_", _group, info.clothName));
      break;
    case ClothState::NoCloth: {
      foundation::AnalyticsLogger::LogEvent(kPurchaseEvent, characterName,
                                            EventValue("attempting_to_purchese_", _group, info.clothName));
      if (_system->userData.GetCoins() < info.cost) {
        settings._noMoneyPopUp.IfAlive([](foundation::NoMoneyPopUp& popup) { popup.Show(); });
        // Leaves without raising OnSkinChanged, as nothing was changed.
        return;
      }
      // The answer comes later, so the callback holds a handle and a yes does nothing if the item
      // has gone by then.
      engine::Ref<Dress> item(dress);
      settings._confirmationPopup.IfAlive([&](foundation::BasicPopup& popup) {
        popup.Show(kProceedPurchase, [this, item] { item.IfAlive([this](Dress& d) { Purchase(d); }); }, nullptr);
      });
      break;
    }
  }
  // Also reached when the confirmation has only just been opened, so listeners may be told before
  // a purchase is decided.
  OnSkinChanged();
}

void DressPanel::Purchase(Dress& dress) {
  const foundation::CharacterData* data = Character();
  if (!data || !_system) return;
  const foundation::ClothesInfo info = dress.Data();
  // The purse may have changed while the question was open; the save system takes no coins it cannot.
  if (_system->userData.GetCoins() < info.cost) {
    settings._noMoneyPopUp.IfAlive([](foundation::NoMoneyPopUp& popup) { popup.Show(); });
    return;
  }
  _system->ToBuyClothers(foundation::CharacterData(*data), info, _group);
  // The item has to be Available before the replayed tap: OnClicked then takes the branch that
  // wears the garment, whereas NoCloth would open the question again. The selection is therefore
  // logged before the completed purchase.
  dress.Init(info, ClothState::Available);
  OnClicked(dress);
  foundation::AnalyticsLogger::LogEvent(kPurchaseEvent, std::string(foundation::Name(_kidName)),
                                        EventValue("purchesed_", _group, info.clothName));
}

void DressPanel::OnDestroyed() {
  // The handlers capture this panel, so they are taken off any items that outlive it.
  for (auto& item : _cache) item.IfAlive([this](Dress& d) { d.OnClick.RemoveAll(*this); });
}

}  // namespace characters
