/*
 * Asks the shop manager to show a block of the shop: MoveShop pauses first and ends right after
 * the move, while ShopMoveToType moves first and ends a frame later.
 */
#include "scripting/instructions/shop_instructions.h"

#include "meta/shop/i_shop_manager.h"

namespace cr {

DESCRIBE(MoveShop) {
    FIELD(CurrentTypeShop);
}

Routine MoveShop::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine MoveShop::Act() {
    co_await Delay(0.3f);
    _shopManager->TryMoveShopType(CurrentTypeShop);
}

DESCRIBE(ShopMoveToType) {
    FIELD(typeShop);
}

Routine ShopMoveToType::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine ShopMoveToType::Act() {
    _shopManager->TryMoveShopType(typeShop);
    co_await NextFrame();
}

}  // namespace cr
