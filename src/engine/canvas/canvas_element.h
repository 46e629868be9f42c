#pragma once

#include "engine/canvas/rect_transform.h"

namespace cr {

// A component that lives in a rectangle, which it adds if its object has none. A subclass that overrides one of
// the hooks below calls the base.
class CanvasElement : public Component {
    REFLECTED(CanvasElement, Component)

public:
    RectTransform& GetRectTransform() const;
    // Call when the size that this element asks for has changed. It is cheap where no layout is concerned.
    void MarkLayoutDirty() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    // The rectangle's size or pivot changed while the element was active.
    virtual void OnResized() {}

    // Sets a field that layout depends on.
    template <class T>
    void SetLayoutField(T& field, const std::type_identity_t<T>& value) {
        if (field != value) {
            field = value;
            MarkLayoutDirty();
        }
    }

private:
    friend class RectTransform;

    mutable Handle<RectTransform> _rectTransform;
};

}  // namespace cr
