#pragma once

#include "engine/scene/component.h"

namespace cr {

class CurrencyConfig;
class Image;
class Label;

// One currency in the overview of the resource statistics: what the player has, and what the open businesses make
// and use up of it a minute. The window writes the texts.
class ResourceStatPanel : public Component {
    REFLECTED(ResourceStatPanel, Component)

public:
    Handle<Label> TotalCountText;
    Handle<Label> ProductionText;
    Handle<Label> CostText;
    Handle<Image> IconResource;
    const CurrencyConfig* Currency = nullptr;

    void Init(const CurrencyConfig& currency);
};

// One product of the production tab, set in the template: the currency's name and icon, and while the businesses make
// it, the balance and what comes in a minute.
class ProductPanel : public Component {
    REFLECTED(ProductPanel, Component)

public:
    const CurrencyConfig* Currency = nullptr;
    Handle<Label> TotalCountText;
    Handle<Label> ProductionText;

    void Setup(const CurrencyConfig& currency);
    // Shows the product's figures, or hides them where nothing makes it; answers with the flag.
    bool OpenBlock(bool isOpen);

private:
    void OnCreated() override;
    void ShowCurrency();

    Handle<SceneObject> _activeLink;
    Handle<SceneObject> _productBlock;
    Handle<Label> _nameText;
    Handle<Image> _icon;
};

}  // namespace cr
