/*
 * Checks the path from scene text to live objects. One test loads a scene from the test data
 * through the harness and inspects the objects that come out; the others hand text straight to
 * ReadScene and look at the errors it collects. A refused scene yields no value and at least one
 * error, which carries the file, line, field and message. The test components must be registered
 * first, since the reader checks component types, fields and operations against the registry.
 */
#include "engine/data/DataReader.h"
#include "core/TestComponents.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

using engine::DataError;
using engine::DataReader;
using engine::GameObject;
using enginetest::Probe;

namespace {

class DataReaderTest : public ::testing::Test {
protected:
    // The harness also points the engine at the test data, which the scene load needs.
    DataReaderTest() : harness(DOORSWORTH_TEST_DATA_DIR "/core") {
        enginetest::RegisterTestComponents();
    }
    engine::Harness harness;
};

TEST_F(DataReaderTest, SceneFieldsAndReferencesArriveOnTheObjects) {
    ASSERT_TRUE(harness.LoadScene("First"));
    GameObject* scene = GameObject::Find("Scene");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Tag(), "Driver");
    EXPECT_EQ(scene->GetTransform().LocalPosition(), (engine::Vector2{1, 2}));
    auto* p = scene->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    GameObject* manor = scene->FindChild("Rooms/ManorRoom");
    ASSERT_NE(manor, nullptr);
    EXPECT_EQ(p->count, 3);
    // count and countAtAwake must agree: Awake copied the field, so a value written later would
    // leave the copy at 0.
    EXPECT_EQ(p->countAtAwake, 3);
    EXPECT_TRUE(p->targetAtAwake) << "references resolve before any Awake";
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->label, "hello");
    EXPECT_EQ(p->offset, (engine::Vector2{1, -1}));
    EXPECT_FLOAT_EQ(p->tint.r, 1.0f);
    // The alpha is a byte scaled to the range 0 to 1, here about 0.502.
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(p->picture, "Data/Loc_en");
    EXPECT_EQ(p->target.Get(), manor);
    EXPECT_EQ(p->other.Get(), manor->GetComponent<Probe>()) << "old type key, relative path";
    EXPECT_EQ(p->weights, (std::vector<float>{1, 2.5f}));
    EXPECT_EQ(p->words, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(p->items.size(), 3u);
    // An empty reference keeps its place in the list, so the entry after it stays at index 2.
    EXPECT_EQ(p->items[1].Get(), nullptr);
    EXPECT_EQ(p->items[2].Get(), scene->FindChild("Rooms"));

    auto* m = manor->GetComponent<Probe>();
    EXPECT_FALSE(m->Enabled());
    EXPECT_TRUE(m->flag);
    EXPECT_FALSE(scene->FindChild("Hidden")->ActiveSelf());

    ASSERT_EQ(p->onClick.size(), 2u);
    // The stored calls can be invoked directly, without a click. Both must find their target, and
    // exactly one of them lands on p, as Say with "hi".
    for (const auto& call : p->onClick) {
        EXPECT_TRUE(engine::ComponentRegistry::Invoke(call));
    }
    EXPECT_EQ(m->count, 4);
    EXPECT_EQ(p->calls, (std::vector<std::string>{"Say:hi"}));
}

// One broken scene and the first error it must give. Lines count from 1, and the field is prefixed
// with the component type or, for a key of the object itself, with the object's name.
struct BadCase {
    const char* what;
    const char* text;
    int line;
    const char* field;  // empty: not checked
    const char* phrase; // a part of the message
};

// Takes over the fixture, so each case gets a fresh harness and registered components.
class BadDataTest : public DataReaderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadDataTest, IsRefusedWithFileLineAndField) {
    const BadCase& c = GetParam();
    std::vector<DataError> errors;
    auto scene = DataReader::ReadScene(c.text, "Scenes/Bad.yaml", errors);
    EXPECT_FALSE(scene.has_value());
    // This has to be an ASSERT: calling front() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    const DataError& e = errors.front();
    EXPECT_EQ(e.file, "Scenes/Bad.yaml");
    EXPECT_EQ(e.line, c.line) << e.ToString();
    // Errors about the text as a whole, such as a failed parse, belong to no field, so their cases
    // leave it empty.
    if (*c.field != '\0') {
        EXPECT_EQ(e.field, c.field) << e.ToString();
    }
    EXPECT_NE(e.message.find(c.phrase), std::string::npos) << e.ToString();
}

