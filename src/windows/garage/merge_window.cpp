/*
 * Runs a car merge from choice to result. One list holds the chosen cars: a tap in the grid adds
 * to it, a tap on a slot takes from it, and slots, button and grid are then redrawn from it. The
 * button carries out the merge and opens the result window, which puts its pieces at their hidden
 * start when it gets its payload and plays the show once its opening animation ends. Its closing
 * resets the first window for another merge.
 */
#include "windows/garage/merge_window.h"

#include <algorithm>

#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/config_parts.h"
#include "app/configs/i_config_provider.h"
#include "app/lifecycle/i_object_creator.h"
#include "app/utilities/color_extensions.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"
#include "engine/tween/canvas_tweens.h"
#include "meta/cars/i_transport_merge_manager.h"
#include "meta/cars/transport_item.h"
#include "meta/grades/grade_type_config.h"
#include "meta/inventory/i_inventory_manager.h"
#include "ui/buttons/base_change_ui_button_activity.h"
#include "ui/windows/i_window_manager.h"
#include "windows/garage/car_order.h"
#include "windows/garage/transport_item_view.h"

namespace cr {

DESCRIBE(MergeWindow) {
    FIELD(previewItems);
    FIELD(mergeButton);
    FIELD(mergeButtonActivity);
    FIELD(itemPrefab);
    FIELD(itemParent);
    FIELD(noItemsAvailableLabel);
}

void MergeWindow::Initialize() {
    GetObject().SetActive(true);
    _selectedItems.clear();
    _isMerging = false;
    for (const auto& slot : previewItems) {
        slot->SetClickCallback([this](TransportItemView& clicked) { Deselect(clicked); });
    }
    // Merge is a coroutine whose task is dropped, so nothing here waits for it; _isMerging is what
    // keeps a second run out.
    mergeButton->Clicked.AddListener(this, [this] { static_cast<void>(Merge()); }).AddTo(_disposable);
    UpdatePreview();
    UpdateItems();
}

void MergeWindow::OnDispose() {
    _disposable.Dispose();
}

// Slot i shows the i-th chosen car, so taking one out moves the later ones up. With two chosen and
// three slots, slot 2 is empty and Inactive.
void MergeWindow::UpdatePreview() {
    for (size_t i = 0; i < previewItems.size(); ++i) {
        TransportItemView& slot = *previewItems[i];
        const bool isChosen = i < _selectedItems.size();
        slot.SetItem(isChosen ? _selectedItems[i] : nullptr);
        slot.SetState(isChosen ? TransportItemViewState::Active : TransportItemViewState::Inactive);
    }
    const bool isFull = static_cast<int>(_selectedItems.size()) == ITransportMergeManager::ITEMS_COUNT_TO_MERGE;
    mergeButton->SetInteractable(isFull);
    mergeButtonActivity->ChangeActivity(isFull);
}

// Works from _selectedItems, so it must run after a change to that list.
void MergeWindow::UpdateItems() {
    ITransportMergeManager::Cars candidates;
    for (const auto& car : _transportMergeManager->GetTransportAvailableForMerge()) {
        // With nothing chosen, all_of is true and each car passes. Otherwise both config and grade
        // must match: with a grade 1 car chosen, a grade 2 car of the same config is left out.
        const bool isKind = std::ranges::all_of(_selectedItems, [&car](const auto& chosen) {
            return chosen->Config()->Guid == car->Config()->Guid && chosen->Grade() == car->Grade();
        });
        if (isKind) {
            candidates.push_back(car);
        }
    }
    std::vector<CarOrder::Cars> groups = CarOrder::Groups(std::move(candidates));
    // A smaller group could not fill the choice. At three to merge, a group of two goes and a
    // group of four stays whole.
    std::erase_if(groups, [](const auto& group) {
        return static_cast<int>(group.size()) < ITransportMergeManager::ITEMS_COUNT_TO_MERGE;
    });
    const CarOrder::Cars listed = CarOrder::Flatten(groups);
    const bool isFull = static_cast<int>(_selectedItems.size()) >= ITransportMergeManager::ITEMS_COUNT_TO_MERGE;
    for (size_t k = 0; k < listed.size(); ++k) {
        // Cells are kept between calls: with five cells and seven cars two are added, and a later
        // list of four hides the last three. A reused cell may therefore be hidden and has to be
        // switched on.
        if (k >= _availableItems.size()) {
            _availableItems.emplace_back(&_objectCreator->Instantiate(*itemPrefab, itemParent.Get()));
        }
        TransportItemView& cell = *_availableItems[k];
        cell.GetObject().SetActive(true);
        cell.SetItem(listed[k]);
        cell.SetClickCallback([this](TransportItemView& clicked) { Select(clicked); });
        // Tested before isFull, so that with a full choice the chosen cars stay Selected while the
        // rest turn Inactive.
        const bool isChosen = std::ranges::find(_selectedItems, listed[k]) != _selectedItems.end();
        cell.SetState(isChosen ? TransportItemViewState::Selected
                               : (isFull ? TransportItemViewState::Inactive : TransportItemViewState::Active));
    }
    for (size_t k = listed.size(); k < _availableItems.size(); ++k) {
        _availableItems[k]->GetObject().SetActive(false);
    }
    noItemsAvailableLabel->SetActive(listed.empty());
}

// Keeps a car from being chosen twice and the choice from outgrowing the merge. The car reference
// points into the cell, which UpdateItems may give another car, so it must not be used after that
// call.
void MergeWindow::Select(TransportItemView& view) {
    const auto& car = view.Item();
    if (_isMerging || !car || static_cast<int>(_selectedItems.size()) >= ITransportMergeManager::ITEMS_COUNT_TO_MERGE ||
        std::ranges::find(_selectedItems, car) != _selectedItems.end()) {
        return;
    }
    _selectedItems.push_back(car);
    UpdatePreview();
    UpdateItems();
}

// Freeing a place makes the other cells of the kind Active again, and with the last car gone the
// other kinds return to the grid.
void MergeWindow::Deselect(TransportItemView& slot) {
    if (_isMerging || !slot.Item()) {
        return;
    }
    std::erase(_selectedItems, slot.Item());
    UpdatePreview();
    UpdateItems();
}

// The merge is done before its window opens, so past that point both ways out lead to
// OnResultClosed: at once, or when the window closes.
Task<> MergeWindow::Merge() {
    std::shared_ptr<TransportItem> result;
    const std::vector<std::shared_ptr<TransportItem>> chosen = _selectedItems;
    // A refused merge leaves the choice as it was.
    if (_isMerging || !_transportMergeManager->Merge(chosen, result)) {
        co_return;
    }
    // Set before the await, since Select and Deselect check it and taps may come while the window
    // is opening.
    _isMerging = true;
    mergeButton->SetInteractable(false);
    mergeButtonActivity->ChangeActivity(false);
    MergeResultWindow* window = co_await _windowManager->Open<MergeResultWindow>(
        MergeResultWindow::Payload{.SourceItems = chosen, .ResultItem = result});
    // With no window there is no closing to wait for. Without this reset _isMerging would stay
    // true and block further choices.
    if (!window) {
        OnResultClosed();
        co_return;
    }
    window->ClosedAction().AddListener(this, &MergeWindow::OnResultClosed).AddTo(_disposable);
}

// The list is cleared before the two updates because they draw from it: the old cars would
// otherwise stay in the slots and narrow the grid to their kind.
void MergeWindow::OnResultClosed() {
    _inventoryManager->NotifyDeferredChanges();
    _isMerging = false;
    _selectedItems.clear();
    UpdatePreview();
    UpdateItems();
}

DESCRIBE(MergeResultWindow) {
    FIELD(titleTransform);
    FIELD(closeCanvasGroup);
    FIELD(closeLabelTransform);
    FIELD(nameLabel);
    FIELD(maxLevelLabel);
    FIELD(effectLabelPrefab);
    FIELD(effectLabelParent);
    FIELD(infoRectTransform);
    FIELD(resultItemView);
    FIELD(sourceItemViews);
}

// Sets texts and the start of the animation: scale 0 or alpha 0. Effect labels of an earlier call
// are destroyed first, so they do not pile up when it runs again.
void MergeResultWindow::Initialize(const Payload& payload) {
    const TransportItem& result = *payload.ResultItem;
    const TransportItemConfig& config = *result.Config();
    const GradeTypeConfig* grade = GetConfig<TransportOrderGradesTypeConfig>().TryGet(result.Grade());
    nameLabel->SetText(Format("{0}: <color={1}>{2}", config.Parts.Get<parts::Name>().ToString(),
                              grade ? ColorExtensions::Hex(grade->TextColor) : "#FFFFFFFF",
                              grade ? grade->Name.ToString() : ""));
    const int grades = static_cast<int>(config.MaxLevelByGrade.size());
    // The table is indexed by grade. With four entries, grade 3 reads the last and grade 4 leaves
    // the label blank instead of reading past the end.
    maxLevelLabel->SetText(result.Grade() < grades ? std::to_string(config.MaxLevelByGrade[result.Grade()]) : "");
    for (const auto& label : _effectLabels) {
        cr::Destroy(&label->GetObject());
    }
    _effectLabels.clear();
    _effectTypes.clear();
    for (int i = 0; i < static_cast<int>(config.EffectsByGrade.size()); ++i) {
        if (!config.EffectsByGrade[i]) {
            continue;
        }
        for (const auto& effect : config.EffectsByGrade[i]->Extensions) {
            if (!effect) {
                continue;
            }
            const IExtension& kind = *effect;
            // The insert runs first, so a kind gives one line at most, from the lowest grade that
            // has it. For a result of grade 2, a kind found at grades 0 and 2 is shown from grade
            // 0, and one that starts at grade 3 is not shown.
            if (!_effectTypes.insert(typeid(kind)).second || i > result.Grade()) {
                continue;
            }
            std::string text;
            const Sprite* icon = nullptr;
            effect->GetInfo(&result, false, text, icon);
            if (text.empty()) {
                continue;
            }
            Label& label = _objectCreator->Instantiate(*effectLabelPrefab, effectLabelParent.Get());
            label.SetText(text);
            _effectLabels.emplace_back(&label);
        }
    }
    resultItemView->SetItem(payload.ResultItem);
    resultItemView->SetState(TransportItemViewState::Active);
    resultItemView->GetTransform().SetLocalScale(Vec3(0));
    for (size_t i = 0; i < sourceItemViews.size(); ++i) {
        TransportItemView& view = *sourceItemViews[i];
        // The reveal of an earlier show switches these views off.
        view.GetObject().SetActive(true);
        view.SetItem(i < payload.SourceItems.size() ? payload.SourceItems[i] : nullptr);
        view.SetState(TransportItemViewState::Active);
        view.GetTransform().SetLocalScale(Vec3(0));
    }
    infoRectTransform->GetTransform().SetLocalScale(Vec3(0));
    titleTransform->SetLocalScale(Vec3(0));
    closeCanvasGroup->Interactable = false;
    closeCanvasGroup->SetAlpha(0);
}

// Builds the show from nested sequences that are put in order by the last statement. By their
// durations, 0.7 seconds of popping in and 0.6 of flying come before the reveal; the title runs
// beside it, and closing is allowed 2.15 seconds after the reveal starts.
void MergeResultWindow::OnOpenAnimationComplete() {
    // Overshoots to high, dips to 0.95 and settles at 1. With 0.25 seconds for the first step it
    // takes 0.7 in all.
    const auto pop = [](Transform& target, float high, float seconds) {
        return TweenSequence(&target)
            .Append(TweenScale(target, high, seconds).SetEase(Ease::OutFlash))
            .Append(TweenScale(target, 0.95f, 0.2f).SetEase(Ease::InOutFlash))
            .Append(TweenScale(target, 1.0f, 0.25f).SetEase(Ease::InOutFlash));
    };
    TweenSequence popIn(this);
    for (const auto& view : sourceItemViews) {
        popIn.Join(pop(view->GetTransform(), 1.1f, 0.25f));
    }
    TweenSequence flyIn(this);
    // The first view stays put as the target of the others, so the loop starts at 1; front() needs
    // the list not to be empty.
    if (!sourceItemViews.empty()) {
        const Vec3 end = sourceItemViews.front()->GetTransform().LocalPosition();
        for (size_t i = 1; i < sourceItemViews.size(); ++i) {
            Transform& view = sourceItemViews[i]->GetTransform();
            const Vec3 start = view.LocalPosition();
            const float angle = i == 1 ? 45.0f : -45.0f;
            // A wind-up comes first: the view backs off by a fifth of its way. With start x at 100
            // and the target at 0 it moves to 120, then flies in.
            flyIn.Join(
                TweenSequence(&view)
                    .Append(TweenLocalPosition(view, start - 0.2f * (end - start), 0.3f).SetEase(Ease::InOutFlash))
                    .Join(TweenLocalRotation(view, Vec3(0, 0, angle), 0.3f).SetEase(Ease::InOutFlash))
                    .Append(TweenScaleY(view, 0.8f, 0.1f).SetEase(Ease::InOutFlash))
                    .Join(TweenLocalPosition(view, end, 0.3f).SetEase(Ease::InOutCubic)));
        }
    }
    // The callbacks run after this method has returned, so they test a handle in case the window
    // is gone by then.
    const Handle<MergeResultWindow> self(this);
    TweenSequence reveal(this);
    reveal.AppendCallback([self] {
        if (!self) {
            return;
        }
        for (const auto& view : self->sourceItemViews) {
            view->GetObject().SetActive(false);
        }
        self->resultItemView->GetTransform().SetLocalScale(Vec3(1));
        self->_audioManager->PlayOneShot(GetConfig<AudioConfig>().MergeTransport);
    });
    Transform& info = infoRectTransform->GetTransform();
    reveal.Append(TweenScale(info, 1.4f, 0.15f).SetEase(Ease::OutFlash))
        .Append(TweenScale(info, 0.9f, 0.2f).SetEase(Ease::InOutFlash))
        .Append(TweenScale(info, 1.0f, 0.25f).SetEase(Ease::InOutFlash));
    // The info panel opens out to the window's full width, and a second later the player may go on.
    RectTransform& infoRect = *infoRectTransform;
    const Tween widen = TweenTo(
                            infoRect, [&infoRect] { return infoRect.Width(); },
                            [&infoRect](float width) { infoRect.SetSize(Axis::Horizontal, width); }, InfoWidth, 0.25f)
                            .SetEase(Ease::InOutFlash);
    TweenSequence title(this);
    title.Append(pop(*titleTransform, 1.1f, 0.25f))
        .AppendInterval(0.2f)
        .Append(widen)
        .AppendInterval(1)
        .AppendCallback([self] {
            if (!self) {
                return;
            }
            // Set as the fade begins, so closing does not wait for full opacity.
            self->closeCanvasGroup->Interactable = true;
            TweenAlpha(self->closeCanvasGroup, 1, 0.3f).SetEase(Ease::InOutFlash);
            TweenScale(*self->closeLabelTransform, 1.1f, 0.5f)
                .SetEase(Ease::InOutSine)
                .SetLoops(Tween::Endless, LoopType::Yoyo);
        });
    TweenSequence(this).Append(popIn).Append(flyIn).Append(reveal).Join(title);
}

}  // namespace cr
