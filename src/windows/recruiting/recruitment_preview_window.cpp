/*
 * Builds the odds of two loot boxes as two lists of rows and switches between them. Opening the
 * window clears and refills both lists from their configs, then shows the epic tab. After that a
 * tab click just toggles objects, so conditions are not asked again until the next Initialize.
 */
#include "windows/recruiting/recruitment_preview_window.h"

#include "app/lifecycle/i_object_creator.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_view.h"
#include "meta/loot/loot_box_config.h"
#include "quests/conditions/i_condition.h"
#include "ui/widgets/ui_helper.h"
#include "windows/recruiting/recruitment_item_view.h"

namespace cr {

DESCRIBE(RecruitmentPreviewWindow) {
    FIELD(_rowTemplate);
    FIELD(_epicLootBoxConfig).Required();
    FIELD(_advancedLootBoxConfig).Required();
    FIELD(_epicActivePanel);
    FIELD(_advancedActivePanel);
    FIELD(_epicButton);
    FIELD(_advancedButton);
    FIELD(_epicBlock);
    FIELD(_advancedBlock);
    FIELD(_epicParent);
    FIELD(_advancedParent);
    FIELD(_epicScrollRect);
    FIELD(_advancedScrollRect);
}

void RecruitmentPreviewWindow::Initialize() {
    FillRows(*_epicLootBoxConfig, *_epicParent);
    FillRows(*_advancedLootBoxConfig, *_advancedParent);
    _epicButton->Clicked.AddListener(this, [this] { EpicHandler(true); }).AddTo(_disposable);
    _advancedButton->Clicked.AddListener(this, [this] { EpicHandler(false); }).AddTo(_disposable);
    EpicHandler(true);
}

void RecruitmentPreviewWindow::FillRows(const LootBoxConfig& lootBoxConfig, Transform& parent) {
    // A window that comes back from the pool shows the odds of now, not of its last opening.
    const std::vector<SceneObject*> rows = parent.GetObject().Children();
    // The loop runs over a local list, so destroying rows does not disturb it. Everything under
    // the parent goes, so it should hold nothing but rows.
    for (SceneObject* row : rows) {
        Destroy(row);
    }
    for (const auto& group : lootBoxConfig.RewardsByGroup) {
        for (const auto& entry : group.RewardsInGroup) {
            if (entry.Condition) {
                // The condition lives in the config, so it is given its dependencies here, before
                // it is asked.
                _objectCreator->InjectInstance(entry.Condition);
                if (!entry.Condition->IsValid()) {
                    continue;
                }
            }
            RecruitmentItemView& row = _objectCreator->Instantiate(*_rowTemplate, &parent);
            row.Init(entry.Reward, entry.Probability);
        }
    }
}

void RecruitmentPreviewWindow::EpicHandler(bool isEpic) {
    // The two sides get opposite values, so exactly one tab is switched on whichever button was
    // clicked, even the one already open.
    _epicActivePanel->SetActive(isEpic);
    _epicBlock->SetActive(isEpic);
    _epicParent->GetObject().SetActive(isEpic);
    _advancedActivePanel->SetActive(!isEpic);
    _advancedBlock->SetActive(!isEpic);
    _advancedParent->GetObject().SetActive(!isEpic);
    // Both lists go back to the start, so a tab does not reopen at its old scroll position.
    _epicScrollRect->ScrollToStart();
    _advancedScrollRect->ScrollToStart();
    UIHelper::FixLayoutGroups(GetObject());
}

}  // namespace cr
