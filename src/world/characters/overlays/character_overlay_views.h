#pragma once

#include "ui/overlays/floating_view.h"

namespace cr {

class BusinessConfig;

class AnimViewUIItem;
class Image;
class Interactable;
class Label;
class Sprite;

// The ring over a worker at work: the icon of what the place makes, filling as the work goes on.
class WorkProgressFloatingCanvas : public FloatingView {
    REFLECTED(WorkProgressFloatingCanvas, FloatingView)

public:
    // The hospital's work icon at the hospital, else the icon of the currency that the place's business makes.
    void Setup(const Interactable& interactable);
    // From 0 to 1.
    void UpdateProgress(float progress);
    void SetActiveView(bool isActive) override;

private:
    Handle<Image> _icon;
    Handle<Image> _fill;
    const BusinessConfig* _hospitalBusinessConfig = nullptr;
    // The business of the place being worked at.
    const BusinessConfig* _currentBusinessConfig = nullptr;
    Handle<AnimViewUIItem> _animation;  // may be empty: the ring then switches at once
};

// The sign over a worker who is in recovery, which grows and fades in and out.
class WorkerFloatingCanvas : public FloatingView {
    REFLECTED(WorkerFloatingCanvas, FloatingView)

public:
    void SetActiveView(bool isActive) override;

private:
    Handle<AnimViewUIItem> _animation;  // may be empty: the view then switches at once
};

// The bubble over a hungry worker.
class CharacterHungerFloatingCanvas : public FloatingView {
    REFLECTED(CharacterHungerFloatingCanvas, FloatingView)

public:
    void SetActiveView(bool isActive) override;

private:
    Handle<AnimViewUIItem> _animation;  // may be empty: the view then switches at once
};

// The strength of an attacker, over its head.
class EnemyAttackCanvas : public FloatingView {
    REFLECTED(EnemyAttackCanvas, FloatingView)

public:
    // In the short number form.
    void Setup(double power);
    void SetActiveView(bool isActive) override;

private:
    Handle<Label> _powerText;
};

}  // namespace cr
