#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/saves/saved.h"
#include "ui/buttons/base_btn_click.h"
#include "ui/windows/window.h"

namespace cr {

class Button;
class CameraUnit;
class CanvasGroup;
class IAudioManager;
class IConfigProvider;
class IInventoryManager;
class IObjectCreator;
class IScoutingMissionsManager;
class ITimeManager;
class IUnitManager;
class Image;
class MissionProgressData;
class RectTransform;
class ScoutingMissionConfig;
class Transform;

// A mission on the map: its difficulty's plate and its type's icon, with a mark while it runs and once it is won or
// lost. A press on an open mission sets up its squad; on a finished one it collects the reward.
class ScoutingMissionIconView : public Component {
    REFLECTED(ScoutingMissionIconView, Component)

public:
    const ScoutingMissionConfig* Config() const { return _config; }
    void Init(const ScoutingMissionConfig* config);

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void UpdateView(const MissionProgressData& record);
    void UpdateView(const ScoutingMissionConfig& config);
    void OnClick();

    Handle<Button> button;
    Handle<Image> backImage;
    Handle<SceneObject> activeGO;
    Handle<Image> activeImage;
    std::vector<Handle<Image>> missionTypeIcon;
    Handle<CanvasGroup> canvasGroup;
    Handle<SceneObject> winObj;
    Handle<SceneObject> looseObj;
    Injected<IScoutingMissionsManager> _scoutingManager;
    Injected<IWindowManager> _windowManager;
    const ScoutingMissionConfig* _config = nullptr;
    CompositeDisposable _disposable;
};

// The way from the garage to a running mission, tiled along its length, with the car on it and a marker that moves
// along as the mission goes on.
class ScoutingArrow : public Component {
    REFLECTED(ScoutingArrow, Component)

public:
    void UpdatePos(Vec3 start, Vec3 end, std::shared_ptr<MissionProgressData> record);

private:
    void OnFrame() override;
    void OnDisabled() override;

    float offset = 0;  // degrees turned after aiming, for an image that does not point up
    Handle<RectTransform> spr;
    float spriteSize = 40;
    Handle<Transform> progressObject;
    Handle<Image> carIcon;
    Injected<ITimeManager> _timeManager;
    Injected<IScoutingMissionsManager> _scoutingManager;
    Injected<IInventoryManager> _inventoryManager;
    // The ends of the way, in the space of the arrow's parent.
    Vec3 _start{};
    Vec3 _end{};
    std::shared_ptr<MissionProgressData> _record;
    const ScoutingMissionConfig* _mission = nullptr;
    bool _isMoving = false;
};

// Opens the garage.
class OpenGarageBtn : public Component {
    REFLECTED(OpenGarageBtn, Component)

private:
    void OnCreated() override;

    Handle<Button> button;
    Injected<IWindowManager> _windowManager;
};

// Folds a note out of the map and back, growing it from nothing.
class SelectFightersInfoBtn : public BaseBtnClick {
    REFLECTED(SelectFightersInfoBtn, BaseBtnClick)

private:
    void OnFirstFrame() override;
    void OnClick() override;
    void Animate();

    Handle<Transform> infoPanel;
    // How the note starts.
    bool isOpen = false;
    float animDuration = 0.3f;
};

// The city map with the missions on offer, each on a point of its own that it keeps while it is offered, and the
// way of every running mission from the garage. The city's camera stands still while it is open.
class ScoutingWindow : public Window, public IDefaultWindow {
    REFLECTED(ScoutingWindow, Window)

public:
    static constexpr const char* SaveKey = "Windows/ScoutingWindow";

    struct MissionVeiwPosSave {
        RECORD(MissionVeiwPosSave)

        std::string MissionId;
        int PositionIndex = 0;
    };
    struct PersistentData {
        RECORD(PersistentData)

        std::vector<MissionVeiwPosSave> Positions;
    };

    void Initialize() override;

protected:
    void OnOpenAnimationComplete() override;
    void OnPlayClose() override;
    void Close() override;
    void OnDispose() override;

private:
    void UpdateMissionIconViews();
    void ClearUnusedMissionPositionIndexes();
    // -1 when every point is taken.
    int GetMissionPositionIndex(const ScoutingMissionConfig& mission, const std::vector<int>& shuffled);
    void FreeCamera();

    std::vector<Handle<Transform>> possibleMissionPoints;
    Handle<ScoutingMissionIconView> iconTemplate;
    Handle<Transform> iconViewContainer;
    Handle<Transform> arrowProgressContainer;
    Handle<ScoutingArrow> arrowTemplate;
    Handle<Transform> garagePos;
    Injected<IScoutingMissionsManager> _scoutingManager;
    Injected<IObjectCreator> _objectCreator;
    Injected<IUnitManager> _unitManager;
    Injected<IConfigProvider> _configProvider;
    Injected<IAudioManager> _audioManager;
    Saved<PersistentData> _data;
    std::vector<Handle<ScoutingMissionIconView>> _icons;
    std::vector<Handle<ScoutingArrow>> _arrows;
    Handle<CameraUnit> _camera;
};

}  // namespace cr
