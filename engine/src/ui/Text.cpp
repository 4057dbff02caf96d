/*
 * Lays out, measures and draws a text component. StyleFor turns the component's fields into a
 * style in screen pixels, which both PreferredHeight and DrawUi build on. Each of the two keeps
 * its last result beside a copy of the inputs that made it, and works again only when one differs.
 * The fields can therefore be changed directly, but a new field that affects the layout must join
 * both comparisons and both sets of copies.
 */
#include "engine/ui/Text.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/TextFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rests on the anchors being numbered row by row, three to a row: value 5 is column 2, row 1,
// which is right and middle.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

} // namespace

TextStyle Text::StyleFor(float canvasScale, float widthPixels) const {
    TextStyle style;
    style.fonts = Fonts::Chain(font);
    // A font size of 24 at scale 1.5 becomes 36 pixels; a tiny scale still leaves one pixel.
    style.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * canvasScale)));
    // Zero stands for no wrapping, so a wrapped text in a very narrow box is held at 1 instead.
    style.maxWidth = wrap ? std::max(widthPixels, 1.0f) : 0.0f;
    // The cast needs TextAlign to be ordered like the columns: left, centre, right.
    style.align = static_cast<TextAlign>(Column(alignment));
    style.lineSpacing = lineSpacing;
    return style;
}

int Text::MinPixelSize(float canvasScale) const {
    // The floor for shrinking never exceeds the starting size: a minimum of 30 with a font size of
    // 24 gives 24, before scaling.
    return std::max(1,
                    static_cast<int>(std::lround(std::min(minFontSize, fontSize) * canvasScale)));
}

// Takes and returns canvas units but measures in pixels, so the height agrees with the glyph size
// that DrawUi uses at that scale.
float Text::PreferredHeight(FontBackend& fonts, float canvasScale, float width) {
    if (text.empty() || canvasScale <= 0.0f)
        return 0.0f;
    const TextStyle style = StyleFor(canvasScale, width * canvasScale);
    // Compared in whole pixels, so a width change that rounds to the same pixel reuses the
    // measurement.
    const int pixelsWide = static_cast<int>(std::lround(style.maxWidth));
    if (measuredText_ != text || measuredFonts_ != style.fonts ||
        measuredPixels_ != style.pixelSize || measuredWidth_ != pixelsWide ||
        measuredSpacing_ != lineSpacing || measuredFit_ != fit || measuredMin_ != minFontSize ||
        measuredGeneration_ != Fonts::Generation() || measuredBackend_ != &fonts) {
        const TextLayout layout =
            fit ? FitText(text, style, fonts, style.maxWidth > 0.0f ? style.maxWidth : 1e9f, 0.0f,
                          MinPixelSize(canvasScale))
                      .layout
                : TextLayout::Build(text, style, fonts);
        measuredHeight_ = static_cast<float>(layout.Height());
        measuredText_ = text;
        measuredFonts_ = style.fonts;
        measuredPixels_ = style.pixelSize;
        measuredWidth_ = pixelsWide;
        measuredSpacing_ = lineSpacing;
        measuredFit_ = fit;
        measuredMin_ = minFontSize;
        measuredGeneration_ = Fonts::Generation();
        measuredBackend_ = &fonts;
    }
    // Back to canvas units: 45 pixels at scale 1.5 are 30. The scale was checked to be positive on
    // entry.
    return measuredHeight_ / canvasScale;
}

void Text::DrawUi(UiDrawContext& context, const UiFrame& frame) {
    const Color tint = DrawnColor();
    const RectF rect = frame.Screen();
    if (text.empty() || tint.a <= 0.0f || rect.w <= 0.0f)
        return;
    // A mirrored frame has a negative scale, which would otherwise collapse the font to one pixel.
    const float scale = std::abs(frame.scaleX);
    // Lay the text out in pixels of the screen so glyphs are rasterised at the size shown.
    const TextStyle style = StyleFor(scale, rect.w);
    const int width = static_cast<int>(std::lround(style.maxWidth));
    const int height = static_cast<int>(std::lround(rect.h));
    // The colour is absent because it is applied as a tint, so a fade does not rasterise again.
    // The height counts only when fitting; otherwise it merely moves the text. A null texture is
    // tried again on the next draw.
    if (!texture_ || shownText_ != text || shownFonts_ != style.fonts ||
        shownPixels_ != style.pixelSize || shownWidth_ != width ||
        (fit && shownHeight_ != height) || shownFit_ != fit || shownMin_ != minFontSize ||
        shownAlign_ != alignment || shownSpacing_ != lineSpacing ||
        shownGeneration_ != Fonts::Generation() || shownRenderer_ != &context.renderer) {
        if (fit) {
            // Fits to the box width even when wrapping is off, unlike the measurement above.
            FittedText fitted =
                FitText(text, style, context.fonts, rect.w, rect.h, MinPixelSize(scale));
            layout_ = std::move(fitted.layout);
            fittedPixels_ = fitted.style.pixelSize;
            // The glyphs must be drawn with the fitted style, whose size may differ from the one
            // the layout started from.
            texture_ =
                context.renderer.CreateTexture(layout_.Rasterise(fitted.style, context.fonts));
        } else {
            layout_ = TextLayout::Build(text, style, context.fonts);
            fittedPixels_ = style.pixelSize;
            texture_ = context.renderer.CreateTexture(layout_.Rasterise(style, context.fonts));
        }
        shownText_ = text;
        shownFonts_ = style.fonts;
        shownPixels_ = style.pixelSize;
        shownWidth_ = width;
        shownHeight_ = height;
        shownFit_ = fit;
        shownMin_ = minFontSize;
        shownAlign_ = alignment;
        shownSpacing_ = lineSpacing;
        shownGeneration_ = Fonts::Generation();
        // The texture was made by this renderer, so drawing through another one needs a new
        // texture.
        shownRenderer_ = &context.renderer;
    }
    if (!texture_)
        return;
    const float w = static_cast<float>(texture_->Width());
    const float h = static_cast<float>(texture_->Height());
    float x = rect.x;
    // Places the whole block; the lines inside it were aligned by the layout. A block wider than
    // the box spills over: centred, 140 pixels in 100 start 20 to the left.
    if (Column(alignment) == 1)
        x += (rect.w - w) * 0.5f;
    else if (Column(alignment) == 2)
        x += rect.w - w;
    float y = rect.y;
    if (Row(alignment) == 1)
        y += (rect.h - h) * 0.5f;
    else if (Row(alignment) == 2)
        y += rect.h - h;
    TextureDraw draw;
    draw.texture = texture_.get();
    // Whole pixels at the texture's own size keep the glyphs sharp: x = 40.5 becomes 41.
    draw.dest = {std::round(x), std::round(y), w, h};
    draw.tint = tint;
    context.renderer.Draw(draw);
}

// Plain fields, stored as given; the limits on size and width are applied in StyleFor and
// MinPixelSize.
void Text::Describe(TypeBuilder<Text> type) {
    Graphic::Describe(type);
    type.Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("fit", &Text::fit)
        .Field("minFontSize", &Text::minFontSize);
}

} // namespace engine
