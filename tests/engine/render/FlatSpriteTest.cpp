// A picture of one colour is drawn as a filled rectangle, never rasterised; anything that only
// looks close to one keeps its texture.
#include "../ui/UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace engine {

namespace {

// Builds the sprite from the text in memory; no file of this name is read.
std::shared_ptr<Sprite> Svg(const std::string& text) {
    return Sprite::FromBytes("flat.svg", PictureFormat::Svg,
                             std::vector<std::uint8_t>(text.begin(), text.end()));
}

// One opaque rectangle that covers the whole view box, the simplest picture that counts as flat.
const char* const SHADE =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="120" viewBox="0 0 300 120">
<rect x="0" y="0" width="300" height="120" fill="#0B0814"/>
</svg>
)";

using FlatSpriteDrawTest = UiFixture;

} // namespace

// FlatColor has to be strict: a picture wrongly taken for flat would be drawn as a plain rectangle
// and lose its detail, while one wrongly refused only costs a texture. An empty flat in the table
// therefore means the picture keeps its texture.
TEST(FlatSpriteTest, OnlyOneRectangleOverTheWholeBoxIsFlat) {
    struct Case {
        const char* what;
        std::string svg;
        std::optional<Color> flat;
    };
    const Color shade = *Color::FromHex("#0B0814");
    // This head has no view box, so the rectangle is measured against the width and height: 299
    // leaves one column uncovered, and y = 1 leaves the top row uncovered.
    const std::string head = R"(<svg width="300" height="120">)";
    // Reaching past the box is fine as long as nothing is left uncovered. With the view box from
    // -5 to 5, a rectangle from x = -6 to 14 and y = -5 to 5 still counts. Two opacities of 0.5
    // give an alpha of 0.5 * 0.5 = 0.25.
    const Case cases[] = {
        {"the shade", SHADE, shade},
        {"an xml declaration and comments",
         R"(<?xml version="1.0"?><!-- dark --><svg width="10" height="10"><rect width="100%" height="100%" fill="#fff"></rect></svg><!-- end -->)",
         Color::White()},
        {"a view box off the origin",
         R"(<svg viewBox="-5,-5 10 10"><rect x="-6" y="-5" width="20" height="10" fill="#000"/></svg>)",
         Color::Black()},
        {"opacities multiply",
         head +
             R"(<rect width="300" height="120" fill="#ffffff" opacity="0.5" fill-opacity="0.5"/></svg>)",
         Color{1, 1, 1, 0.25f}},
        {"a rectangle short of the right edge",
         head + R"(<rect width="299" height="120" fill="#000"/></svg>)", std::nullopt},
        {"a rectangle off the top",
         head + R"(<rect y="1" width="300" height="120" fill="#000"/></svg>)", std::nullopt},
        {"a second element",
         head + R"(<rect width="300" height="120" fill="#000"/><circle r="5" fill="#fff"/></svg>)",
         std::nullopt},
        {"a child inside the rectangle",
         head + R"(<rect width="300" height="120" fill="#000"><title>x</title></rect></svg>)",
         std::nullopt},
        {"rounded corners", head + R"(<rect width="300" height="120" rx="4" fill="#000"/></svg>)",
         std::nullopt},
        {"a stroke", head + R"(<rect width="300" height="120" fill="#000" stroke="#fff"/></svg>)",
         std::nullopt},
        {"a gradient fill", head + R"s(<rect width="300" height="120" fill="url(#g)"/></svg>)s",
         std::nullopt},
        {"no fill", head + R"(<rect width="300" height="120"/></svg>)", std::nullopt},
        {"a transform on the root",
         R"s(<svg width="300" height="120" transform="scale(0.5)"><rect width="300" height="120" fill="#000"/></svg>)s",
         std::nullopt},
        {"text after the picture",
         head + R"(<rect width="300" height="120" fill="#000"/></svg>junk)", std::nullopt},
        {"not a number", head + R"(<rect width="nan" height="120" fill="#000"/></svg>)",
         std::nullopt},
        {"an open quote", head + R"(<rect width="300 height="120" fill="#000"/></svg>)",
         std::nullopt},
        {"cut short", head + R"(<rect width="300" height="120" fill="#000"/>)", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto sprite = Svg(c.svg);
        ASSERT_TRUE(sprite);
        // Fatal on a mismatch, so the colours below are read only when the sprite really has one.
        ASSERT_EQ(sprite->FlatColor().has_value(), c.flat.has_value());
        if (c.flat) {
            EXPECT_NEAR(sprite->FlatColor()->r, c.flat->r, 1e-6f);
            EXPECT_NEAR(sprite->FlatColor()->b, c.flat->b, 1e-6f);
            EXPECT_NEAR(sprite->FlatColor()->a, c.flat->a, 1e-6f);
        }
    }
}

TEST_F(FlatSpriteDrawTest, AFlatSpriteIsAFilledRectangleInItsColourTimesTheTintAndMakesNoTexture) {
    GameObject::Create("Camera").AddComponent<Camera>(); // 100 px a unit, centred
    auto& fade = GameObject::Create("Fade").AddComponent<SpriteRenderer>();
    fade.sprite = Svg(SHADE);
    // The tint halves the alpha but leaves the colour channels alone, so the fill should keep the
    // shade's colour at alpha 0.5.
    fade.color = {1, 1, 1, 0.5f};
    auto& turned = GameObject::Create("Turned").AddComponent<SpriteRenderer>();
    // A sprite of its own from the same text, so a texture made for it says nothing about the
    // faded one.
    turned.sprite = Svg(SHADE);
    turned.GetTransform().SetRotation(30.0f); // a filled rectangle cannot turn: drawn as a picture
    Frame();
    std::vector<HeadlessRenderer::Call> fills;
    int textures = 0;
    // Any call that is not a fill is counted as a textured draw.
    for (const auto& call : Recorder().Calls()) {
        if (call.kind == HeadlessRenderer::Call::Kind::Fill)
            fills.push_back(call);
        else
            ++textures;
    }
    ASSERT_EQ(fills.size(), 1u);
    // The centre of the 1920 x 1080 screen is (960, 540); half of the 300 x 120 picture is taken
    // off to get the top left corner.
    EXPECT_NEAR(fills[0].rect.x, 960 - 150, 0.01f);
    EXPECT_NEAR(fills[0].rect.y, 540 - 60, 0.01f);
    EXPECT_NEAR(fills[0].rect.w, 300, 0.01f);
    // 0x0B, the red of the shade, is 11.
    EXPECT_NEAR(fills[0].color.r, 11 / 255.0f, 1e-6f);
    EXPECT_NEAR(fills[0].color.a, 0.5f, 1e-6f);
    EXPECT_EQ(textures, 1);
    // The single texture belongs to the turned sprite; the flat one caused none, neither drawn nor
    // created.
    EXPECT_EQ(Recorder().TexturesCreated(), 1);

    fade.color.a = 0.0f; // faded out: nothing at all
    // The turned sprite is switched off too, since its own draw would otherwise keep the list from
    // being empty.
    turned.SetEnabled(false);
    Frame();
    EXPECT_TRUE(Recorder().Calls().empty());
}

} // namespace engine
