#pragma once

#include <vector>

#include "economy/business/business.h"
#include "engine/core/disposable.h"
#include "ui/windows/payload_window.h"

namespace cr {

class BusinessFocusAbility;
class BusinessUpgradeAbility;
class Button;
class ConditionPanel;
class Image;
class IObjectCreator;
class IUnitManager;
class Label;
class ScrollView;

// What must stand before a business on an empty plot can be built: a panel for each business that it needs, those
// already built last. OK goes on to the business's own window once all of it holds.
class BusinessConditionsWindow : public PayloadWindow<BusinessConditionsWindow> {
    REFLECTED(BusinessConditionsWindow, PayloadWindow<BusinessConditionsWindow>)

public:
    struct Payload {
        Handle<cr::Business> Business;
    };

    static constexpr const char* KEY_LOCAL_FUNCTION = "Function";
    static constexpr const char* KEY_LOCAL_PRODUCT = "PRODUCT";
    // More conditions than fit without scrolling.
    static constexpr size_t ConditionsWithoutScroll = 3;

    void Initialize(const Payload& payload);

    // The panels of this showing, in the order of the conditions.
    const std::vector<Handle<ConditionPanel>>& CurrentPanels() const { return _currentPanels; }

private:
    void OnDispose() override;

    void BuildPanels();
    void SortPanels();
    void Ok();

    Injected<IObjectCreator> _objectCreator;
    Injected<IUnitManager> _unitManager;

    Handle<Image> _businessIconImage;
    Handle<Image> _smallIconImage;
    Handle<Image> _productIconImage;
    Handle<Label> _titleText;
    Handle<Label> _functionText;
    std::vector<Handle<ConditionPanel>> _panels;  // the template may hold some; more are made as needed
    Handle<ScrollView> _scrollRect;
    Handle<Transform> _parentPanels;
    Handle<ConditionPanel> _conditionPrefab;
    Handle<Button> _okButton;

    std::vector<Handle<ConditionPanel>> _currentPanels;
    Handle<cr::Business> _business;
    Handle<BusinessUpgradeAbility> _businessUpgradeAbility;
    Handle<BusinessFocusAbility> _businessFocusAbility;
    CompositeDisposable _showing;  // what this showing subscribed
};

}  // namespace cr
