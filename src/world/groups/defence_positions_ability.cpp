/*
 * Hands out positions from a list and records the taken ones as bits of a mask, bit 0 for the
 * first position. A taker gives its position back through ReleasePosition.
 */
#include "world/groups/defence_positions_ability.h"

namespace cr {
namespace {

constexpr int MaskBits = 32;

}  // namespace

DESCRIBE(DefencePositionsAbility) {
    FIELD(_defencePositions);
}

Transform* DefencePositionsAbility::TakePosition() {
    // Positions beyond the 32nd have no bit and are never handed out.
    const int count = std::min(static_cast<int>(_defencePositions.size()), MaskBits);
    for (int index = 0; index < count; ++index) {
        if (!IsPositionTaken(index)) {
            // With positions 0 and 2 taken the mask is 101 in binary; index 1 is the first free
            // one, and the mask becomes 111.
            _taken |= 1u << index;
            return _defencePositions[index].Get();
        }
    }
    return nullptr;
}

void DefencePositionsAbility::ReleasePosition(const Transform* position) {
    const auto found = std::ranges::find(_defencePositions, position);
    const auto index = found - _defencePositions.begin();
    // An unknown position changes nothing. The bound also matters, as shifting a 32-bit value by
    // 32 or more is undefined.
    if (found != _defencePositions.end() && index < MaskBits) {
        _taken &= ~(1u << index);
    }
}

bool DefencePositionsAbility::IsPositionTaken(int index) const {
    return index >= 0 && index < MaskBits && (_taken & (1u << index)) != 0;
}

}  // namespace cr
