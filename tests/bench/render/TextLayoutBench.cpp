#include "engine/render/HeadlessFontBackend.h"
#include "engine/render/TextLayout.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Line breaking alone, with the headless metrics (a Latin glyph half the size wide), so the
// figures are the layout's and not the font library's.
engine::TextStyle Style() {
    engine::TextStyle style;
    style.fonts = {"Latin.ttf", "NotoSansCJK.ttc"};
    style.pixelSize = 32;
    style.maxWidth = 640.0f; // 40 Latin glyphs a line
    return style;
}

// Words and Chinese sentences, the length given in characters: the texts the game shows.
void BM_TextLayoutParagraph(benchmark::State& state) {
    const std::string piece =
        "Every room has two doors and only one leads on. 只有一扇门能通往前方。";
    std::string text;
    while (text.size() < static_cast<std::size_t>(state.range(0)))
        text += piece;
    engine::HeadlessFontBackend fonts;
    const engine::TextStyle style = Style();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::TextLayout::Build(text, style, fonts).Lines().size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TextLayoutParagraph)->Range(256, 16384)->Complexity();

// One word with no place to break, many lines long: it is cut between its letters.
void BM_TextLayoutLongWord(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'w');
    engine::HeadlessFontBackend fonts;
    const engine::TextStyle style = Style();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::TextLayout::Build(text, style, fonts).Lines().size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TextLayoutLongWord)->Range(256, 16384)->Complexity();

} // namespace
