#pragma once

#include "ui/windows/window.h"

namespace cr {

class Button;

// The recruiting boxes, one panel each as its template sets them, and the way to their odds.
class HeroRecruitingWindow : public Window, public IDefaultWindow {
    REFLECTED(HeroRecruitingWindow, Window)

public:
    void Initialize() override;

private:
    Handle<Button> _previewChanceBtn;
};

}  // namespace cr
