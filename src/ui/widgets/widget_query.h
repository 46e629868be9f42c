#pragma once

#include "engine/content/asset.h"
#include "engine/core/handle.h"

namespace cr {

class Tag;
class Widget;

// Finds a widget for scripted steps, which cannot hold references into the scenes. It remembers what it found until
// that is destroyed, also across scene loads.
class WidgetQuery : public Asset {
    REFLECTED(WidgetQuery, Asset)

public:
    // Null when there is none; the next call searches again.
    Widget* Get() const;

protected:
    virtual Widget* InternalGet() const = 0;

private:
    mutable Handle<Widget> _cache;
};

// The first widget of the loaded scenes with this tag, switched on or not.
class DefaultWidgetQuery : public WidgetQuery {
    REFLECTED(DefaultWidgetQuery, WidgetQuery)

protected:
    Widget* InternalGet() const override;

private:
    const Tag* _type = nullptr;
};

}  // namespace cr
