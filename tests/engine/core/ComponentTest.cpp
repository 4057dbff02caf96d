#include "core/TestComponents.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using engine::GameObject;
using enginetest::Moments;
using enginetest::Recorder;

namespace {

class ComponentTest : public ::testing::Test {
protected:
    // The list is shared between tests, so what the previous one left is cleared first.
    ComponentTest() : harness(DOORSWORTH_TEST_DATA_DIR "/core") { Moments().clear(); }
    engine::Harness harness;
    std::vector<std::string> Take() { return std::exchange(Moments(), {}); }
};

using Strings = std::vector<std::string>;

TEST_F(ComponentTest, MomentsRunInOrderAcrossFrames) {
    GameObject& a = GameObject::Create("A");
    a.AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Strings{"A.Awake", "A.OnEnable"}));
    harness.Step();
    EXPECT_EQ(Take(), (Strings{"A.Start", "A.Update"}));
    harness.Step();
    EXPECT_EQ(Take(), (Strings{"A.Update"}));
    GameObject::Destroy(a);
    harness.Step();
    // Destroyed objects still get this frame's Update: destruction waits for the end of it.
    EXPECT_EQ(Take(), (Strings{"A.Update", "A.OnDisable", "A.OnDestroy"}));
    harness.Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(ComponentTest, InactiveObjectWakesWhenFirstActivated) {
    GameObject& parent = GameObject::Create("P");
    parent.SetActive(false);
    GameObject& child = GameObject::Create("C", &parent);
    child.AddComponent<Recorder>();
    harness.Step(3);
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Strings{"C.Awake", "C.OnEnable"}));
    harness.Step();
    EXPECT_EQ(Take(), (Strings{"C.Start", "C.Update"}));
    // Turning the parent off and on reaches the child at once, but brings neither a second Awake
    // nor a second Start.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Strings{"C.OnDisable", "C.OnEnable"}));
    harness.Step();
    EXPECT_EQ(Take(), (Strings{"C.Update"})) << "Start runs once only";
}

TEST_F(ComponentTest, NeverWokenComponentGetsNoDestroy) {
    GameObject& o = GameObject::Create("O");
    o.SetActive(false);
    o.AddComponent<Recorder>();
    GameObject::Destroy(o);
    harness.Step();
    // Awake never ran, so there is nothing to undo: neither OnDisable nor OnDestroy comes.
    EXPECT_TRUE(Take().empty());
}

TEST_F(ComponentTest, DisabledComponentSkipsStartUntilEnabled) {
    GameObject& o = GameObject::Create("O");
    auto& r = o.AddComponent<Recorder>();
    r.SetEnabled(false);
    // Drops the calls made so far: the component was enabled when it was added, and disabled just
    // after.
    Take();
    harness.Step(2);
    EXPECT_TRUE(Take().empty());
    r.SetEnabled(true);
    harness.Step();
    EXPECT_EQ(Take(), (Strings{"O.OnEnable", "O.Start", "O.Update"}));
}

TEST_F(ComponentTest, UpdateFollowsHierarchyOrderAndSiblingChanges) {
    GameObject& root = GameObject::Create("Root");
    GameObject& b = GameObject::Create("B", &root);
    // Made after B although its name sorts first, which shows that siblings go by creation and not
    // by name.
    GameObject& a = GameObject::Create("A", &root);
    GameObject::Create("A1", &a).AddComponent<Recorder>();
    b.AddComponent<Recorder>();
    a.AddComponent<Recorder>();
    root.AddComponent<Recorder>();
    harness.Step();
    Take();
    harness.Step();
    // Parents come before their children, and a child's whole branch before the next sibling.
    EXPECT_EQ(Take(), (Strings{"Root.Update", "B.Update", "A.Update", "A1.Update"}));
    b.SetAsLastSibling();
    harness.Step();
    EXPECT_EQ(Take(), (Strings{"Root.Update", "A.Update", "A1.Update", "B.Update"}));
}

TEST_F(ComponentTest, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject& o = GameObject::Create("O");
    auto& r = o.AddComponent<Recorder>();
    harness.Step();
    GameObject* spawned = nullptr;
    r.onUpdate = [&](Recorder&) {
        // Spawns once; without this check each later Update would add another object.
        if (spawned == nullptr) {
            spawned = &GameObject::Create("New");
            spawned->AddComponent<Recorder>();
        }
    };
    Take();
    harness.Step();
    EXPECT_EQ(Take(), (Strings{"O.Update", "New.Awake", "New.OnEnable"}));
    harness.Step();
    // The new component's Start runs ahead of the frame's updates, even that of the older O.
    EXPECT_EQ(Take(), (Strings{"New.Start", "O.Update", "New.Update"}));
}

