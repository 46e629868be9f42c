/*
 * Binds the parts of the dialogue panel as required fields; the view holds no logic of its own.
 */
#include "ui/tutorial/dialogue_view.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "ui/elements/ui_element.h"
#include "ui/scene/scroll_button.h"

namespace cr {

DESCRIBE(DialogueView) {
    FIELD(SpeechAnchor).Required();
    FIELD(MainPanel).Required();
    FIELD(SkipPanel).Required();
    FIELD(FadeImage).Required();
    FIELD(SkipButton).Required();
    FIELD(ScrollSkipButton).Required();
}

}  // namespace cr
