#pragma once

#include <memory>

#include "economy/business/business.h"
#include "framework/filters/unit_filter.h"
#include "ui/buttons/base_btn_click.h"

namespace cr {

class Character;
class IWindowManager;

// The HUD's workers button: opens the workers window, and wears its mark while a worker could be given out right
// now, that is while a free worker walks the city and a working business has a place without one.
class WorkerButton : public BaseBtnClick {
    REFLECTED(WorkerButton, BaseBtnClick)

public:
    void OnClick() override;
    void UpdateWorkersNotifications();

private:
    void OnFirstFrame() override;
    void OnDestroyed() override { _disposable.Dispose(); }
    void HandleAddedBusiness(cr::Business& business);
    void OnBusinessActivated() { UpdateWorkersNotifications(); }

    Injected<IWindowManager> _windowManager;
    Handle<SceneObject> _freeWorkersNotification;
    std::shared_ptr<UnitFilter<Character>> _freeWorkers;
    std::shared_ptr<UnitFilter<cr::Business>> _allBusiness;
    CompositeDisposable _disposable;
};

}  // namespace cr