TEST_F(ComponentTest, DestroyFromUpdateTakesEffectAtEndOfFrame) {
    GameObject& killer = GameObject::Create("Killer");
    GameObject& victim = GameObject::Create("Victim");
    GameObject::Create("VictimChild", &victim).AddComponent<Recorder>();
    victim.AddComponent<Recorder>();
    auto& r = killer.AddComponent<Recorder>();
    harness.Step();
    engine::Weak<GameObject> weak(victim);
    r.onUpdate = [&](Recorder&) {
        // Gives null once the victim has gone, so a later Update of the killer would do nothing
        // here.
        if (GameObject* v = weak.Get()) {
            GameObject::Destroy(*v);
            GameObject::Destroy(*v); // twice is harmless
            EXPECT_NE(weak.Get(), nullptr) << "still there until the end of the frame";
        }
    };
    Take();
    harness.Step();
    // The killer ran first, yet its victims still get this frame's Update; then the parent goes
    // before the child, each with OnDisable ahead of OnDestroy.
    EXPECT_EQ(Take(),
              (Strings{"Killer.Update", "Victim.Update", "VictimChild.Update", "Victim.OnDisable",
                       "Victim.OnDestroy", "VictimChild.OnDisable", "VictimChild.OnDestroy"}));
    EXPECT_EQ(weak.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("VictimChild"), nullptr);
}

TEST_F(ComponentTest, ChangesFromAnEarlierUpdateCountForTheRestOfTheFrame) {
    // First's Update acts on Second (under Holder); Third comes after both and always updates,
    // once: the frame goes on in order from wherever the change was made.
    struct Case {
        const char* change;
        std::function<void(GameObject& holder, Recorder& second)> before; // between frames
        std::function<void(GameObject& holder, Recorder& second)> during; // in First's Update
        bool secondUpdates;
    };
    const auto none = [](GameObject&, Recorder&) {};
    const Case cases[] = {
        {"nothing", none, none, true},
        {"disabled", none, [](GameObject&, Recorder& r) { r.SetEnabled(false); }, false},
        {"destroyed", none, [](GameObject&, Recorder& r) { GameObject::Destroy(r); }, false},
        {"its parent deactivated", none, [](GameObject& h, Recorder&) { h.SetActive(false); },
         false},
        {"enabled again", [](GameObject&, Recorder& r) { r.SetEnabled(false); },
         [](GameObject&, Recorder& r) { r.SetEnabled(true); }, true},
        // Objects activated during the frame join the next one, like new objects.
        {"its parent activated", [](GameObject& h, Recorder&) { h.SetActive(false); },
         [](GameObject& h, Recorder&) { h.SetActive(true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        GameObject& root = GameObject::Create("Root");
        auto& first = GameObject::Create("First", &root).AddComponent<Recorder>();
        GameObject& holder = GameObject::Create("Holder", &root);
        auto& second = GameObject::Create("Second", &holder).AddComponent<Recorder>();
        GameObject::Create("Third", &root).AddComponent<Recorder>();
        harness.Step(2); // started, and a quiet frame
        c.before(holder, second);
        harness.Step();
        bool acted = false;
        first.onUpdate = [&](Recorder&) {
            if (!std::exchange(acted, true)) {
                c.during(holder, second);
            }
        };
        Take();
        harness.Step();
        Strings updates;
        for (const std::string& m : Take()) {
            if (m.ends_with(".Update")) {
                updates.push_back(m);
            }
        }
        EXPECT_EQ(updates, c.secondUpdates
                               ? (Strings{"First.Update", "Second.Update", "Third.Update"})
                               : (Strings{"First.Update", "Third.Update"}));
        GameObject::Destroy(root);
        harness.Step();
    }
}

TEST_F(ComponentTest, DestroyingOneComponentKeepsTheObject) {
    GameObject& o = GameObject::Create("O");
    auto& first = o.AddComponent<Recorder>();
    o.AddComponent<Recorder>();
    engine::Weak<Recorder> weak(first);
    GameObject::Destroy(first);
    harness.Step();
    EXPECT_EQ(weak.Get(), nullptr);
    // Of two components of the same type, just the one that was named goes.
    EXPECT_EQ(o.GetComponents<Recorder>().size(), 1u);
}

TEST_F(ComponentTest, WeakHandleOfReusedSlotStaysAbsent) {
    // Declared outside the block, to outlive the object it points to.
    engine::Weak<GameObject> stale;
    {
        GameObject& o = GameObject::Create("Gone");
        stale = o;
        GameObject::Destroy(o);
        harness.Step();
    }
    // New objects may take the freed slot; the generation tells them apart.
    for (int i = 0; i < 4; ++i) {
        GameObject::Create("New" + std::to_string(i));
    }
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale.Get(), nullptr);
}

TEST_F(ComponentTest, ThrowingComponentIsLoggedAndOthersGoOn) {
    struct Thrower : engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    std::vector<std::string> errors;
    auto previous = engine::Log::SetSink([&](engine::LogChannel c, std::string_view m) {
        if (c == engine::LogChannel::Error) {
            errors.emplace_back(m);
        }
    });
    engine::Log::SetEchoToStderr(false);
    // Made first, so its exception is thrown before the update of R is due.
    GameObject::Create("T").AddComponent<Thrower>();
    GameObject::Create("R").AddComponent<Recorder>();
    harness.Step();
    // Put back ahead of the assertions: ASSERT_EQ can leave the test early, and the sink refers to
    // the local `errors`.
    engine::Log::SetSink(previous);
    engine::Log::SetEchoToStderr(true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_NE(std::find(Moments().begin(), Moments().end(), "R.Update"), Moments().end());
}

} // namespace
