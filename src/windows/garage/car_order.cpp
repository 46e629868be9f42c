/*
 * Sorts the cars by grade and number, gathers those of one config and grade into groups, then
 * sorts within the groups by level. Flatten joins the groups into a single list.
 */
#include "windows/garage/car_order.h"

#include <algorithm>

#include "meta/cars/transport_item.h"

namespace cr {

std::vector<CarOrder::Cars> CarOrder::Groups(Cars cars) {
    std::ranges::stable_sort(cars, [](const auto& a, const auto& b) {
        if (a->Grade() != b->Grade()) {
            return a->Grade() > b->Grade();
        }
        return a->Config()->Number > b->Config()->Number;
    });
    std::vector<Cars> groups;
    for (const auto& car : cars) {
        // Searching all groups keeps a config together even when another shares its number: at
        // equal grade and number, cars of configs A, B, A become {A, A} and {B}.
        const auto same = [&car](const Cars& group) {
            return group.front()->Grade() == car->Grade() && group.front()->Config()->Guid == car->Config()->Guid;
        };
        const auto found = std::ranges::find_if(groups, same);
        if (found != groups.end()) {
            found->push_back(car);
        } else {
            groups.push_back({car});
        }
    }
    for (Cars& group : groups) {
        std::ranges::stable_sort(group, std::greater{}, [](const auto& car) { return car->Level(); });
    }
    return groups;
}

CarOrder::Cars CarOrder::Flatten(const std::vector<Cars>& groups) {
    Cars cars;
    for (const Cars& group : groups) {
        cars.insert(cars.end(), group.begin(), group.end());
    }
    return cars;
}

}  // namespace cr
