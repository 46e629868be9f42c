/*
 * Reads the neighbours from template data under a name without the field's underscore.
 */
#include "economy/business/business_neighbours_ability.h"

namespace cr {

DESCRIBE(BusinessNeighboursAbility) {
    FIELD(_neighboursBusinesses).Named("neighboursBusinesses");
}

}  // namespace cr
