#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/core/disposable_action.h"
#include "engine/scene/component.h"

namespace cr {

class IGeneralQuestsManager;
class Label;
class QuestsCollection;

// A value that a binding shows, and tells when it changes.
class IDataProvider : public IDisposable {
public:
    virtual const DisposableAction<>& ChangedAction() const = 0;
    virtual std::any Value() const = 0;
};

// How many quests of the collections' categories wait for their reward, counting only those whose prerequisites
// are claimed.
class QuestConditionMetCount : public Object, public IDataProvider {
    REFLECTED(QuestConditionMetCount, Object)

public:
    const DisposableAction<>& ChangedAction() const override { return _changedAction; }
    std::any Value() const override { return _count; }
    void Dispose() override { _disposable.Dispose(); }

private:
    void OnInjected() override;
    void Count();

    std::vector<const QuestsCollection*> questsCollections;
    Injected<IGeneralQuestsManager> _generalQuestsManager;
    DisposableAction<> _changedAction;
    CompositeDisposable _disposable;
    int _count = 0;
};

// Binds the label on its object to a provider of its template.
class TextLabelBinding : public Component {
    REFLECTED(TextLabelBinding, Component)

protected:
    virtual void OnDataChanged() = 0;

    std::shared_ptr<IDataProvider> Provider;
    Handle<Label> Label;

private:
    void OnInjected() override;
    void OnDestroyed() override { _disposable.Dispose(); }

    CompositeDisposable _disposable;
};

// Shows the value as text.
class TextLabelTextBinding : public TextLabelBinding {
    REFLECTED(TextLabelTextBinding, TextLabelBinding)

private:
    void OnDataChanged() override;
};

}  // namespace cr
