/*
 * Shows the scouting map: an icon for each offered mission that has a point to stand on, and an
 * arrow from the garage to each of those still running. The window rebuilds the whole picture when
 * a mission starts, completes or the offer changes, taking icons and arrows from its own pools and
 * creating more when these run short. Which point a mission holds is saved by index, so the icon
 * returns to the same place. Between rebuilds the arrows move their markers each frame by the
 * clock. Once its opening animation ends, the window holds a deactivator on the camera's input,
 * which has to be given back on closing.
 */
#include "windows/scouting/scouting_window.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/clock/i_time_manager.h"
#include "app/configs/config_parts.h"
#include "app/configs/i_config_provider.h"
#include "app/lifecycle/i_object_creator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/canvas/rect_transform.h"
#include "engine/frame/engine.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "framework/filters/unit_manager.h"
#include "meta/cars/transport_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/scouting/i_scouting_missions_manager.h"
#include "meta/scouting/scouting_mission_config.h"
#include "meta/scouting/scouting_mission_type.h"
#include "ui/windows/i_window_manager.h"
#include "windows/garage/garage_window.h"
#include "windows/scouting/squad_settings_window.h"
#include "world/camera/camera_active_ability.h"
#include "world/camera/camera_unit.h"

namespace cr {

DESCRIBE(ScoutingMissionIconView) {
    FIELD(button);
    FIELD(backImage);
    FIELD(activeGO);
    FIELD(activeImage);
    FIELD(missionTypeIcon);
    FIELD(canvasGroup);
    FIELD(winObj);
    FIELD(looseObj);
}

DESCRIBE(ScoutingArrow) {
    FIELD(offset);
    FIELD(spr);
    FIELD(spriteSize);
    FIELD(progressObject);
    FIELD(carIcon);
}

DESCRIBE(OpenGarageBtn) {
    FIELD(button);
}

DESCRIBE(SelectFightersInfoBtn) {
    FIELD(infoPanel);
    FIELD(isOpen);
    FIELD(animDuration);
}

DESCRIBE(ScoutingWindow::MissionVeiwPosSave) {
    FIELD(MissionId);
    FIELD(PositionIndex);
}

DESCRIBE(ScoutingWindow::PersistentData) {
    FIELD(Positions);
}

DESCRIBE(ScoutingWindow) {
    FIELD(possibleMissionPoints);
    FIELD(iconTemplate);
    FIELD(iconViewContainer);
    FIELD(arrowProgressContainer);
    FIELD(arrowTemplate);
    FIELD(garagePos);
}

void ScoutingMissionIconView::OnCreated() {
    button->Clicked.AddListener(this, &ScoutingMissionIconView::OnClick);
}

void ScoutingMissionIconView::OnDestroyed() {
    _disposable.Dispose();
}

void ScoutingMissionIconView::Init(const ScoutingMissionConfig* config) {
    // Icons are reused, so Init can run again for another mission. Without dropping the earlier
    // listeners, each rebuild would add one more pair of them. The button's listener is added once
    // in OnCreated, outside this collection, and so outlives the call.
    _disposable.Dispose();
    _config = config;
    if (!config) {
        return;
    }
    // The events carry the records of all missions, so the icon picks out its own by id.
    const auto follow = [this](const std::shared_ptr<MissionProgressData>& record) {
        if (_config && record->MissionId == _config->Id) {
            UpdateView(*record);
        }
    };
    _scoutingManager->MissionStartAction.AddListener(this, follow).AddTo(_disposable);
    _scoutingManager->MissionCompleteAction.AddListener(this, follow).AddTo(_disposable);
    if (const auto record = _scoutingManager->GetMissionData(config->Id)) {
        UpdateView(*record);
    } else {
        UpdateView(*config);
    }
}

// For a mission with a record: the plate is hidden, and the running mark shows until the mission
// is completed, when either the won or the lost mark takes its place.
void ScoutingMissionIconView::UpdateView(const MissionProgressData& record) {
    backImage->SetSprite(_config->Difficulty->BackTypeIcon);
    backImage->GetObject().SetActive(false);
    activeImage->SetSprite(_config->Difficulty->ActiveBackTypeIcon);
    activeGO->SetActive(!record.IsCompleted);
    winObj->SetActive(record.IsCompleted && record.IsWin);
    looseObj->SetActive(record.IsCompleted && !record.IsWin);
    for (const Handle<Image>& icon : missionTypeIcon) {
        icon->SetSprite(_config->MissionType->Icon);
    }
}

// For a mission not yet started. A reused icon may still carry the marks of the mission it showed
// before, so every mark is switched off here and the plate is brought back.
void ScoutingMissionIconView::UpdateView(const ScoutingMissionConfig& config) {
    backImage->GetObject().SetActive(true);
    backImage->SetSprite(config.Difficulty->BackTypeIcon);
    activeGO->SetActive(false);
    activeImage->SetSprite(config.Difficulty->ActiveBackTypeIcon);
    for (const Handle<Image>& icon : missionTypeIcon) {
        icon->SetSprite(config.MissionType->Icon);
    }
    canvasGroup->SetAlpha(1);
    winObj->SetActive(false);
    looseObj->SetActive(false);
}

// There are three cases: without a record the squad window opens, a completed record asks for its
// reward, and a press on a mission still running does nothing.
void ScoutingMissionIconView::OnClick() {
    if (!_config) {
        return;
    }
    const auto record = _scoutingManager->GetMissionData(_config->Id);
    if (!record) {
        // The squad's window opens over the map, whose missions a second tap can still reach while it opens.
        if (!_windowManager->IsOpen<SquadSettingsWindow>()) {
            static_cast<void>(_windowManager->Open<SquadSettingsWindow>(SquadSettingsWindow::Payload{_config}));
        }
    } else if (record->IsCompleted) {
        _scoutingManager->TryTakeReward(*_config, true);
    }
}

void ScoutingArrow::UpdatePos(Vec3 start, Vec3 end, std::shared_ptr<MissionProgressData> record) {
    Transform& transform = GetTransform();
    // The map lays its arrows as it opens, while its panel still grows into place: the way is kept in the arrows'
    // own space, which moves with the map, and not on the screen.
    const Transform* space = transform.Parent();
    _start = space ? space->InverseTransformPoint(start) : start;
    _end = space ? space->InverseTransformPoint(end) : end;
    transform.SetLocalPosition(_start);
    const Vec3 way = _end - _start;
    // The image points up its own y; it is turned towards the end in the canvas plane.
    const float angle = std::atan2(way.y, way.x) - glm::half_pi<float>() + glm::radians(offset);
    // A way straight to the right has an angle of 0; less the quarter turn it is -90 degrees,
    // which lays the upward image to the right.
    transform.SetLocalRotation(glm::angleAxis(angle, Vec3(0, 0, 1)));
    const float length = glm::length(way);
    const Vec2 size = spr->SizeDelta();
    // The length is cut down to whole tiles, so that the way does not end in a broken one: a way
    // of 130 with tiles of 40 is drawn 120 long. The tile size must not be zero, as fmod would
    // then give no number.
    spr->SetSizeDelta({size.x, length - std::fmod(length, spriteSize)});
    const auto car = _inventoryManager->GetItemByInstanceId<TransportItem>(record->SquadData.Transport);
    // A car that has left the garage since keeps its place on the way, without a picture.
    carIcon->GetObject().SetActive(car != nullptr);
    if (car) {
        carIcon->SetSprite(car->Config()->Parts.Get<parts::MainIcon>());
    }
    // The identity rotation keeps the marker upright whichever way the arrow was turned above.
    progressObject->SetRotation(Quat(1, 0, 0, 0));
    _record = std::move(record);
    _mission = _scoutingManager->GetMissionsConfigFromId(_record->MissionId);
    // The flag has to be set before OnFrame, which returns at once without it. Calling OnFrame
    // here puts the marker in place now, where a reused arrow would otherwise show it at its old
    // spot until the next frame.
    _isMoving = true;
    OnFrame();
}

// A rebuild switches the arrows off before reusing them, which stops them here; UpdatePos sets
// them moving again.
void ScoutingArrow::OnDisabled() {
    _isMoving = false;
}

void ScoutingArrow::OnFrame() {
    if (!_isMoving || !_record || !_mission || _mission->TimeToComplete <= 0) {
        return;
    }
    // Progress is worked out anew from the clock and not added up frame by frame, so a pause or a
    // slow frame does not throw it off. A mission of 600 seconds with 150 left gives 0.75; the
    // clamp holds the marker between the ends when the clock lies outside the mission's time.
    const double left = (_record->FinishTime - _timeManager->CurrentDateTime()).TotalSeconds();
    const double progress = std::clamp((_mission->TimeToComplete - left) / _mission->TimeToComplete, 0.0, 1.0);
    const Vec3 along = _start + (_end - _start) * static_cast<float>(progress);
    // The ends are kept in the parent's space, so they are turned into world positions on each
    // frame and the marker follows the map while it grows.
    const Transform* space = GetTransform().Parent();
    progressObject->SetPosition(space ? space->TransformPoint(along) : along);
    // At the mission's end of its way the marker rests until the map lays the arrow again.
    _isMoving = progress < 1;
}

void OpenGarageBtn::OnCreated() {
    button->Clicked.AddListener(this, [this] {
        // The garage may already stand over the map, opened by the garage in the city.
        if (!_windowManager->TryGetWindow<GarageWindow>()) {
            static_cast<void>(_windowManager->Open<GarageWindow>());
        }
    });
}

void SelectFightersInfoBtn::OnFirstFrame() {
    // The template keeps the note folded, so a note that starts folded does not shrink away as the map opens.
    Animate();
}

void SelectFightersInfoBtn::OnClick() {
    isOpen = !isOpen;
    Animate();
}

void SelectFightersInfoBtn::Animate() {
    // A second press can come while the note is still growing or shrinking; the earlier tween is
    // ended so that two do not pull at the same scale.
    KillTweens(infoPanel);
    TweenScale(infoPanel, isOpen ? 1.0f : 0.0f, animDuration);
}

void ScoutingWindow::Initialize() {
    GetObject().SetActive(true);
    _camera = _unitManager->GetUnit<CameraUnit>();
    // The positions have to be loaded, or reset when there is no usable save, before the listeners
    // below: the last of them also runs at once to draw the map, and that reads the saved points.
    if (!_data.TryLoad(SaveKey)) {
        _data.Reset();
    }
    // The events pass different arguments, so one lambda that takes and ignores anything serves
    // all three.
    const auto rebuild = [this](const auto&...) { UpdateMissionIconViews(); };
    _scoutingManager->MissionStartAction.AddListener(this, rebuild).AddTo(_disposable);
    _scoutingManager->MissionCompleteAction.AddListener(this, rebuild).AddTo(_disposable);
    _scoutingManager->ActiveMissionsChangeAction.AddListener(this, rebuild).WithInvoke().AddTo(_disposable);
}

void ScoutingWindow::OnOpenAnimationComplete() {
    Window::OnOpenAnimationComplete();
    if (_camera) {
        if (auto* input = _camera->GetAbility<CameraActiveAbility>()) {
            input->AddDeactivator(this);
        }
    }
    _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().OpenScoutingWindow);
}

