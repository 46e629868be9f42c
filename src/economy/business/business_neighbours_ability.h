#pragma once

#include <vector>

#include "economy/business/business.h"

namespace cr {

// The buildings that stand next to this one. A wave picks its target among a business and its neighbours.
class BusinessNeighboursAbility : public Ability<Business> {
    REFLECTED(BusinessNeighboursAbility, Ability<Business>)

public:
    const std::vector<Handle<Business>>& NeighboursBusinesses() const { return _neighboursBusinesses; }

private:
    std::vector<Handle<Business>> _neighboursBusinesses;
};

}  // namespace cr
