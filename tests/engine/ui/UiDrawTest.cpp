/*
 * Runs sprites, canvases, images, text and scroll views through whole frames on a headless
 * renderer, then checks the recorded draw calls and the rectangles on the screen. A test builds
 * its objects, mostly with the fixture's Element, steps them with Frame and reads Recorder, whose
 * calls cover the latest frame only, so a change shows up there after another Frame. The default
 * font chain is shared state, so tests that set it call Fonts::Reset at the end.
 */
#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

namespace engine {

namespace {

using UiDrawTest = UiFixture;
using Call = HeadlessRenderer::Call;

// Copies the texture calls in the order they were drawn. Fills, such as that of an Image without a
// sprite, stay out, so the sizes and indices in the tests count sprites and text only.
std::vector<Call> TextureCalls(const HeadlessRenderer& r) {
    std::vector<Call> calls;
    for (const Call& c : r.Calls())
        if (c.kind == Call::Kind::Texture)
            calls.push_back(c);
    return calls;
}

// Compares each side on its own, so a failure tells which one is off, and allows a hundredth of a
// pixel for rounding.
void ExpectRect(const RectF& got, const RectF& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.w, want.w, 0.01f);
    EXPECT_NEAR(got.h, want.h, 0.01f);
}

} // namespace

TEST_F(UiDrawTest, SpritesAreDrawnByOrderWithTintMirroringAndOneHundredPixelsPerUnit) {
    // A size of 5.4 is half the height in units: 1080 pixels over 10.8 units gives 100 pixels per
    // unit.
    GameObject::Create("Camera").AddComponent<Camera>();     // size 5.4 at (0, 0)
    auto candle = Resources::Load<Sprite>("Gallery/candle"); // 64 x 128
    ASSERT_TRUE(candle);
    auto make = [&](const char* name, Vector2 at, int order) -> SpriteRenderer& {
        GameObject& o = GameObject::Create(name);
        o.GetTransform().SetPosition(at);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = candle;
        r.sortingOrder = order;
        return r;
    };
    SpriteRenderer& front = make("Front", {1, 1}, 5);
    front.color = {1, 0.5f, 0.5f, 0.25f};
    front.flipX = true;
    SpriteRenderer& back = make("Back", {0, 0}, -1);
    back.GetTransform().SetLocalScale({-2, 1}); // a negative scale mirrors too
    make("Hidden", {0, 0}, 0).SetEnabled(false);
    make("OffScreen", {50, 0}, 0);
    Frame();

    const auto calls = TextureCalls(Recorder());
    // Only Back and Front remain: Hidden is disabled, and OffScreen lies 50 units, or 5000 pixels,
    // right of the centre.
    ASSERT_EQ(calls.size(), 2u);
    // Back has the lower order and comes first. Its scale of 2 makes 64 pixels into 128, centred
    // on (960, 540).
    ExpectRect(calls[0].draw.dest, {960 - 64, 540 - 64, 128, 128});
    EXPECT_TRUE(calls[0].draw.flipX);
    // One unit right and one up from the centre is (1060, 440), as y grows upwards in the world
    // but downwards on the screen.
    ExpectRect(calls[1].draw.dest, {1060 - 32, 440 - 64, 64, 128});
    EXPECT_EQ(calls[1].draw.tint, front.color);
    EXPECT_TRUE(calls[1].draw.flipX);
    EXPECT_FALSE(calls[1].draw.flipY);
    // The SVG is rasterised at the size it is drawn.
    EXPECT_EQ(calls[0].draw.texture->Width(), 128);
}

TEST_F(UiDrawTest, AHiddenScenesSpritesAreLeftOutButItsCanvasesAndOtherScenesAreDrawn) {
    GameObject::Create("Camera").AddComponent<Camera>();
    auto candle = Resources::Load<Sprite>("Gallery/candle");
    ASSERT_TRUE(candle);
    Scene& cover = SceneManager::CreateScene("Cover");
    for (Scene* scene : {SceneManager::GetSceneByName("Ui"), &cover}) {
        GameObject& o = GameObject::Create(scene->Name() + "Sprite", *scene);
        o.AddComponent<SpriteRenderer>().sprite = candle;
        // The sprites stand 200 pixels to either side of the centre, so the x of the one that is
        // left tells which scene it came from.
        o.GetTransform().SetPosition({scene == &cover ? 2.0f : -2.0f, 0});
    }
    // This Image has no sprite and is drawn as a plain fill, which keeps it apart from the scenes'
    // sprites in the counts below.
    Element("Panel", {0, 0, 100, 100});
    RenderSystem& render = host_->System();
    render.HideWorldOf(SceneManager::GetSceneByName("Ui"));
    Frame();
    auto calls = TextureCalls(Recorder());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_GT(calls[0].draw.dest.x, 960.0f); // the cover's, right of the centre
    const auto fills = [this] {
        return std::count_if(Recorder().Calls().begin(), Recorder().Calls().end(),
                             [](const Call& c) { return c.kind == Call::Kind::Fill; });
    };
    EXPECT_EQ(fills(), 1); // the hidden scene's canvas is drawn as ever

    // A null scene lifts the hiding, and both sprites are back in the next frame.
    render.HideWorldOf(nullptr);
    Frame();
    EXPECT_EQ(TextureCalls(Recorder()).size(), 2u);
}

