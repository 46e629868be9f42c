/*
 * Asks the shop manager afresh on each check, and turns its block renewals and its purchases into
 * change callbacks.
 */
#include "meta/shop/has_free_in_shop_condition.h"

#include "meta/shop/i_shop_manager.h"

namespace cr {

DESCRIBE(HasFreeInShopCondition) {}

bool HasFreeInShopCondition::IsValid(const ConditionArguments&) const {
    return _shopManager->HasFree();
}

void HasFreeInShopCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    // The listeners outlive this call, so they capture the callback by value; a reference would
    // dangle.
    _shopManager->OnUpdateDataAction.AddListener(this, [callback](TypeShop) { callback(); }).AddTo(group);
    _shopManager->OnBuyAction.AddListener(this, [callback](const std::string&) { callback(); }).AddTo(group);
}

}  // namespace cr
