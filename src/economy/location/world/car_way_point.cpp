#include "economy/location/world/car_way_point.h"

namespace cr {
namespace {

constexpr int MaxRouteSteps = 1000;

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
    // One search serves all the nexts: whatever a failed try has seen cannot lead to the end either.
    const unsigned search = NewSearch();
    current._seenBy = search;
    for (const CarWayPoint* next : nexts) {
        if (CanReach(*next, end, search)) {
            return next;
        }
    }
    return nullptr;
}

bool CarWayPoint::CanReach(const CarWayPoint& from, const CarWayPoint& end) {
    return CanReach(from, end, NewSearch());
}

unsigned CarWayPoint::NewSearch() {
    static unsigned last = 0;
    return ++last;
}

bool CarWayPoint::CanReach(const CarWayPoint& from, const CarWayPoint& end, unsigned search) {
    if (&from == &end) {
        return true;
    }
    if (from._seenBy == search) {
        return false;
    }
    from._seenBy = search;
    for (const CarWayPoint* next : from.PossiblePathWayPoints) {
        if (next && CanReach(*next, end, search)) {
            return true;
        }
    }
    return false;
}

}  // namespace cr