TEST_F(UiDrawTest, CanvasScalesTheReferenceFrameToTheScreen) {
    GameObject& o = Element("Corner", {1820, 980, 100, 100});
    canvas_->matchWidthOrHeight = 1.0f;
    static_cast<HeadlessRenderer&>(host_->GetRenderer()).SetOutputSize({3840, 2160});
    Frame();
    // The screen is twice 1920 x 1080 in both directions, so every number doubles: 1820 becomes
    // 3640 and 100 becomes 200.
    ExpectRect(*o.GetComponent<RectTransform>()->ScreenRect(), {3640, 1960, 200, 200});
    // A screen shrunk to one pixel still lays out and draws without trouble.
    static_cast<HeadlessRenderer&>(host_->GetRenderer()).SetOutputSize({1, 1});
    Frame();
    EXPECT_EQ(Screen::Size(), (PixelSize{1, 1}));
    static_cast<HeadlessRenderer&>(host_->GetRenderer()).SetOutputSize({8000, 1000});
    Frame();
    EXPECT_EQ(Screen::Width(), 8000);
}

TEST_F(UiDrawTest, FilledImagesShowTheirShareFromTheirOrigin) {
    auto bar = Resources::Load<Sprite>("Gallery/bar");
    struct Case {
        Image::FillMethod method;
        int origin;
        RectF dest;
    };
    // Each row is the half left of a 200 x 50 bar at (100, 100). Origin 0 is the left or the
    // bottom, origin 1 the right or the top; filling from the bottom therefore starts at y 125.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, {100, 100, 100, 50}},
        {Image::FillMethod::Horizontal, 1, {200, 100, 100, 50}},
        {Image::FillMethod::Vertical, 0, {100, 125, 200, 25}},
        {Image::FillMethod::Vertical, 1, {100, 100, 200, 25}},
    };
    GameObject& o = Element("Health", {100, 100, 200, 50});
    Image& image = *o.GetComponent<Image>();
    image.sprite = bar;
    image.type = Image::Type::Filled;
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.SetFillAmount(0.5f);
        Frame();
        const auto calls = TextureCalls(Recorder());
        ASSERT_EQ(calls.size(), 1u);
        ExpectRect(calls[0].draw.dest, c.dest);
        ASSERT_TRUE(calls[0].draw.source);
        // The part taken from the picture is halved too, 5000 of 10000 square pixels, so the bar
        // is cropped and not squeezed.
        EXPECT_NEAR(calls[0].draw.source->w * calls[0].draw.source->h, 200 * 50 / 2, 1.0f);
    }
    // Amounts are held between 0 and 1. An amount of 0 draws nothing at all, not even an empty
    // rectangle.
    image.SetFillAmount(-3.0f);
    EXPECT_EQ(image.FillAmount(), 0.0f);
    Frame();
    EXPECT_TRUE(TextureCalls(Recorder()).empty());
    image.SetFillAmount(7.0f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
}

TEST_F(UiDrawTest, TextIsAlignedInItsRectangleAndRasterisedOnlyWhenItChanges) {
    Fonts::SetDefaultChain({"Latin.ttf"}); // headless metrics: 18 px per glyph at size 36
    GameObject& o = Element("Label", {100, 100, 400, 200});
    auto& text = o.AddComponent<Text>();
    text.text = "Door";
    text.alignment = TextAnchor::MiddleRight;
    text.wrap = false;
    Frame();
    // Nothing changed since the first frame, so this one has to reuse the texture; the count of 1
    // below depends on it.
    Frame();
    auto calls = TextureCalls(Recorder());
    ASSERT_EQ(calls.size(), 1u);
    // Four glyphs of 18 pixels are 72 wide, so text that ends at the right edge, 500, starts at
    // 428.
    EXPECT_NEAR(calls[0].draw.dest.x, 500 - 4 * 18, 0.5f);
    EXPECT_NEAR(calls[0].draw.dest.y + calls[0].draw.dest.h / 2, 200, 1.0f);
    EXPECT_EQ(Recorder().TexturesCreated(), 1);
    text.text = "Doors";
    Frame();
    EXPECT_EQ(Recorder().TexturesCreated(), 2);
    Fonts::Reset();
}

