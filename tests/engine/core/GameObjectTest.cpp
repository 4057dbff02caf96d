/*
 * Checks how game objects behave as a tree: transforms that combine down the parent chain,
 * re-parenting, sibling order, path lookup, and searches by name, tag and component type. The
 * fixture builds a harness before each test body, and the objects are then created through static
 * calls on the engine's shared state. Two tests deactivate a parent to show which lookups skip its
 * branch and which still reach into it.
 */
#include "core/TestComponents.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::GameObject;
using engine::Vector2;

namespace {

class GameObjectTest : public ::testing::Test {
protected:
    GameObjectTest() : harness(DOORSWORTH_TEST_DATA_DIR "/core") {}
    engine::Harness harness;
};

// The tolerance absorbs float rounding from rotation and scaling. EXPECT rather than ASSERT lets
// one failure show both coordinates.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(GameObjectTest, WorldTransformFollowsTheParentChain) {
    GameObject& parent = GameObject::Create("P");
    parent.GetTransform().SetLocalPosition({10, 0});
    parent.GetTransform().SetLocalRotation(90);
    parent.GetTransform().SetLocalScale({2, 2});
    GameObject& child = GameObject::Create("C", &parent);
    child.GetTransform().SetLocalPosition({1, 0});
    // Local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2), then moved by (10, 0).
    ExpectNear(child.GetTransform().Position(), {10, 2});
    EXPECT_FLOAT_EQ(child.GetTransform().Rotation(), 90);
    ExpectNear(child.GetTransform().LossyScale(), {2, 2});

    child.GetTransform().SetPosition({10, 4});
    // The inverse goes backwards: (10, 4) less (10, 0) is (0, 4), turned back it is (4, 0), halved
    // it is (2, 0).
    ExpectNear(child.GetTransform().LocalPosition(), {2, 0});
    ExpectNear(
        child.GetTransform().InverseTransformPoint(child.GetTransform().TransformPoint({3, -1})),
        {3, -1});
}

TEST_F(GameObjectTest, SetParentKeepsWorldOrLocalValues) {
    GameObject& parent = GameObject::Create("P");
    parent.GetTransform().SetLocalPosition({5, 5});
    parent.GetTransform().SetLocalScale({2, 1});
    GameObject& a = GameObject::Create("A");
    a.GetTransform().SetLocalPosition({7, 5});
    a.SetParent(&parent);
    // By default the world values stay and the local ones are recomputed: x becomes (7 - 5) / 2 =
    // 1, and the local scale has to cancel the parent's (2, 1).
    ExpectNear(a.GetTransform().Position(), {7, 5});
    ExpectNear(a.GetTransform().LocalPosition(), {1, 0});
    ExpectNear(a.GetTransform().LossyScale(), {1, 1});

    GameObject& b = GameObject::Create("B");
    b.GetTransform().SetLocalPosition({1, 1});
    b.SetParent(&parent, false);
    ExpectNear(b.GetTransform().LocalPosition(), {1, 1});
    // With false the local values stay and the object moves in the world: 5 + 2 * 1 = 7 and 5 + 1
    // = 6.
    ExpectNear(b.GetTransform().Position(), {7, 6});
}

TEST_F(GameObjectTest, RefusesToBecomeItsOwnAncestor) {
    engine::Log::SetEchoToStderr(false);
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B", &a);
    // b already hangs below a, so accepting this would close a loop that no walk up the parents
    // could leave. Both calls must change nothing.
    a.SetParent(&b);
    a.SetParent(&a);
    engine::Log::SetEchoToStderr(true);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
}

TEST_F(GameObjectTest, SiblingOrderAndChildPaths) {
    GameObject& root = GameObject::Create("Scene");
    GameObject& rooms = GameObject::Create("Rooms", &root);
    GameObject& manor = GameObject::Create("ManorRoom", &rooms);
    GameObject& other = GameObject::Create("Other", &root);
    EXPECT_EQ(root.FindChild("Rooms/ManorRoom"), &manor);
    // Each ".." climbs one level: to Rooms, to Scene, then down into Other.
    EXPECT_EQ(manor.FindChild("../../Other"), &other);
    EXPECT_EQ(root.FindChild("Rooms/Nope"), nullptr);
    EXPECT_EQ(root.FindChild("Rooms/ManorRoom/Deeper"), nullptr);

    EXPECT_EQ(rooms.SiblingIndex(), 0u);
    rooms.SetAsLastSibling();
    EXPECT_EQ(root.Children(), (std::vector<GameObject*>{&other, &rooms}));
    rooms.SetSiblingIndex(0);
    EXPECT_EQ(root.Children(), (std::vector<GameObject*>{&rooms, &other}));
    rooms.SetSiblingIndex(99); // clamped
    EXPECT_EQ(root.Children(), (std::vector<GameObject*>{&other, &rooms}));
}

TEST_F(GameObjectTest, FindsByNameAndTagAmongActiveObjects) {
    GameObject& a = GameObject::Create("Hidden");
    GameObject& child = GameObject::Create("Deep", &a);
    child.SetTag("Door");
    GameObject& b = GameObject::Create("Visible");
    b.SetTag("Door");
    EXPECT_EQ(GameObject::Find("Deep"), &child);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Door"), (std::vector<GameObject*>{&child, &b}));
    a.SetActive(false);
    // Deep itself was not switched off; its inactive parent is enough to hide it, so the tag
    // search moves on to b.
    EXPECT_EQ(GameObject::Find("Deep"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Door"), &b);
    EXPECT_EQ(a.FindChild("Deep"), &child) << "paths reach inactive children";
}

TEST_F(GameObjectTest, ComponentsInChildrenSkipInactiveBranches) {
    using enginetest::Probe;
    GameObject& root = GameObject::Create("Root");
    GameObject& a = GameObject::Create("A", &root);
    GameObject& a1 = GameObject::Create("A1", &a);
    GameObject& b = GameObject::Create("B", &root);
    auto& pr = root.AddComponent<Probe>();
    auto& pa1 = a1.AddComponent<Probe>();
    auto& pa = a.AddComponent<Probe>();
    auto& pa2 = a.AddComponent<Probe>(); // several of one type on one object
    auto& pb = b.AddComponent<Probe>();
    // Depth first, parents before children, and in order of adding within one object. pa1 was
    // added before pa but comes after pa2, because A1 lies below A.
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(),
              (std::vector<Probe*>{&pr, &pa, &pa2, &pa1, &pb}));
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(), (std::vector<Probe*>{&pr, &pb}));
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(true).size(), 5u);
    // The object the search starts from counts too: a is inactive, so even its own two probes are
    // left out.
    EXPECT_EQ(a.GetComponentsInChildren<Probe>().size(), 0u);
    GameObject& leaf = GameObject::Create("Leaf", &a1);
    // The upward search finds the nearest holder, a1, although the branch is inactive.
    EXPECT_EQ(leaf.GetComponentInParent<Probe>(), &pa1);
    EXPECT_EQ(b.GetComponent<enginetest::Recorder>(), nullptr);
}

} // namespace
