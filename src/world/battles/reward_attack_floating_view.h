#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace cr {

class IProgressManager;
class IUIManager;
class IWindowManager;
class RewardContainer;

// Points once in the whole game at the chest that a beaten wave leaves, until the player opens it. A window that
// opens meanwhile hides the pointer until the next chest, or the next start, shows it again.
class RewardAttackFloatingView : public Component {
    REFLECTED(RewardAttackFloatingView, Component)

public:
    static constexpr const char* SaveKey = "AttackPointer";

    struct PersistentData {
        RECORD(PersistentData)

        bool PointerShown = false;
    };

private:
    void OnEnabled() override;
    void OnDisabled() override { Dismiss(); }
    void Dismiss();
    void HidePointer() const;

    Handle<RewardContainer> _rewardContainer;
    Injected<IUIManager> _uiManager;
    Injected<IProgressManager> _progressManager;
    Injected<IWindowManager> _windowManager;
    std::shared_ptr<PersistentData> _data;
    CompositeDisposable _disposable;
};

}  // namespace cr
