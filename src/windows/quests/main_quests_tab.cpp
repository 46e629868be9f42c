/*
 * Lists the active main and event quests in one column and shows how far the home business has
 * come. OnInitialize chooses the block above the list, creates and binds the rows, finds the home
 * and draws its progress. _views maps each quest to its row and is shared by creating, binding,
 * sorting and removing. When a reward is received, RemoveRow animates the row away and then runs
 * create, bind and sort again, in that order, since binding and sorting skip quests without a row.
 */
#include "windows/quests/main_quests_tab.h"

#include <algorithm>

#include "app/configs/config_parts.h"
#include "economy/business/business.h"
#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/upgrade/business_level_icons.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/upgrade/business_upgrade_config.h"
#include "economy/location/i_location_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/localization/localized_string.h"
#include "engine/tween/canvas_tweens.h"
#include "framework/filters/unit_manager.h"
#include "quests/conditions/i_condition.h"
#include "quests/managers/i_main_quests_manager.h"
#include "quests/managers/interactive_events_quests_manager.h"
#include "quests/model/quest.h"
#include "ui/windows/i_window_manager.h"
#include "windows/business/panel/business_upgrade_window.h"
#include "windows/quests/master_quest_block.h"
#include "windows/quests/quest_view.h"
#include "windows/quests/quests_window.h"

