#pragma once

#include "engine/services/injected.h"
#include "meta/shop/shop_config.h"
#include "scripting/processor/base_yield_instruction.h"

// Steps that show the player a block of the shop.
namespace cr {

class IShopManager;

// Scrolls the open shop to a block, or opens the shop there when it is available, after a short pause that lets a
// closing window get out of the way.
class MoveShop : public BaseYieldInstruction {
    REFLECTED(MoveShop, BaseYieldInstruction)

public:
    MoveShop() : Base("Move shop") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act();

    TypeShop CurrentTypeShop = TypeShop::Crystals;
    Injected<IShopManager> _shopManager;
};

// The same at once.
class ShopMoveToType : public BaseYieldInstruction {
    REFLECTED(ShopMoveToType, BaseYieldInstruction)

public:
    ShopMoveToType() : Base("Shop Move To Type") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act();

    TypeShop typeShop = TypeShop::Null;
    Injected<IShopManager> _shopManager;
};

}  // namespace cr
