#pragma once

#include <map>

#include "app/utilities/serializable_dictionary.h"
#include "engine/canvas/rect_transform.h"
#include "ui/root/ui_layer_config.h"

namespace cr {

class FloatingCanvas;
class TutorialHighlight;
class TutorialWorldHighlight;
class UIElement;

// The top of a location's UI. It is replaced at every start of gameplay, so ask IUIManager for it at each use.
class UIRoot : public Component {
    REFLECTED(UIRoot, Component)

public:
    // Every layer that a config names is in every location's root.
    SerializableDictionary<const UILayerConfig*, Handle<RectTransform>,
                           std::map<const UILayerConfig*, Handle<RectTransform>>>
        Layers;
    Handle<UIElement> Hud;
    // The tutorial's frame around a piece of UI and its marker over the world.
    Handle<cr::TutorialHighlight> TutorialHighlight;
    Handle<cr::TutorialWorldHighlight> TutorialWorldHighlight;
    // An arrow over a world object, shown and hidden through the UIElement on its object.
    Handle<FloatingCanvas> TutorialWorldPointer;

    // The container of that layer. Throws when the root lacks it.
    RectTransform& Layer(const UILayerConfig* layer) const;
    // Destroys the whole root.
    void Destroy();
};

}  // namespace cr
