/*
 * Shows a long list with a small set of views. Setup stores the callbacks, works out from the
 * viewport and the grid how many views to keep, fills them and sizes the content for every entry.
 * Each Rebuild compares the content's position with that of the call before and may hand one line
 * of views from one end of _items to the other. It relies on _items being in index order, so that
 * front and back are the two ends of the list on the screen.
 */
#include "ui/lists/recycler_view.h"

#include <climits>
#include <cmath>

#include "ui/lists/indexed_element.h"
#include "ui/lists/indexed_grid.h"

namespace cr {
namespace {

// Keeps a rounding error from losing a cell that fits exactly.
constexpr float FitSlack = 0.001f;

// The lower edge and the size of a rectangle along an axis, on the screen.
struct Span {
    float Min = 0;
    float Size = 0;
};

Span SpanOf(const RectTransform& rect, Axis axis) {
    const Rect screen = rect.ScreenRect();
    return axis == Axis::Horizontal ? Span{screen.x, screen.width} : Span{screen.y, screen.height};
}

}  // namespace

DESCRIBE(RecyclerView) {
    FIELD(Viewport);
    FIELD(Content);
    FIELD(Grid);
}

void RecyclerView::Setup(int itemsCount, CreateItemCallback createItemCallback, SetupItemCallback setupItemCallback) {
    _createItemCallback = std::move(createItemCallback);
    _setupItemCallback = std::move(setupItemCallback);
    _itemCount = itemsCount;
    _itemParentPosition = Content->GetTransform().Position();
    _bufferedItemCount = VisibleCellCount();
    // Lines stack across the direction in which they fill, so the spares go on that axis alone.
    // They cover the part of a line that VisibleCellCount rounds away.
    constexpr int spareLines = 2;
    if (Grid->StartAxis() == Axis::Horizontal) {
        _bufferedItemCount.y += spareLines;
    } else {
        _bufferedItemCount.x += spareLines;
    }
    CreateItems();
    ResizeContent();
}

glm::ivec2 RecyclerView::VisibleCellCount() const {
    const Vec2 view = Viewport->Size();
    const Vec2 cell = Grid->EffectiveCellSize();
    const Vec2 spacing = Grid->Spacing();
    const Vec2 padding = Grid->Padding().Total();
    const auto fit = [&](Axis axis, cr::Constraint fixed) {
        if (Grid->Constraint() == fixed) {
            return Grid->ConstraintCount();
        }
        // A row of n cells has n - 1 gaps, hence the one spacing added to the room below: for a
        // view of 320, cells of 100, spacing 10 and no padding, 330 / 110 gives 3, where 320 / 110
        // would give 2.
        const float step = Along(cell, axis) + Along(spacing, axis);
        if (step <= 0) {
            return INT_MAX;
        }
        return std::max(
            1, FloorToInt((Along(view, axis) - Along(padding, axis) + Along(spacing, axis) + FitSlack) / step));
    };
    return {fit(Axis::Horizontal, cr::Constraint::FixedColumnCount),
            fit(Axis::Vertical, cr::Constraint::FixedRowCount)};
}

void RecyclerView::CreateItems() {
    const int columns = _bufferedItemCount.x;
    const int rows = _bufferedItemCount.y;
    std::erase(_items, nullptr);
    _items.reserve(static_cast<size_t>(columns) * static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const size_t position = static_cast<size_t>(column + row * columns);
            // A repeated Setup reuses its views and makes just those it lacks.
            if (position >= _items.size()) {
                _items.emplace_back(_createItemCallback());
            }
            SetupItem(*_items[position], static_cast<int>(position));
        }
    }
}

void RecyclerView::SetupItem(RecyclerViewItem& item, int index) {
    const bool isHidden = index < 0 || index >= _itemCount;
    // Set before the callback runs, which finds its entry by this index. The callback is skipped
    // outside 0 to _itemCount - 1.
    item.SetIndex(index);
    // A hidden view keeps what it showed last, so it must not take the taps meant for that.
    item.SetHidden(isHidden);
    if (!isHidden && _setupItemCallback) {
        _setupItemCallback(item);
    }
}

int RecyclerView::CellsPerLine() const {
    // At least 1, as ResizeContent divides by it.
    return std::max(Grid->StartAxis() == Axis::Horizontal ? _bufferedItemCount.x : _bufferedItemCount.y, 1);
}

void RecyclerView::ResizeContent() {
    const Axis scrollAxis = OtherAxis(Grid->StartAxis());
    // A part-filled last line counts whole: 10 entries at 3 per line take 4 lines, so cells of 100
    // with spacing 10 need 4 * 100 + 3 * 10 = 430, plus padding.
    const int lines = static_cast<int>(std::ceil(static_cast<float>(_itemCount) / static_cast<float>(CellsPerLine())));
    const float size = Along(Grid->EffectiveCellSize(), scrollAxis) * static_cast<float>(lines) +
                       Along(Grid->Spacing(), scrollAxis) * static_cast<float>(lines - 1) +
                       Along(Grid->Padding().Total(), scrollAxis);
    Content->SetSize(scrollAxis, size);
}

void RecyclerView::Rebuild() {
    std::erase(_items, nullptr);
    if (_items.empty()) {
        return;
    }
    const Vec3 position = Content->GetTransform().Position();
    const Vec3 delta = _itemParentPosition - position;
    _itemParentPosition = position;

    const bool fillsRows = Grid->StartAxis() == Axis::Horizontal;
    const Axis scrollAxis = fillsRows ? Axis::Vertical : Axis::Horizontal;
    const Span view = SpanOf(*Viewport, scrollAxis);
    const Span first = SpanOf(RectTransform::Of(_items.front()->GetObject()), scrollAxis);
    const Span last = SpanOf(RectTransform::Of(_items.back()->GetObject()), scrollAxis);
    const float moved = fillsRows ? delta.y : delta.x;

    // Which way the list runs on the screen: a is 0 where index 0 is at the top or the right.
    const int corner = static_cast<int>(Grid->StartCorner());
    const float a = fillsRows ? static_cast<float>(corner / 2) : static_cast<float>(1 - corner % 2);
    const float m = a == 0 ? 1.0f : -1.0f;
    const float firstOuterEdge = first.Min + first.Size * a;
    const float lastInnerEdge = last.Min + last.Size * (1 - a);
    const float viewStartEdge = view.Min + view.Size * (1 - a);
    const float viewEndEdge = view.Min + view.Size * a;

    const int perLine = CellsPerLine();
    // With index 0 at the top, m is 1: the content went up and the first line's lower edge is at
    // or past the view's top. In a view from 0 to 300, a first line at 310 qualifies; with last
    // index 14 and 3 per line, its views become 15, 16 and 17.
    if (m * moved < 0 && m * (firstOuterEdge - viewStartEdge) >= 0) {
        const int lastIndex = _items.back()->Index();
        for (int t = 0; t < perLine; ++t) {
            Handle<RecyclerViewItem> item = _items.front();
            _items.erase(_items.begin());
            SetupItem(*item, lastIndex + 1 + t);
            _items.push_back(item);
        }
    } else if (m * moved > 0 && m * (lastInnerEdge - viewEndEdge) <= 0) {
        const int firstIndex = _items.front()->Index();
        for (int t = 0; t < perLine; ++t) {
            Handle<RecyclerViewItem> item = _items.back();
            _items.pop_back();
            // Counting down while inserting at the front keeps the order ascending: before index 6
            // come 5, then 4, then 3.
            SetupItem(*item, firstIndex - 1 - t);
            _items.insert(_items.begin(), item);
        }
    }
}

}  // namespace cr
