#pragma once

#include <vector>

#include "ui/windows/payload_window.h"

namespace cr {

class AreaConfig;
class Button;
class Image;
class IWindowManager;
class Label;
class Sprite;

// One area that the rivals took back, in its own art.
class LoseAreaItemView : public Component {
    REFLECTED(LoseAreaItemView, Component)

public:
    struct LoseAreaArt {
        RECORD(LoseAreaArt)

        const cr::AreaConfig* AreaConfig = nullptr;
        const Sprite* BackItem = nullptr;
        const Sprite* BackIcon = nullptr;
    };

    void Init(const AreaConfig& config);

private:
    void ViewParametrs();

    Handle<Label> _nameText;
    Handle<Image> _iconImage;
    Handle<Image> _backItemImage;
    Handle<Image> _backIconImage;
    std::vector<LoseAreaArt> _loseAreaArts;
    const AreaConfig* _areaConfig = nullptr;
};

// After a long absence: the areas that fell back to the rivals, and a way to the list of areas to win them again.
class LoseAreaWindow : public PayloadWindow<LoseAreaWindow> {
    REFLECTED(LoseAreaWindow, PayloadWindow<LoseAreaWindow>)

public:
    struct Payload {
        std::vector<const AreaConfig*> LoseAreaConfigs;
    };

    void Initialize(const Payload& payload);

private:
    void DisableAll();
    void OnClashClick();

    std::vector<Handle<LoseAreaItemView>> _loseAreaItemViews;
    Handle<Button> _clashButton;
    Injected<IWindowManager> _windowManager;
    std::vector<const AreaConfig*> _loseAreaConfigs;
};

}  // namespace cr
