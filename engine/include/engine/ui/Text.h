#pragma once

#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text in the element's rectangle, in the current language's fonts (or `font` first, then the
// language's chain for glyphs it lacks). `fontSize` is in canvas units, so text scales with the
// canvas; it is rasterised at the size it is drawn and again only when the text, the size, the
// width or the fonts change. Lines wrap at the rectangle's width unless `wrap` is off. With
// `fit` on (the default) a text too big for its rectangle is drawn at the largest size, down
// to `minFontSize`, at which it fits with its words whole, so a long translation shrinks or
// wraps rather than spilling out of its button; with `fit` off, or when even the smallest size
// is too big, lines beyond the rectangle's height still show. Texts do not catch the pointer
// unless asked: most are labels over a button or over the play area.
class Text : public Graphic {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(TypeBuilder<Text> type);

    Text() { raycastTarget = false; }

    std::string text;
    std::string font;
    int fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool fit = true;
    int minFontSize = 20;

    // The height, in canvas units, the text needs at the element's current width (fitted to
    // that width alone: the height is what is asked).
    float PreferredHeight(FontBackend& fonts, float canvasScale, float width);

    void DrawUi(UiDrawContext& context, const UiFrame& frame) override;

    // What the last draw laid out (tests, layout groups).
    const TextLayout& LastLayout() const { return layout_; }
    // The pixel size the last draw used, after fitting.
    int LastPixelSize() const { return fittedPixels_; }

private:
    TextStyle StyleFor(float canvasScale, float widthPixels) const;
    int MinPixelSize(float canvasScale) const;

    // The key of what is rasterised now.
    std::string shownText_;
    std::vector<std::string> shownFonts_;
    int shownPixels_ = 0;
    int shownWidth_ = -1;
    int shownHeight_ = -1;
    bool shownFit_ = false;
    int shownMin_ = 0;
    int fittedPixels_ = 0;
    TextAnchor shownAlign_ = TextAnchor::UpperLeft;
    float shownSpacing_ = 1.0f;
    std::uint64_t shownGeneration_ = 0;
    const Renderer* shownRenderer_ = nullptr;
    TextLayout layout_;
    std::shared_ptr<Texture> texture_;
    // The last preferred height asked for (layout groups ask every frame).
    std::string measuredText_;
    std::vector<std::string> measuredFonts_;
    int measuredPixels_ = 0;
    int measuredWidth_ = -1;
    bool measuredFit_ = false;
    int measuredMin_ = 0;
    float measuredSpacing_ = 0.0f;
    std::uint64_t measuredGeneration_ = 0;
    const FontBackend* measuredBackend_ = nullptr;
    float measuredHeight_ = 0.0f;
};

} // namespace engine