TEST_F(UiDrawTest, LayoutGroupStacksChildrenInsideItsPaddingAndScrollViewMovesThem) {
    GameObject& view = Element("View", {100, 100, 400, 300});
    view.AddComponent<RectMask>();
    // The content starts with no height; fitContentHeight gives it one from its rows.
    GameObject& content = Element("Content", {0, 0, 400, 0}, &view);
    auto& group = content.AddComponent<VerticalLayoutGroup>();
    group.padding = {10, 10, 20, 20};
    group.spacing = 5;
    group.fitContentHeight = true;
    for (int i = 0; i < 6; ++i)
        Element("Row" + std::to_string(i), {0, 0, 0, 100}, &content);
    GameObject& hidden = Element("Hidden", {0, 0, 0, 100}, &content);
    hidden.SetActive(false);
    GameObject& barObject = Element("Bar", {500, 100, 20, 300});
    GameObject& handle = Element("Handle", {0, 0, 0, 0}, &barObject);
    auto& bar = barObject.AddComponent<Scrollbar>();
    bar.handleRect = handle.GetComponent<RectTransform>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = content.GetComponent<RectTransform>();
    scroll.verticalScrollbar = &bar;
    Frame();

    const RectF row1 = *content.Child(1).GetComponent<RectTransform>()->ScreenRect();
    // The 400 units less 10 of padding on each side leave 380, although the rows were made with no
    // width. Above this row lie 20 of padding, one row of 100 and a gap of 5.
    ExpectRect(row1, {110, 100 + 20 + 105, 380, 100});
    // 6 rows, 5 gaps and the padding: 665 units tall; the hidden row takes no room.
    // (A row that holds a text takes the text's height with childControlHeight: see below.)
    EXPECT_NEAR(content.GetComponent<RectTransform>()->ScreenRect()->h, 665.0f, 0.01f);
    // Position 1 is the top of the list and 0 the bottom.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-4f);
    Frame();
    // The handle covers the share of the content that is in view, about 0.45.
    EXPECT_NEAR(bar.Size(), 300.0f / 665.0f, 1e-3f);

    bar.SetValue(0.0f); // the scrollbar drives the view to the bottom
    // The content can move by 665 - 300 = 365 units. It has moved already, with no frame in
    // between.
    EXPECT_NEAR(content.GetComponent<RectTransform>()->ScreenRect()->y, 100 - 365, 0.01f);
    // The link works the other way as well: moving the view sets the bar, again at once.
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-3f);

    // What lies outside the view is clipped, for drawing and for the pointer.
    Frame();
    bool clipped = false;
    for (const Call& c : Recorder().Calls())
        clipped = clipped || (c.clip && c.clip->y == 100 && c.clip->h == 300);
    EXPECT_TRUE(clipped);
    // At half way the content's top is at 100 - 182.5, so the second row spans y 42.5 to 142.5 and
    // lies under this point. Only the mask, which starts at 100, keeps the pointer off it.
    MoveTo(200, 50);
    EXPECT_FALSE(events_->IsPointerOverGameObject());

    // A drag that starts on a button in the list scrolls the list and clicks nothing.
    auto& button = content.Child(2).AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // Back at the top, the third row starts at y 330, so the point pressed below is inside the
    // view.
    scroll.SetVerticalNormalizedPosition(1.0f);
    Frame();
    const float top = content.GetComponent<RectTransform>()->ScreenRect()->y;
    const RectF row = *content.Child(2).GetComponent<RectTransform>()->ScreenRect();
    Press(row.x + 10, row.y + 10);
    Frame({InputEvent::Mouse(InputEvent::Type::MouseMove, {row.x + 10, row.y - 40})});
    Release(row.x + 10, row.y - 40);
    EXPECT_NEAR(content.GetComponent<RectTransform>()->ScreenRect()->y, top - 50, 0.01f);
    // After the drag the row starts at 280 and the pointer is at 290, still over the button. So it
    // is the drag that stops the click, not leaving the button, and a plain click at the same
    // point counts.
    EXPECT_EQ(clicks, 0);
    Click(row.x + 10, row.y - 40);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDrawTest, LayoutGroupGivesTextRowsTheirWrappedHeight) {
    Fonts::SetDefaultChain({"Latin.ttf"}); // headless: 18 px per glyph, 45 px per line at 36
    GameObject& list = Element("List", {0, 0, 150, 0});
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    group.childControlHeight = true;
    group.fitContentHeight = true;
    // The height of 10 is there to be replaced: with childControlHeight the group takes the text's
    // own.
    GameObject& row = Element("Row", {0, 0, 0, 10}, &list);
    // Two words and the space between them need 9 x 18 = 162 pixels, more than 150, so each word
    // gets its own line.
    row.AddComponent<Text>().text = "aaaa bbbb cccc"; // three lines of 72 px in 150
    Frame();
    EXPECT_NEAR(row.GetComponent<RectTransform>()->ScreenRect()->h, 3 * 45, 0.01f);
    // With no padding and a single row, the list grows from 0 to the same 135 as its row.
    EXPECT_NEAR(list.GetComponent<RectTransform>()->ScreenRect()->h, 3 * 45, 0.01f);
    Fonts::Reset();
}

} // namespace engine
