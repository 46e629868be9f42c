/*
 * Looks up a widget by tag in the loaded scenes and keeps the result, so the full search runs
 * again only when no live widget is cached.
 */
#include "ui/widgets/widget_query.h"

#include "engine/frame/engine.h"
#include "engine/scene/scene_graph.h"
#include "ui/widgets/tag.h"
#include "ui/widgets/widget.h"

namespace cr {

DESCRIBE(WidgetQuery) {}

DESCRIBE(DefaultWidgetQuery) {
    FIELD(_type).Required();
}

Widget* WidgetQuery::Get() const {
    // A widget being torn down can still be reached through its handle, so both are checked.
    if (!_cache || _cache->IsBeingDestroyed()) {
        _cache = InternalGet();
    }
    return _cache.Get();
}

Widget* DefaultWidgetQuery::InternalGet() const {
    for (Widget* widget : Scenes().FindComponents<Widget>(Inactive::Include)) {
        // Tags match by address, and the first match wins.
        if (widget->Type == _type && !widget->IsBeingDestroyed()) {
            return widget;
        }
    }
    return nullptr;
}

}  // namespace cr
