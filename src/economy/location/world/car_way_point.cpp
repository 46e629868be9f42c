#include "economy/location/world/car_way_point.h"

#include <unordered_set>

namespace cr {
namespace {

constexpr int MaxRouteSteps = 1000;

bool CanReach(const CarWayPoint& from, const CarWayPoint& end, std::unordered_set<const CarWayPoint*>& visited) {
    if (&from == &end) {
        return true;
    }
    visited.insert(&from);
    for (const CarWayPoint* next : from.PossiblePathWayPoints) {
        if (next && !visited.contains(next) && CanReach(*next, end, visited)) {
            return true;
        }
    }
    return false;
}

}  // namespace

DESCRIBE(CarWayPoint) {
    FIELD(PossiblePathWayPoints);
}

std::vector<const CarWayPoint*> CarWayPoint::Route(const CarWayPoint& start, const CarWayPoint& end) {
    std::vector<const CarWayPoint*> route{&start};
    const CarWayPoint* current = &start;
    for (int step = 0; current != &end && step < MaxRouteSteps; ++step) {
        current = NextTowards(*current, end);
        if (!current) {
            break;
        }
        route.push_back(current);
    }
    return route;
}

const CarWayPoint* CarWayPoint::NextTowards(const CarWayPoint& current, const CarWayPoint& end) {
    std::vector<const CarWayPoint*> nexts;
    for (const CarWayPoint* next : current.PossiblePathWayPoints) {
        if (next) {
            nexts.push_back(next);
        }
    }
    std::ranges::stable_sort(nexts, {}, [&](const CarWayPoint* next) {
        const Vec3 offset = next->Position() - end.Position();
        return glm::dot(offset, offset);
    });
    for (const CarWayPoint* next : nexts) {
        std::unordered_set<const CarWayPoint*> visited{&current};
        if (cr::CanReach(*next, end, visited)) {
            return next;
        }
    }
    return nullptr;
}

bool CarWayPoint::CanReach(const CarWayPoint& from, const CarWayPoint& end) {
    std::unordered_set<const CarWayPoint*> visited;
    return cr::CanReach(from, end, visited);
}

}  // namespace cr
