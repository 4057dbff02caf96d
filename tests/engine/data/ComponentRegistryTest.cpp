/*
 * Checks access to components through the registry: reading and writing fields by name, calling
 * operations by name, and looking types up by their present or old key. The fixture registers the
 * shared test components for each test, and some tests add types of their own. Most checks come in
 * pairs, an accepted value or name and a refused one, with the refusal reported as a false result
 * instead of an exception.
 */
#include "core/TestComponents.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

using engine::ComponentRegistry;
using engine::FieldValue;
using engine::GameObject;
using enginetest::Probe;

namespace {

class ComponentRegistryTest : public ::testing::Test {
protected:
    // The harness is a member, so it is up before the types are registered in the body.
    ComponentRegistryTest() : harness(DOORSWORTH_TEST_DATA_DIR "/core") {
        enginetest::RegisterTestComponents();
        engine::Log::SetEchoToStderr(false);
    }
    // The echo setting is static and outlives the fixture, so it has to be turned back on for the
    // tests that follow.
    ~ComponentRegistryTest() override { engine::Log::SetEchoToStderr(true); }
    engine::Harness harness;
};

TEST_F(ComponentRegistryTest, FieldsByNameConvertNumbersAndRefuseOtherKinds) {
    Probe& p = GameObject::Create("P").AddComponent<Probe>();
    EXPECT_TRUE(ComponentRegistry::SetField(p, "speed", FieldValue(3)));
    EXPECT_FLOAT_EQ(p.speed, 3.0f);
    // A float given to an int member loses its fraction: 2.9 becomes 2, not 3.
    EXPECT_TRUE(ComponentRegistry::SetField(p, "count", FieldValue(2.9f)));
    EXPECT_EQ(p.count, 2);
    EXPECT_TRUE(ComponentRegistry::SetField(p, "tint", FieldValue(engine::Color{0, 1, 0, 0.5f})));
    EXPECT_FLOAT_EQ(p.tint.g, 1.0f);
    // Numbers convert among themselves but not to text, so the string member refuses one.
    EXPECT_FALSE(ComponentRegistry::SetField(p, "label", FieldValue(1.0f)));
    EXPECT_FALSE(ComponentRegistry::SetField(p, "nope", FieldValue(1)));
    auto read = ComponentRegistry::GetField(p, "speed");
    ASSERT_TRUE(read);
    // speed was set from an int but reads back as the member's own type; std::get would throw if
    // the value held an int.
    EXPECT_EQ(std::get<float>(*read), 3.0f);
}

TEST_F(ComponentRegistryTest, EnumAndDoubleMembersTakeNumbers) {
    enum class Side { Left, Right };
    struct Chooser : engine::Component {
        Side side = Side::Left;
        double delay = 0.0;
    };
    ComponentRegistry::Register<Chooser>("Chooser")
        .Field("side", &Chooser::side)
        .Field("delay", &Chooser::delay);
    Chooser& c = GameObject::Create("C").AddComponent<Chooser>();
    EXPECT_TRUE(ComponentRegistry::SetField(c, "side", FieldValue(1)));
    EXPECT_TRUE(ComponentRegistry::SetField(c, "delay", FieldValue(0.25f)));
    EXPECT_EQ(c.side, Side::Right);
    // An exact comparison works here because 0.25 has an exact float form; 0.1f widened to double
    // would not equal 0.1.
    EXPECT_DOUBLE_EQ(c.delay, 0.25);
    // An enum member is read back as its underlying number, not as a type of its own.
    EXPECT_EQ(std::get<int>(*ComponentRegistry::GetField(c, "side")), 1);
}

TEST_F(ComponentRegistryTest, ComponentReferenceNeedsThatComponentOnTheObject) {
    Probe& p = GameObject::Create("P").AddComponent<Probe>();
    GameObject& bare = GameObject::Create("Bare");
    // The value names an object, and the registry looks for a Probe on it. Without one the write
    // is refused; after the AddComponent below the same value is accepted.
    EXPECT_FALSE(ComponentRegistry::SetField(p, "other", FieldValue(&bare)));
    Probe& q = bare.AddComponent<Probe>();
    EXPECT_TRUE(ComponentRegistry::SetField(p, "other", FieldValue(&bare)));
    EXPECT_EQ(p.other.Get(), &q);
}

TEST_F(ComponentRegistryTest, OperationsByName) {
    GameObject& o = GameObject::Create("O");
    Probe& a = o.AddComponent<Probe>();
    Probe& b = o.AddComponent<Probe>();
    EXPECT_TRUE(ComponentRegistry::Call(a, "Add", 5));
    EXPECT_EQ(a.count, 5);
    EXPECT_TRUE(ComponentRegistry::Call(a, "Say", std::string("x")));
    EXPECT_FALSE(ComponentRegistry::Call(a, "Missing"));
    EXPECT_TRUE(ComponentRegistry::CallOnObject(o, "Ping"));
    // The earlier calls went to a alone, so Ping is the only entry b has.
    EXPECT_EQ(b.calls, (std::vector<std::string>{"Ping"})) << "every component that has it";
    EXPECT_FALSE(ComponentRegistry::CallOnObject(o, "Missing"));

    // The call holds its target weakly, so it can outlive the object. Once the destroyed object is
    // gone, Invoke returns false instead of running Add.
    engine::OperationCall call{engine::Weak<GameObject>(o), "Probe", "Add", 1};
    GameObject::Destroy(o);
    harness.Step();
    EXPECT_FALSE(ComponentRegistry::Invoke(call)) << "target gone";
}

TEST_F(ComponentRegistryTest, KnowsTypesByOldNameAndInstanceType) {
    EXPECT_EQ(ComponentRegistry::Find("OldProbe"), ComponentRegistry::Find("Probe"));
    Probe& p = GameObject::Create("P").AddComponent<Probe>();
    EXPECT_EQ(p.TypeName(), "Probe");
    enginetest::RegisterTestComponents(); // again: no duplicate
    std::size_t probes = 0;
    for (const auto* t : ComponentRegistry::All()) {
        // The comparison adds 1 for each match, so a second entry under the same name would give
        // 2.
        probes += t->Name() == "Probe";
    }
    EXPECT_EQ(probes, 1u);
}

// A type describes itself; a derived type calls its base's Describe or, without one of its own,
// gets the base's fields; registering again describes nothing twice.
struct Lamp : engine::Component {
    float brightness = 0.0f;
    int switched = 0;
    void Toggle() { ++switched; }
    static void Describe(engine::TypeBuilder<Lamp> type) {
        type.Field("brightness", &Lamp::brightness).Operation("Toggle", &Lamp::Toggle);
    }
};
struct Lantern : Lamp {
    std::string colour;
    static void Describe(engine::TypeBuilder<Lantern> type) {
        // The Lantern builder is accepted where a Lamp builder is expected, so brightness and
        // Toggle land in Lantern's own description, ahead of colour.
        Lamp::Describe(type);
        type.Field("colour", &Lantern::colour);
    }
};
struct Candle : Lamp {};

TEST_F(ComponentRegistryTest, TypesDescribeThemselvesAndDerivedTypesGetTheirBasesFields) {
    // The second round would leave 4 and 2 fields instead of 2 and 1 if registering again added to
    // the old description.
    for (int round = 0; round < 2; ++round) {
        ComponentRegistry::Register<Lantern>("Lantern");
        ComponentRegistry::Register<Candle>("Candle");
    }
    EXPECT_EQ(ComponentRegistry::Find("Lantern")->Fields().size(), 2u);
    EXPECT_EQ(ComponentRegistry::Find("Candle")->Fields().size(), 1u);
    GameObject& o = GameObject::Create("O");
    Lantern& lantern = o.AddComponent<Lantern>();
    Candle& candle = o.AddComponent<Candle>();
    EXPECT_TRUE(ComponentRegistry::SetField(lantern, "brightness", FieldValue(0.5f)));
    EXPECT_TRUE(ComponentRegistry::SetField(lantern, "colour", FieldValue(std::string("red"))));
    EXPECT_TRUE(ComponentRegistry::SetField(candle, "brightness", FieldValue(2)));
    EXPECT_FALSE(ComponentRegistry::SetField(candle, "colour", FieldValue(std::string("red"))));
    EXPECT_TRUE(ComponentRegistry::CallOnObject(o, "Toggle"));
    EXPECT_EQ(lantern.brightness, 0.5f);
    EXPECT_EQ(lantern.colour, "red");
    EXPECT_EQ(candle.brightness, 2.0f);
    // Toggle was described by the base only, yet it runs once on each of the two components.
    EXPECT_EQ(lantern.switched + candle.switched, 2);
}

} // namespace
