#pragma once

#include <memory>
#include <string>
#include <vector>

namespace cr {

class BoosterItem;
class HeroItem;
class HeroItemConfig;
class HeroTokenItem;
class IInventoryManager;

// Lookups of the store by hero and kind; each gives the first match in order, or null.
namespace InventoryManagerExtensions {

// The token stack aimed at this hero.
std::shared_ptr<HeroTokenItem> GetHeroToken(const IInventoryManager& inventory, const HeroItemConfig* hero);
// A token stack without a target whose grade is the hero's.
std::shared_ptr<HeroTokenItem> GetHeroTokenGrade(const IInventoryManager& inventory, const HeroItemConfig* hero);
std::shared_ptr<HeroItem> GetHeroItem(const IInventoryManager& inventory, const HeroItemConfig* hero);
std::shared_ptr<HeroItem> GetHeroItem(const IInventoryManager& inventory, const std::string& instanceId);
std::vector<std::shared_ptr<BoosterItem>> GetBoosterItems(const IInventoryManager& inventory);

}  // namespace InventoryManagerExtensions

}  // namespace cr
