#pragma once

#include <memory>

#include "engine/core/disposable.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/services/injected.h"

namespace cr {

class IGeneralQuestsManager;
class IInteractiveEventsQuestsManager;
class QuestView;
template <class TConfig, class TData>
class Quest;

// The running city event's quest on the heads-up display: its row, with the go-to that points at the event and the
// claim that ends it. It is hidden while no event quest runs.
class EventQuestPanel : public Component {
    REFLECTED(EventQuestPanel, Component)

private:
    void OnEnabled() override;
    void OnDisabled() override { _disposable.Dispose(); }
    void Refresh();
    void OnQuestActivated(Quest<void, void>* quest);

    Handle<QuestView> _questView;
    Injected<IGeneralQuestsManager> _generalQuestsManager;
    Injected<IInteractiveEventsQuestsManager> _eventsQuestsManager;
    CompositeDisposable _disposable;
    Quest<void, void>* _shown = nullptr;
};

}  // namespace cr