// Both Close and OnDispose come here, so it may run twice, or for a window closed before its
// animation ended, when no deactivator was added yet.
void ScoutingWindow::FreeCamera() {
    if (_camera) {
        if (auto* input = _camera->GetAbility<CameraActiveAbility>()) {
            input->RemoveDeactivator(this);
        }
    }
}

void ScoutingWindow::Close() {
    FreeCamera();
    Window::Close();
}

// A squad set up from the map, and the garage opened over it, go with the map, whichever way the map is closed:
// nothing of the map's stays over the city.
void ScoutingWindow::OnPlayClose() {
    Window::OnPlayClose();
    if (_windowManager->IsOpen<SquadSettingsWindow>()) {
        static_cast<void>(_windowManager->Close<SquadSettingsWindow>());
    }
    if (_windowManager->IsOpen<GarageWindow>()) {
        static_cast<void>(_windowManager->Close<GarageWindow>());
    }
}

// Releases the camera also when the window is disposed of without a call to Close; otherwise the
// city's camera would stay held.
void ScoutingWindow::OnDispose() {
    FreeCamera();
    Window::OnDispose();
}

// Forgets the points of missions no longer offered, which frees them for others. The save is
// written when something was removed, and not on every rebuild.
void ScoutingWindow::ClearUnusedMissionPositionIndexes() {
    const auto& offered = _scoutingManager->GetActiveMissions();
    const size_t before = _data->Positions.size();
    std::erase_if(_data->Positions, [&](const MissionVeiwPosSave& saved) {
        return std::ranges::none_of(
            offered, [&](const ScoutingMissionConfig* mission) { return mission && mission->Id == saved.MissionId; });
    });
    if (_data->Positions.size() != before) {
        _data.Save();
    }
}

