#pragma once

#include <map>
#include <memory>

#include "engine/core/disposable.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace cr {

class BaseChangeUIButtonActivity;
class Button;
class CurrencyConfig;
class GradeTypeConfig;
class IConfigProvider;
class ITransportUpgradeManager;
class IWalletManager;
class Image;
class Label;
class TransportItem;
class TransportItemInfoView;
class TransportItemView;

// The panel of the chosen car: its cell and grade in the grade's colours, its effects, and the price of its next
// level with the button that buys it, or a sign that it is at its cap.
class TransportItemUpgradeView : public Component {
    REFLECTED(TransportItemUpgradeView, Component)

public:
    // The view's subscriptions end with the owner's group.
    void Initialize(IGroupedDisposable& owner);
    void Setup(std::shared_ptr<TransportItem> item);

private:
    void UpdateValues();
    void Upgrade();
    Color ColorOf(const std::map<const GradeTypeConfig*, Color>& byGrade) const;

    std::map<const GradeTypeConfig*, Color> bgColorByGrade;
    std::map<const GradeTypeConfig*, Color> contentBgColorByGrade;
    Handle<Image> bgImage;
    Handle<Image> contentBgImage;
    Handle<Label> gradeLabel;
    Handle<TransportItemView> itemView;
    Handle<TransportItemInfoView> itemInfoView;
    Handle<Image> costIconImage;
    Handle<Label> costValueLabel;
    Handle<Button> upgradeButton;
    Handle<BaseChangeUIButtonActivity> upgradeButtonActivity;
    Handle<SceneObject> costPanel;
    Handle<SceneObject> maxPanel;
    Injected<IConfigProvider> _configProvider;
    Injected<IWalletManager> _walletManager;
    Injected<ITransportUpgradeManager> _transportUpgradeManager;

    std::shared_ptr<TransportItem> _item;
    std::shared_ptr<CompositeDisposable> _disposable = std::make_shared<CompositeDisposable>();
    Tween _itemViewScaleTween;
};

}  // namespace cr
