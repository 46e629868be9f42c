#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/canvas_element.h"

namespace cr {

class IndexedGrid;
class RecyclerViewItem;

// A scrolling list of many entries with only as many views as fill the viewport, plus two spare lines. The content
// is sized as if every entry had a view; as it scrolls, the line of views that has left the viewport moves to the
// other end and takes the next indices. The owner makes the views and fills each from the entry at its Index:
//
//     _list->Setup(static_cast<int>(cars.size()), [this]() -> RecyclerViewItem& { return NewCarView(); },
//                  [this](RecyclerViewItem& view) { Fill(view, cars[view.Index()]); });
//
// The content carries the IndexedGrid and the views, and takes no SizeFitter. A RecyclerViewScrollRectAdapter
// tells it when the content moves.
class RecyclerView : public CanvasElement {
    REFLECTED(RecyclerView, CanvasElement)

public:
    using CreateItemCallback = std::function<RecyclerViewItem&()>;
    using SetupItemCallback = std::function<void(RecyclerViewItem&)>;

    Handle<RectTransform> Viewport;
    Handle<RectTransform> Content;
    Handle<IndexedGrid> Grid;

    // For that many entries, indexing the views from 0 in their order. Views that a longer list made are kept.
    void Setup(int itemsCount, CreateItemCallback createItemCallback, SetupItemCallback setupItemCallback);
    // Moves at most one line of views to the end that the content moves toward.
    void Rebuild();

    // The views, in the order of their indices.
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    const std::vector<Handle<RecyclerViewItem>>& Items() const { return _items; }

private:
    glm::ivec2 VisibleCellCount() const;
    void CreateItems();
    void SetupItem(RecyclerViewItem& item, int index);
    void ResizeContent();
    // Views along the direction in which a line fills.
    int CellsPerLine() const;

    Vec3 _itemParentPosition{0};
    glm::ivec2 _bufferedItemCount{0};  // columns and rows of views
    int _itemCount = 0;
    CreateItemCallback _createItemCallback;
    SetupItemCallback _setupItemCallback;
    std::vector<Handle<RecyclerViewItem>> _items;
};

}  // namespace cr
