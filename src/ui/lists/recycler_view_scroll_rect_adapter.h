#pragma once

#include "engine/scene/component.h"

namespace cr {

class RecyclerView;
class ScrollView;

// Tells a recycled list whenever its scroll view moves the content.
class RecyclerViewScrollRectAdapter : public Component {
    REFLECTED(RecyclerViewScrollRectAdapter, Component)

public:
    Handle<ScrollView> ScrollRect;
    Handle<cr::RecyclerView> RecyclerView;

private:
    void OnCreated() override;
};

}  // namespace cr