namespace cr {

DESCRIBE(MainQuestsTab) {
    FIELD(_questViewParent);
    FIELD(_questViewTemplate);
    FIELD(questsCanvasGroup);
    FIELD(masterQuestBlock);
    FIELD(progressBlock);
    FIELD(upgradeText);
    FIELD(levelText);
    FIELD(progressBar);
    FIELD(homeBusinessConfig);
    FIELD(homeButton);
    FIELD(homeIconImage);
}

void MainQuestsTab::OnInitialize() {
    const bool isFirstLocation = _locationManager->CurrentLocationIndex() == 0;
    masterQuestBlock->GetObject().SetActive(isFirstLocation);
    progressBlock->SetActive(!isFirstLocation);
    if (isFirstLocation) {
        masterQuestBlock->Init();
    }
    // The alpha is set at once because the tween waits 0.1 before it starts; without this the list
    // could show during the wait and then vanish to fade in.
    questsCanvasGroup->SetAlpha(0);
    TweenAlpha(questsCanvasGroup, 1, 0.3f).SetEase(Ease::InCirc).SetDelay(0.1f).AddTo(*Disposable);

    _generalQuestsManager->QuestProgressChangedAction().AddListener(this, &MainQuestsTab::Sort).AddTo(*Disposable);
    _generalQuestsManager->QuestConditionsMetAction().AddListener(this, &MainQuestsTab::Sort).AddTo(*Disposable);
    _generalQuestsManager->QuestRewardReceivedAction()
        .AddListener(this, &MainQuestsTab::OnQuestRewardReceived)
        .AddTo(*Disposable);
    // Must come before BindRows, which looks rows up in _views and creates none.
    CreateRows();
    homeButton->Clicked.AddListener(this, [this] { OnHomeButton(); }).AddTo(*Disposable);
    BindRows();

    // Cleared first, so that a home found earlier is not kept when no business matches.
    // ShowHomeProgress and the button then do nothing.
    _home = {};
    // Each location has a home of its own, of the same kind as the one named.
    for (Business& business : _unitManager->GetUnits<Business>()) {
        const auto* config = business.BusinessConfig;
        // Either the very same config or one of the same type matches, and the first match wins. A
        // null Type is ruled out, otherwise two configs without a type would count as the same
        // kind.
        if (homeBusinessConfig && config &&
            (config == homeBusinessConfig || (config->Type && config->Type == homeBusinessConfig->Type))) {
            _home = business;
            break;
        }
    }
    Sort();
    ShowHomeProgress();
}

void MainQuestsTab::CreateRows() {
    const auto create = [this](const IGeneralQuestsManager::QuestList& quests) {
        for (const auto& quest : quests) {
            // Quests that already have a row are passed over, so this can run again after a
            // removal and add only the newcomers. The creation order is of no matter, as Sort
            // arranges the rows.
            if (_views.contains(quest.get())) {
                continue;
            }
            QuestView& row = Instantiate(*_questViewTemplate, _questViewParent.Get());
            row.GetObject().SetName("QuestView_" + quest->Id());
            _views[quest.get()] = row;
        }
    };
    create(_eventsQuestsManager->ActiveQuests());
    create(_mainQuestsManager->ActiveQuests());
}

// Covers every active quest that has a row, not just new ones, so after a removal the remaining
// rows are constructed and play their appearance again as well.
void MainQuestsTab::BindRows() {
    for (const auto& list : {&_eventsQuestsManager->ActiveQuests(), &_mainQuestsManager->ActiveQuests()}) {
        for (const auto& quest : *list) {
            const auto found = _views.find(quest.get());
            if (found == _views.end() || !found->second) {
                continue;
            }
            found->second->Construct(quest, *Disposable, [this] { Window().HardClose(); });
            found->second->PlayAppearanceAnimation();
        }
    }
}

void MainQuestsTab::Sort() {
    // While a row animates away it is no longer in _views. Sorting then would lift the others
    // above it and push it down the list in the middle of its animation.
    if (!_sortingAllowed || _views.empty()) {
        return;
    }
    // Each pass moves its rows to the top in turn: event quests end up above the main ones, the reached ones first,
    // each group in the managers' order reversed.
    for (const auto* list : {&_mainQuestsManager->ActiveQuests(), &_eventsQuestsManager->ActiveQuests()}) {
        // Take main quests M1 (reached) and M2, and event quests E1 and E2 (reached). The moves
        // are M2, M1, E1, E2, each to the top, so the list reads E2, E1, M1, M2.
        for (const bool isMet : {false, true}) {
            for (const auto& quest : *list) {
                const auto found = _views.find(quest.get());
                if (found != _views.end() && found->second && quest->IsConditionsMet() == isMet) {
                    found->second->GetObject().SetAsFirstSibling();
                }
            }
        }
    }
}

void MainQuestsTab::OnQuestRewardReceived(Quest<>* quest) {
    // The action reports quests of other lists too; those have no row here and are ignored.
    if (_views.contains(quest)) {
        RemoveRow(quest);
    }
}

Task<> MainQuestsTab::RemoveRow(Quest<>* quest) {
    // The handle is copied out before the entry is erased. Erasing ahead of the wait means that
    // another notice for the same quest finds no row and starts no second removal. The quest
    // pointer is not used after the wait.
    Handle<QuestView> row = _views[quest];
    _views.erase(quest);
    _sortingAllowed = false;
    co_await row->PlayDisappearanceAnimation();
    _sortingAllowed = true;
    Destroy(&row->GetObject());
    // The claim may have brought new quests into the managers' lists, and they get their rows
    // here.
    CreateRows();
    BindRows();
    Sort();
}

void MainQuestsTab::ShowHomeProgress() {
    if (!_home) {
        return;
    }
    const auto* upgrade = _home->GetAbility<BusinessUpgradeAbility>();
    if (!upgrade) {
        return;
    }
    const auto& levels = upgrade->UpgradeConfig().Levels;
    // A negative level is shown and counted as 0.
    const int level = std::max(0, upgrade->Level());
    const int lastLevel = static_cast<int>(levels.size()) - 1;
    // The picture is that of the next level, capped at the last: with levels 0 to 5, level 3 shows
    // the icon of 4, and level 5 keeps its own.
    const int iconLevel = std::min(level + 1, lastLevel);
    // The home of a later location has pictures of its own.
    const BusinessLevelIcons* own = BusinessLevelIcons::Of(*_home);
    const Sprite* icon = iconLevel < 0 ? nullptr
                         : own         ? own->LevelIcon(*levels[iconLevel], iconLevel)
                                       : levels[iconLevel]->OverrideIcon;
    // Fallbacks in order: the general icon of the home's own set, then the main icon of the
    // business config.
    if (!icon && own) {
        icon = own->Icon;
    }
    if (!icon) {
        const auto* mainIcon = _home->BusinessConfig->Configs.TryGet<parts::MainIcon>();
        icon = mainIcon ? static_cast<const Sprite*>(*mainIcon) : nullptr;
    }
    homeIconImage->SetOverrideSprite(icon);
    levelText->SetText(ToUpper(Format(Translate(KEY_HOME_LEVEL), level)));
    upgradeText->SetText(ToUpper(Translate(KEY_PROGRESS)) + " " + Format("{0}/{1}", level, lastLevel));
    // These are the conditions stored with the current level's entry, not the next one's. A null
    // condition counts as not met but still adds to the total.
    const auto& conditions = levels[std::min(level, lastLevel)]->Conditions;
    const auto holding = std::count_if(conditions.begin(), conditions.end(),
                                       [](const auto& condition) { return condition && condition->IsValid(); });
    // A level without conditions to meet (the home not built yet, or at its top) fills the bar as far as the home has
    // come, so that a home still to build does not read as done.
    const float climbed =
        lastLevel > 0 ? static_cast<float>(std::min(level, lastLevel)) / static_cast<float>(lastLevel) : 1.f;
    // With 3 of 4 conditions holding the bar stands at 0.75. With none listed, level 3 of a last
    // level 5 gives 0.6.
    progressBar->SetFillAmount(
        conditions.empty() ? climbed : static_cast<float>(holding) / static_cast<float>(conditions.size()));
}

namespace {

// Outlives the quests window, which the business's own window closes.
Task<> FocusAndOpenLevelUp(Handle<Business> home) {
    if (!home) {
        co_return;
    }
    // The handle is a by-value parameter, so the coroutine keeps its own copy across this wait and
    // touches no member of the tab, which may be gone by then. The window is looked up only
    // afterwards, and if there is none the focus is all that happens.
    co_await BusinessExtensions::Focus(*home);
    if (auto* window = Service<IWindowManager>().TryGetWindow<BusinessUpgradeWindow>()) {
        window->TryOpenLevelUpWindow();
    }
}

}  // namespace

void MainQuestsTab::OnHomeButton() {
    FocusAndOpenLevelUp(_home);
}

}  // namespace cr
