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
    const Walk walk;
    for (int step = 0; current != &end && step < MaxRouteSteps; ++step) {
        current = walk.NextTowards(*current, end);
        if (!current) {
            break;
        }
        route.push_back(current);
    }
    return route;
}

const CarWayPoint* CarWayPoint::Walk::NextTowards(const CarWayPoint& current, const CarWayPoint& end) const {
    // Nearest first, and in their own order where they are as near. A node has two or three ways on, so sorting
    // them by insertion beats a sort that needs a buffer of its own.
    // One search serves all the nexts: whatever a failed try has seen cannot lead to the end either.
    const unsigned search = NewSearch();
    const Vec3 goal = end.PositionIn(_placing);
    std::vector<std::pair<float, const CarWayPoint*>> nexts;
    nexts.reserve(current.PossiblePathWayPoints.size());
    for (const CarWayPoint* next : current.PossiblePathWayPoints) {
        if (!next) {
            continue;
        }
        const Vec3 offset = next->PositionIn(_placing) - goal;
        nexts.emplace_back(glm::dot(offset, offset), next);
        for (size_t i = nexts.size() - 1; i > 0 && nexts[i].first < nexts[i - 1].first; --i) {
            std::swap(nexts[i], nexts[i - 1]);
        }
    }
    current._seenBy = search;
    for (const auto& [distance, next] : nexts) {
        if (CanReach(*next, end, search, _placing)) {
            return next;
        }
    }
    return nullptr;
}

bool CarWayPoint::CanReach(const CarWayPoint& from, const CarWayPoint& end) {
    const unsigned search = NewSearch();
    return CanReach(from, end, search, search);
}

Vec3 CarWayPoint::PositionIn(unsigned placing) const {
    if (_placedBy != placing) {
        _placedBy = placing;
        _place = Position();
    }
    return _place;
}

unsigned CarWayPoint::NewSearch() {
    static unsigned last = 0;
    return ++last;
}

bool CarWayPoint::CanReach(const CarWayPoint& from, const CarWayPoint& end, unsigned search, unsigned placing) {
    if (&from == &end) {
        return true;
    }
    if (from._seenBy == search) {
        return false;
    }
    from._seenBy = search;
    // The order does not change the answer, but on a grid of streets the way on that lies nearest the end mostly gets
    // there at once, where the others would wander over the whole grid first.
    const Vec3 goal = end.PositionIn(placing);
    const CarWayPoint* nearest = nullptr;
    float nearestDistance = 0;
    for (const CarWayPoint* next : from.PossiblePathWayPoints) {
        if (!next) {
            continue;
        }
        const Vec3 offset = next->PositionIn(placing) - goal;
        if (const float distance = glm::dot(offset, offset); !nearest || distance < nearestDistance) {
            nearest = next;
            nearestDistance = distance;
        }
    }
    if (nearest && CanReach(*nearest, end, search, placing)) {
        return true;
    }
    for (const CarWayPoint* next : from.PossiblePathWayPoints) {
        if (next && next != nearest && CanReach(*next, end, search, placing)) {
            return true;
        }
    }
    return false;
}

}  // namespace cr
