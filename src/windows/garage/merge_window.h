#pragma once

#include <memory>
#include <set>
#include <typeindex>
#include <vector>

#include "ui/windows/payload_window.h"

namespace cr {

class BaseChangeUIButtonActivity;
class Button;
class CanvasGroup;
class IAudioManager;
class IInventoryManager;
class IObjectCreator;
class ITransportMergeManager;
class Label;
class RectTransform;
class TransportItem;
class TransportItemView;

// Choosing three cars of one config and grade to merge. Only kinds with three cars that can merge are listed; once a
// car is chosen only its kind stays. A tap on a chosen slot puts its car back. After a merge the result plays, and
// when it closes the choice is cleared and the inventory announces the change.
class MergeWindow : public Window, public IDefaultWindow {
    REFLECTED(MergeWindow, Window)

public:
    void Initialize() override;

private:
    void OnDispose() override;
    void UpdatePreview();
    void UpdateItems();
    void Select(TransportItemView& view);
    void Deselect(TransportItemView& slot);
    Task<> Merge();
    void OnResultClosed();

    std::vector<Handle<TransportItemView>> previewItems;
    Handle<Button> mergeButton;
    Handle<BaseChangeUIButtonActivity> mergeButtonActivity;
    Handle<TransportItemView> itemPrefab;
    Handle<Transform> itemParent;
    Handle<SceneObject> noItemsAvailableLabel;
    Injected<IObjectCreator> _objectCreator;
    Injected<IInventoryManager> _inventoryManager;
    Injected<ITransportMergeManager> _transportMergeManager;

    std::vector<Handle<TransportItemView>> _availableItems;
    std::vector<std::shared_ptr<TransportItem>> _selectedItems;
    bool _isMerging = false;
};

// A merge played out: the three cars pop in, two fly into the first, and the new car shows with its grade, its level
// cap and what it has reached. It can be closed once the show is over.
class MergeResultWindow : public PayloadWindow<MergeResultWindow> {
    REFLECTED(MergeResultWindow, PayloadWindow<MergeResultWindow>)

public:
    struct Payload {
        std::vector<std::shared_ptr<TransportItem>> SourceItems;
        std::shared_ptr<TransportItem> ResultItem;
    };

    // The width that the info panel opens out to once the new car stands.
    static constexpr float InfoWidth = 1056;

    void Initialize(const Payload& payload);

private:
    void OnOpenAnimationComplete() override;

    Handle<Transform> titleTransform;
    Handle<CanvasGroup> closeCanvasGroup;
    Handle<Transform> closeLabelTransform;
    Handle<Label> nameLabel;
    Handle<Label> maxLevelLabel;
    Handle<Label> effectLabelPrefab;
    Handle<Transform> effectLabelParent;
    Handle<RectTransform> infoRectTransform;
    Handle<TransportItemView> resultItemView;
    std::vector<Handle<TransportItemView>> sourceItemViews;
    Injected<IObjectCreator> _objectCreator;
    Injected<IAudioManager> _audioManager;

    std::set<std::type_index> _effectTypes;
    std::vector<Handle<Label>> _effectLabels;
};

}  // namespace cr