// A mission keeps its saved point if that index still exists; otherwise it takes the first free
// one in the shuffled order. With five points, a saved index of 7 is passed over, and for an order
// of 3, 0, 4 with 3 taken the mission gets 0.
int ScoutingWindow::GetMissionPositionIndex(const ScoutingMissionConfig& mission, const std::vector<int>& shuffled) {
    for (const MissionVeiwPosSave& saved : _data->Positions) {
        if (saved.MissionId == mission.Id && saved.PositionIndex < static_cast<int>(possibleMissionPoints.size())) {
            return saved.PositionIndex;
        }
    }
    for (const int index : shuffled) {
        const bool isTaken = std::ranges::any_of(
            _data->Positions, [index](const MissionVeiwPosSave& saved) { return saved.PositionIndex == index; });
        if (!isTaken) {
            // The outdated entry goes before the new one is added, so a mission has one saved
            // point and does not block a second.
            std::erase_if(_data->Positions,
                          [&](const MissionVeiwPosSave& saved) { return saved.MissionId == mission.Id; });
            _data->Positions.push_back({mission.Id, index});
            _data.Save();
            return index;
        }
    }
    return -1;
}

void ScoutingWindow::UpdateMissionIconViews() {
    for (const Handle<ScoutingArrow>& arrow : _arrows) {
        arrow->GetObject().SetActive(false);
    }
    const auto& offered = _scoutingManager->GetActiveMissions();
    // This has to come before points are handed out, so that a mission new to the offer can take
    // one freed in the same rebuild.
    ClearUnusedMissionPositionIndexes();
    for (const Handle<ScoutingMissionIconView>& icon : _icons) {
        icon->GetObject().SetActive(false);
    }
    std::vector<int> shuffled(possibleMissionPoints.size());
    std::iota(shuffled.begin(), shuffled.end(), 0);
    // The random order matters for missions without a saved point; the others stay where they are.
    GameRandom().Shuffle(shuffled);
    size_t shown = 0;
    size_t arrowsUsed = 0;
    for (const ScoutingMissionConfig* mission : offered) {
        if (!mission) {
            continue;
        }
        // A mission with no free point waits, hidden, until one is freed.
        const int index = GetMissionPositionIndex(*mission, shuffled);
        if (index < 0) {
            continue;
        }
        const Transform& point = *possibleMissionPoints[index];
        // The pool grows when all its icons are in use: with two icons and three missions to show,
        // the third creates one.
        if (shown == _icons.size()) {
            auto& icon = _objectCreator->Instantiate(*iconTemplate, iconViewContainer.Get());
            icon.GetTransform().SetRotation(point.Rotation());
            // Dependencies are injected before Init below, which already calls the missions
            // manager.
            _objectCreator->InjectSceneObject(icon.GetObject());
            _icons.emplace_back(&icon);
        }
        ScoutingMissionIconView& icon = *_icons[shown++];
        icon.GetObject().SetActive(true);
        // Named after its mission, for tutorials and play-throughs to find.
        icon.GetObject().SetName("Mission_" + mission->Id);
        icon.GetTransform().SetPosition(point.Position());
        icon.Init(mission);
        const auto record = _scoutingManager->GetMissionData(mission->Id);
        // Arrows are counted apart from icons, since they are for running missions alone: if the
        // second and fourth of four icons run, they take arrows 0 and 1.
        if (record && !record->IsCompleted) {
            if (arrowsUsed == _arrows.size()) {
                auto& arrow = _objectCreator->Instantiate(*arrowTemplate, arrowProgressContainer.Get());
                _objectCreator->InjectSceneObject(arrow.GetObject());
                _arrows.emplace_back(&arrow);
            }
            ScoutingArrow& arrow = *_arrows[arrowsUsed++];
            arrow.GetObject().SetActive(true);
            arrow.UpdatePos(garagePos->Position(), point.Position(), record);
        }
    }
}

}  // namespace cr
