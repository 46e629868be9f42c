/*
 * Turns text into symbols, symbols into pen positions, and these into glyphs and sprites on the
 * painter. Symbols, layout and measured sizes are worked out on first use and cached until
 * Invalidate drops them. Symbols, pens and sprites share one index, which the paint methods rely
 * on. While enabled, a label with a term also follows changes of the language.
 */
#include "engine/canvas/graphics/label.h"

#include <limits>

#include "engine/canvas/drawing/canvas_painter.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/render/material.h"

namespace cr {
namespace {

// Spaces and control characters such as line breaks have a pen position but nothing to draw.
bool IsLetter(const TextSymbol& symbol) {
    return !symbol.IsSprite() && symbol.Code > ' ';
}

// The factors multiply: a label at 0.5, a symbol at 0.5 and a tint at 0.8 give 0.2.
float OpacityOf(const TextSymbol& symbol, Color labelColor) {
    return labelColor.a * symbol.Alpha * (symbol.Tint ? symbol.Tint->a : 1);
}

}  // namespace

DESCRIBE(TextGradient) {
    FIELD(TopLeft);
    FIELD(TopRight);
    FIELD(BottomLeft);
    FIELD(BottomRight);
}

DESCRIBE(Label) {
    FIELD(_text);
    FIELD(_term);
    FIELD(_size);
    FIELD(_minSize);
    FIELD(_weight);
    FIELD(_align);
    FIELD(_lineHeight);
    FIELD(_wrap);
    FIELD(_richText);
    FIELD(_outline);
    FIELD(_outlineColor);
    FIELD(_gradient);
    FIELD(_material);
}

void Label::OnEnabled() {
    Base::OnEnabled();
    // The language may have changed while the label was disabled and not listening.
    Translate();
    System<Localization>().LanguageChanged.AddListener(this, &Label::Translate).AddTo(_languageSubscription);
}

void Label::OnDisabled() {
    _languageSubscription.Dispose();
    Base::OnDisabled();
}

void Label::SetText(std::string_view text) {
    // Without its term, the label keeps this text when the language changes.
    _term.clear();
    Show(std::string(text));
}

void Label::Translate() {
    if (!_term.empty()) {
        Show(cr::Translate(_term));
    }
}

void Label::Show(std::string text) {
    // Setting the same text again, as code that runs each frame may do, keeps the caches and
    // causes no new layout.
    if (text != _text) {
        _text = std::move(text);
        Invalidate();
    }
}

std::string Label::PlainText() const {
    return _richText ? StripRichText(_text) : _text;
}

void Label::SetRichText(bool heedTags) {
    if (std::exchange(_richText, heedTags) != heedTags) {
        Invalidate();
    }
}

void Label::Invalidate() {
    _symbols.reset();
    // Must be emptied together with the symbols, because Symbols appends to it; leftovers would
    // shift every index.
    _sprites.clear();
    _layout.reset();
    _unwrappedSize.reset();
    _wrappedSize.reset();
    MarkLayoutDirty();
}

const Font& Label::GetFont() const {
    return System<FontLibrary>().Get(_weight);
}

TextFormat Label::Format() const {
    return {_size, _minSize, _lineHeight, _wrap, FractionFromTopLeft(_align)};
}

const std::vector<TextSymbol>& Label::Symbols() const {
    if (_symbols) {
        return *_symbols;
    }
    _symbols = _richText ? ParseRichText(_text) : ParsePlainText(_text);
    for (const TextSymbol& symbol : *_symbols) {
        // Letters and unknown sprites get a null, which keeps one entry per symbol. As the result
        // is cached, an unknown sprite is logged once per parse, not at each paint.
        _sprites.push_back(symbol.IsSprite() ? GameContent().Find<Sprite>(symbol.SpriteName) : nullptr);
        if (symbol.IsSprite() && !_sprites.back()) {
            Log::Error(ToString() + " shows the unknown sprite " + symbol.SpriteName);
        }
    }
    return *_symbols;
}

const TextLayout& Label::Layout() const {
    const Vec2 box = GetRectTransform().Size();
    // The layout depends on the size of the rectangle, so a resize redoes it without parsing the
    // text again. The returned reference shows the new layout from then on.
    if (!_layout || box != _layoutBox) {
        _layout = LayOutText(Symbols(), GetFont(), Format(), box);
        _layoutBox = box;
    }
    return *_layout;
}

Vec2 Label::PreferredSize(float width) const {
    TextFormat format = Format();
    format.MinFontSize = 0;
    // The height is unbounded, so the result tells what the text would take at this width. It does
    // not touch the cached layout.
    return LayOutText(Symbols(), GetFont(), format, {width, TextLayout::Unbounded}).Size;
}

LayoutSize Label::Measure(Axis axis) const {
    if (!_unwrappedSize) {
        _unwrappedSize = PreferredSize();
    }
    const float width = GetRectTransform().Width();
    // Wrapping matters only to the height, and only when the text is wider than its rectangle. A
    // text of 300 by 40 is 40 high at a width of 400, but needs a second layout at 200.
    if (axis == Axis::Horizontal || !_wrap || width >= _unwrappedSize->x) {
        return {.Preferred = Along(*_unwrappedSize, axis)};
    }
    if (!_wrappedSize || _wrappedSize->x != width) {
        // Stores the width asked for rather than the width the text took, so that the check above
        // can tell whether the height still holds.
        _wrappedSize = Vec2(width, PreferredSize(width).y);
    }
    return {.Preferred = _wrappedSize->y};
}

Vec2 Label::ToLocal(Vec2 pen) const {
    const Rect area = GetRectTransform().LocalRect();
    // Pens count down from the top left corner, while local y goes up: with the top at 50, a pen
    // at 30 lands at 20.
    return {area.x + pen.x, area.Max().y - pen.y};
}

Vec2 Label::CaretPosition(size_t byteIndex) const {
    // Finds the first symbol at or after the byte, which needs offsets in ascending order. An
    // index inside a tag moves on to the next symbol. Past the last symbol, the index equals the
    // number of symbols, so the layout must hold one pen more than that.
    const auto next = std::ranges::lower_bound(Symbols(), byteIndex, {}, &TextSymbol::Offset);
    const TextLayout& layout = Layout();
    // Half the height of the capitals lifts the position from the baseline to the middle of the
    // line.
    return ToLocal(layout.Pens[next - Symbols().begin()]) + Vec2(0, GetFont().CapHeight() * layout.FontSize / 2);
}

Rect Label::TextRect() const {
    const TextLayout& layout = Layout();
    if (Symbols().empty() || layout.Pens.empty()) {
        return {};
    }
    // The first pen replaces both infinities. The check above makes sure that there is one.
    Vec2 min(std::numeric_limits<float>::infinity());
    Vec2 max = -min;
    for (const Vec2 pen : layout.Pens) {
        min = glm::min(min, pen);
        max = glm::max(max, pen);
    }
    // Pens stand on the baselines, y down: the capitals rise above the first, the descenders hang below the last.
    min.y -= GetFont().CapHeight() * layout.FontSize;
    max.y += layout.FontSize * 0.25f;
    const Vec2 a = ToLocal(min);
    const Vec2 b = ToLocal(max);
    // ToLocal flips y, so the two corners have to be sorted again.
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

void Label::Paint(CanvasPainter& painter) {
    // A text may overflow its rectangle, but by no more than its own size.
    const Vec2 size = Layout().Size;
    if (painter.CanShow(GetRectTransform().LocalRect().Expanded(std::max(size.x, size.y)))) {
        painter.SetMaterial(_material);
        PaintOutlines(painter);
        PaintFaces(painter);
    }
}

// All outlines come first, so that none covers a neighbouring letter.
void Label::PaintOutlines(CanvasPainter& painter) const {
    // A value in the material wins over the label's own, which serves as the fallback.
    const float width = _material ? _material->GetFloat("OutlineWidth", _outline) : _outline;
    if (width <= 0) {
        return;
    }
    const Color color = _material ? _material->GetColor("OutlineColor", _outlineColor) : _outlineColor;
    const std::vector<TextSymbol>& symbols = Symbols();
    const TextLayout& layout = Layout();
    const Font& font = GetFont();
    for (size_t i = 0; i < symbols.size(); ++i) {
        if (IsLetter(symbols[i])) {
            // The outline's own alpha is multiplied by that of the symbol, so outlines fade along
            // with the label.
            painter.PaintGlyph(font, symbols[i].Code, layout.FontSize, width, ToLocal(layout.Pens[i]),
                               color.WithAlpha(color.a * OpacityOf(symbols[i], TintedColor())));
        }
    }
}

void Label::PaintFaces(CanvasPainter& painter) const {
    const std::vector<TextSymbol>& symbols = Symbols();
    const TextLayout& layout = Layout();
    const Font& font = GetFont();
    const TextGradient gradient = _gradient.value_or(TextGradient{});
    for (size_t i = 0; i < symbols.size(); ++i) {
        const Vec2 pen = ToLocal(layout.Pens[i]);
        // A symbol's tint replaces the label's colour, but the label's alpha still counts through
        // OpacityOf.
        const Color color = symbols[i].Tint.value_or(TintedColor()).WithAlpha(OpacityOf(symbols[i], TintedColor()));
        if (_sprites[i]) {
            const float side = TextLayout::SpriteSize * layout.FontSize;
            // Centres the sprite on the capitals: if these are 14 high and the side is 24, it
            // starts 5 below the baseline.
            const Rect area{pen.x, pen.y + (font.CapHeight() * layout.FontSize - side) / 2, side, side};
            // White leaves the sprite its own colours, so only the opacity of the text reaches it.
            painter.PaintSprite(*_sprites[i], area, Color::White().WithAlpha(color.a));
        } else if (IsLetter(symbols[i])) {
            painter.PaintGlyph(font, symbols[i].Code, layout.FontSize, 0, pen,
                               {color * gradient.TopLeft, color * gradient.TopRight, color * gradient.BottomLeft,
                                color * gradient.BottomRight});
        }
    }
}

}  // namespace cr
