#pragma once

#include "ui/windows/window.h"

namespace cr {

class Button;
class IObjectCreator;
class LootBoxConfig;
class RecruitmentItemView;
class ScrollView;

// The odds of two recruiting boxes, a tab each: every reward that could drop now, with its chance. An entry whose
// condition does not hold now is left out, and its chance goes to no other.
class RecruitmentPreviewWindow : public Window, public IDefaultWindow {
    REFLECTED(RecruitmentPreviewWindow, Window)

public:
    void Initialize() override;

private:
    void FillRows(const LootBoxConfig& lootBoxConfig, Transform& parent);
    void EpicHandler(bool isEpic);

    Injected<IObjectCreator> _objectCreator;

    Handle<RecruitmentItemView> _rowTemplate;
    const LootBoxConfig* _epicLootBoxConfig = nullptr;
    const LootBoxConfig* _advancedLootBoxConfig = nullptr;
    Handle<SceneObject> _epicActivePanel;
    Handle<SceneObject> _advancedActivePanel;
    Handle<Button> _epicButton;
    Handle<Button> _advancedButton;
    Handle<SceneObject> _epicBlock;
    Handle<SceneObject> _advancedBlock;
    Handle<Transform> _epicParent;
    Handle<Transform> _advancedParent;
    Handle<ScrollView> _epicScrollRect;
    Handle<ScrollView> _advancedScrollRect;
};

}  // namespace cr