const BadCase BAD_CASES[] = {
    {"does not parse", "objects:\n  - name: [unclosed\n", 3, "", "does not parse"},
    {"not a scene", "- a\n- b\n", 1, "objects", "list 'objects'"},
    {"unknown type", "objects:\n  - name: A\n    components:\n      - type: Nope\n", 4, "type",
     "unknown component type 'Nope'"},
    {"unknown field",
     "objects:\n  - name: A\n    components:\n      - type: Probe\n        sped: 1\n", 5,
     "Probe.sped", "unknown field"},
    {"wrong kind",
     "objects:\n  - name: A\n    components:\n      - type: Probe\n        count: many\n", 5,
     "Probe.count", "integer"},
    {"bad colour",
     "objects:\n  - name: A\n    components:\n      - type: Probe\n        tint: red\n", 5,
     "Probe.tint", "colour"},
    {"missing reference",
     "objects:\n  - name: A\n    components:\n      - type: Probe\n        target: A/Nope\n", 5,
     "Probe.target", "unresolved reference 'A/Nope'"},
    {"missing asset",
     "objects:\n  - name: A\n    components:\n      - type: Probe\n        picture: Data/None\n", 5,
     "Probe.picture", "missing asset"},
    {"call to nothing",
     "objects:\n  - name: A\n    components:\n      - type: Probe\n        onClick:\n"
     "          - {target: A, operation: Explode}\n",
     6, "Probe.onClick", "operation 'Explode'"},
    {"object without name", "objects:\n  - tag: x\n", 2, "name", "needs a name"},
    {"unknown object key", "objects:\n  - name: A\n    colour: 3\n", 3, "A.colour", "unknown key"},
    {"duplicate key", "objects:\n  - name: A\n    active: true\n    active: false\n", 4, "A.active",
     "twice"},
    {"number past the float range",
     "objects:\n  - name: A\n    components:\n      - type: Probe\n        speed: 1e300\n", 5,
     "Probe.speed", "expected a"},
    {"rotation past the float range", "objects:\n  - name: A\n    rotation: -1e39\n", 3,
     "A.rotation", "expected a number"},
    {"deep brackets", "objects: [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
     1, "", "too deep"},
};

// Test names may not contain spaces, so "bad colour" becomes "bad_colour". Names must stay
// distinct after this, so two cases may not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Cases, BadDataTest, ::testing::ValuesIn(BAD_CASES), [](const auto& info) {
    std::string name = info.param.what;
    for (char& ch : name) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can have.
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
});

TEST_F(DataReaderTest, EveryErrorOfAFileIsReported) {
    std::vector<DataError> errors;
    auto scene = DataReader::ReadScene("objects:\n  - name: A\n    components:\n"
                                       "      - type: Probe\n        sped: 1\n        cont: 2\n",
                                       "x.yaml", errors);
    EXPECT_FALSE(scene);
    // Reading goes on after the first unknown field, so sped and cont are both reported.
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(DataReaderTest, AliasBombIsBounded) {
    // Each level doubles the tree through aliases; walking it naively would never end.
    std::string text = "a0: &a0 {name: X}\n";
    // Level i lists level i - 1 twice, so a29 stands for 2^29, about 537 million, copies of a0 in
    // 31 lines of text. An anchor must come before its alias, hence the upward count.
    for (int i = 1; i < 30; ++i) {
        text += "a" + std::to_string(i) + ": &a" + std::to_string(i) + " {name: X, children: [*a" +
                std::to_string(i - 1) + ", *a" + std::to_string(i - 1) + "]}\n";
    }
    text += "objects: [*a29]\n";
    std::vector<DataError> errors;
    EXPECT_FALSE(DataReader::ReadScene(text, "bomb.yaml", errors));
    EXPECT_FALSE(errors.empty());
}

} // namespace
