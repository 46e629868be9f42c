#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout/layout_source.h"
#include "engine/canvas/text/font_library.h"
#include "engine/canvas/text/text_layout.h"

namespace cr {

class Material;
class Sprite;

// The colours at the corners of every letter.
struct TextGradient {
    RECORD(TextGradient)

    Color TopLeft;
    Color TopRight;
    Color BottomLeft;
    Color BottomRight;
};

// Draws a text, with the tags of ParseRichText. In a layout it asks for the room that the text needs.
class Label : public Graphic, public ILayoutSource {
    REFLECTED(Label, Graphic)

public:
    Label() { _raycastTarget = false; }

    // With its tags. Setting a text ends the following of a term.
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    // What the player reads.
    std::string PlainText() const;
    // Off for text that the player types.
    void SetRichText(bool heedTags);

    float FontSize() const { return _size; }
    void SetGradient(const std::optional<TextGradient>& gradient) { _gradient = gradient; }
    // A material's "OutlineWidth" and "OutlineColor" hold over the label's own; "Grey" is as for an Image.
    void SetMaterial(const Material* material) { _material = material; }
    const Material* GetMaterial() const { return _material; }

    // The size of the text at its full font size, wrapped to a width.
    Vec2 PreferredSize(float width = TextLayout::Unbounded) const;
    // In local units: the middle of a caret that stands before this byte of the text.
    Vec2 CaretPosition(size_t byteIndex) const;
    // In local units: the box that the letters take, from the first capital's top to the last line's descenders. A
    // short text in a wide rectangle takes only a part of it; an empty one takes nothing.
    Rect TextRect() const;

    LayoutSize Measure(Axis axis) const override;
    void Paint(CanvasPainter& painter) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Vec2 ToLocal(Vec2 pen) const;
    void PaintOutlines(CanvasPainter& painter) const;
    void PaintFaces(CanvasPainter& painter) const;

    void Translate();
    void Show(std::string text);
    void Invalidate();
    const Font& GetFont() const;
    TextFormat Format() const;
    const std::vector<TextSymbol>& Symbols() const;
    const TextLayout& Layout() const;

    std::string _text;
    std::string _term;
    float _size = 48;
    float _minSize = 0;  // above 0, the text shrinks as far as this to fit
    FontWeight _weight = FontWeight::Bold;
    Alignment _align = Alignment::Center;
    float _lineHeight = 1.15f;
    bool _wrap = true;
    bool _richText = true;
    float _outline = 0;  // in ems
    Color _outlineColor = Color::Black();
    std::optional<TextGradient> _gradient;
    const Material* _material = nullptr;

    CompositeDisposable _languageSubscription;
    mutable std::optional<std::vector<TextSymbol>> _symbols;
    mutable std::vector<const Sprite*> _sprites;  // one for each symbol
    mutable std::optional<TextLayout> _layout;
    mutable Vec2 _layoutBox{0};
    mutable std::optional<Vec2> _unwrappedSize;
    mutable std::optional<Vec2> _wrappedSize;  // the width that was given, and the height that it needs
};

}  // namespace cr
