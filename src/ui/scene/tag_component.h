#pragma once

#include "framework/lifetime/lifetime_behaviour.h"

namespace cr {

class Tag;

// Marks a UI object with a tag, so that scripted steps can find it among the live ones.
class TagComponent : public LifetimeBehaviour {
    REFLECTED(TagComponent, LifetimeBehaviour)

public:
    const cr::Tag* Tag = nullptr;

    // Whether the mark is that very tag.
    bool Equals(const cr::Tag* tag) const { return tag && Tag == tag; }
};

}  // namespace cr
