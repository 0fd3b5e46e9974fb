#pragma once
// The handlers that apply one catalogue prize to the child's saved progress, one per kind of
// prize. They hold nothing of their own; the prize service picks one by the prize's kind.
#include <memory>
#include <string>
#include <string_view>

namespace foundation {
class SaveSystem;
}

namespace economy {

class IPrize {
 public:
  virtual ~IPrize() = default;
  virtual void ReceivePrize(foundation::SaveSystem& saveSystem, const std::string& id, int amount) = 0;
};

/// Adds the coins to the purse; the caller saves.
class CoinPrize : public IPrize {
 public:
  void ReceivePrize(foundation::SaveSystem& saveSystem, const std::string& id, int amount) override;
};

/// Adds wheel spins; the caller saves.
class SpinPrize : public IPrize {
 public:
  void ReceivePrize(foundation::SaveSystem& saveSystem, const std::string& id, int amount) override;
};

/// The decoration becomes the child's, free; one already owned stays as it is.
class DecorationPrize : public IPrize {
 public:
  void ReceivePrize(foundation::SaveSystem& saveSystem, const std::string& id, int amount) override;
};

/// The car part becomes the child's, free.
class CustomizationDetailPrize : public IPrize {
 public:
  void ReceivePrize(foundation::SaveSystem& saveSystem, const std::string& id, int amount) override;
};

/// Every friend the id lists moves in; one already at home stays as it is.
class CharacterPrize : public IPrize {
 public:
  void ReceivePrize(foundation::SaveSystem& saveSystem, const std::string& id, int amount) override;
};

/// The apartment's furniture of that id is unlocked.
class ApartementPrize : public IPrize {
 public:
  void ReceivePrize(foundation::SaveSystem& saveSystem, const std::string& id, int amount) override;
};

/// Every friend the child owns is fully rested.
class EnergyPrize : public IPrize {
 public:
  void ReceivePrize(foundation::SaveSystem& saveSystem, const std::string& id, int amount) override;
};

/// The handler of that name, as the handler table names them; null for a name we do not have.
std::unique_ptr<IPrize> MakePrizeHandler(std::string_view name);

}  // namespace economy
