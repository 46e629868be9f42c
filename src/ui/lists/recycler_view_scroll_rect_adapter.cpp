/*
 * Subscribes the list's Rebuild to the scroll view's event at creation, so recycling runs on
 * scrolling, not every frame.
 */
#include "ui/lists/recycler_view_scroll_rect_adapter.h"

#include "engine/canvas/controls/scroll_view.h"
#include "ui/lists/recycler_view.h"

namespace cr {

DESCRIBE(RecyclerViewScrollRectAdapter) {
    FIELD(ScrollRect);
    FIELD(RecyclerView);
}

void RecyclerViewScrollRectAdapter::OnCreated() {
    ScrollRect->Scrolled.AddListener(this, [this] { RecyclerView->Rebuild(); });
}

}  // namespace cr
