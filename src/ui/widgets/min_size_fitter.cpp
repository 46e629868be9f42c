#include "ui/widgets/min_size_fitter.h"

#include <algorithm>

namespace cr {

DESCRIBE(MinSizeFitter) {
    FIELD(type);
}

LayoutSize MinSizeFitter::Measure(Axis axis) const {
    const Type needed = axis == Axis::Horizontal ? Type::Width : Type::Height;
    if ((static_cast<int>(type) & static_cast<int>(needed)) == 0) {
        return {};
    }
    // What the object's other sources ask for, as the layout would weigh them without this one.
    std::vector<ILayoutSource*> sources = GetObject().GetComponents<ILayoutSource>();
    std::erase(sources, static_cast<const ILayoutSource*>(this));
    std::ranges::stable_sort(sources, {}, &ILayoutSource::LayoutRank);
    LayoutSize size{0, 0, 0};
    for (const ILayoutSource* source : sources) {
        if (dynamic_cast<const Component&>(*source).IsEnabled()) {
            size = size.OverruledBy(source->Measure(axis));
        }
    }
    const float preferred = std::max(size.Preferred, size.Min);
    return {preferred, preferred, 0};
}

}  // namespace cr
