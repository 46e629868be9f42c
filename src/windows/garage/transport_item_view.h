#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/core/disposable.h"
#include "ui/lists/indexed_element.h"

namespace cr {

class Button;
class CanvasGroup;
class GradeTypeConfig;
class IConfigProvider;
class Image;
class Label;
class Sprite;
class TransportItem;
class TransportOrderGradesTypeConfig;

enum class TransportItemViewState { Active = 0, Inactive = 1, Selected = 2, OnMission = 3 };

// The cell of one owned car in a list: the frame of its grade, its icon and its level. It follows the car it shows
// until it is given another; Inactive and OnMission cells ignore taps.
class TransportItemView : public RecyclerViewItem {
    REFLECTED(TransportItemView, RecyclerViewItem)

public:
    using ClickCallback = std::function<void(TransportItemView&)>;

    const std::shared_ptr<TransportItem>& Item() const { return _item; }
    TransportItemViewState State() const { return _state; }

    // None shows the empty cell.
    void SetItem(std::shared_ptr<TransportItem> item);
    // Replaces the callback given before.
    void SetClickCallback(ClickCallback callback);
    void SetState(TransportItemViewState state);

private:
    void OnDestroyed() override;
    void Redraw();
    const GradeTypeConfig* GradeOf(int grade) const;

    std::map<const GradeTypeConfig*, const Sprite*> frameByGrade;
    std::map<const GradeTypeConfig*, const Sprite*> levelBgByGrade;
    const Sprite* iconEmptyImage = nullptr;
    Handle<Image> frameImage;
    Handle<Image> levelBgImage;
    Handle<Image> iconImage;
    Handle<Label> levelLabel;
    Handle<SceneObject> fadeImage;
    Handle<SceneObject> checkImage;
    Handle<CanvasGroup> onMissionGroup;
    Handle<Button> button;
    Handle<CanvasGroup> canvasGroup;
    Injected<IConfigProvider> _configProvider;

    std::shared_ptr<TransportItem> _item;
    TransportItemViewState _state = TransportItemViewState::Active;
    ClickCallback _clickCallback;
    CompositeDisposable _itemDisposable;
    CompositeDisposable _buttonDisposable;
};

}  // namespace cr
