/*
 * Drives the runtime by hand, one Frame call at a time, and checks callback order, fixed steps,
 * deferred destruction, references, cloning, transforms and scene loading. Two small components
 * serve as subjects, one writing its callbacks into a static journal and one overriding nothing.
 * The runtime, the scene and that journal are shared by the tests, so the fixture resets them
 * before each one.
 */
#include "engine/runtime.h"
#include "platform/event.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/type_registration.h"
#include "support/temp_folder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

namespace aisle {
namespace {

// Records its lifecycle into a shared journal.
class Probe : public Component {
  public:
    static constexpr std::string_view kTypeName = "Probe";
    template <class F> static void Reflect(F& f) {
        f.data("speed", &Probe::speed)
            .data("target", &Probe::target)
            .data("other", &Probe::other)
            .state("steps", &Probe::steps);
    }
    // Static, so probes on different objects write into one sequence. It outlives a runtime reset
    // and has to be cleared by SetUp.
    static inline std::vector<std::string> journal;
    float speed = 1.5f;
    Ref<GameObject> target;
    Ref<Probe> other;
    int steps = 0;
    void Awake() override { journal.push_back(gameObject().name + ".Awake"); }
    void OnEnable() override { journal.push_back(gameObject().name + ".OnEnable"); }
    void Start() override { journal.push_back(gameObject().name + ".Start"); }
    // Counted rather than journalled; Update appends the count, so A.Update@1 means one fixed step
    // had run by then.
    void FixedUpdate() override { ++steps; }
    void Update() override { journal.push_back(gameObject().name + ".Update@" + std::to_string(steps)); }
    void OnDisable() override { journal.push_back(gameObject().name + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(gameObject().name + ".OnDestroy"); }
};
[[maybe_unused]] const auto& kProbeType = RegisterType<Probe>();

class Idle : public Component {
  public:
    static constexpr std::string_view kTypeName = "Idle";
    template <class F> static void Reflect(F&) {}
};
[[maybe_unused]] const auto& kIdleType = RegisterType<Idle>();

class RuntimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Get().Reset();
        Probe::journal.clear();
    }
    void TearDown() override { Runtime::Get().Reset(); }
};

TEST_F(RuntimeTest, CallbackFlagsFollowOverrides) {
    // Probe overrides both callbacks and must carry both bits; the mask ignores whatever other
    // bits it has. Idle overrides nothing, so its whole value must be 0.
    EXPECT_EQ(TypeOf<Probe>().callbacks & (kCallsUpdate | kCallsFixedUpdate),
              kCallsUpdate | kCallsFixedUpdate);
    EXPECT_EQ(TypeOf<Idle>().callbacks, 0u);
}

TEST_F(RuntimeTest, LifecycleOrderAndFixedStepsBeforeFrame) {
    GameObject* go = Scene::Create("A");
    go->AddComponent<Probe>();
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first one.
    EXPECT_EQ(Probe::journal, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    Runtime::Get().Frame(0.02f);
    // Start runs before the first fixed step, and the frame's step runs before its Update.
    EXPECT_EQ(Probe::journal, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update@1"}));
}

TEST_F(RuntimeTest, FixedStepCatchUpIsBounded) {
    auto* p = Scene::Create("A")->AddComponent<Probe>();
    Runtime::Get().Frame(1.0f); // a one-second stall
    // The count stops at the limit, and the short frame after it adds at most one step: time
    // beyond the limit is dropped, not paid back later.
    EXPECT_EQ(p->steps, Runtime::kMaxFixedStepsPerFrame);
    Runtime::Get().Frame(1.0f / 60.0f);
    EXPECT_LE(p->steps, Runtime::kMaxFixedStepsPerFrame + 1);
}

TEST_F(RuntimeTest, FramesOfOneFixedStepEachNeverLoseAStep) {
    auto* p = Scene::Create("A")->AddComponent<Probe>();
    for (int i = 0; i < 1000; ++i)
        Runtime::Get().Frame(Time::fixedDeltaTime);
    // Adding the same float a thousand times can gather rounding error, enough to miss a step by a
    // hair. The exact count rules that out.
    EXPECT_EQ(p->steps, 1000);
}

TEST_F(RuntimeTest, RefsReadAbsentAfterDestroyAtEndOfFrame) {
    GameObject* go = Scene::Create("Doomed");
    auto* p = go->AddComponent<Probe>();
    Ref<GameObject> ref(go);
    Ref<Probe> cref(p);
    Ref<Transform> tref(&go->transform());
    Scene::Destroy(go);
    EXPECT_TRUE(ref); // still there until the frame ends
    // A zero-length frame is enough to carry out the pending destruction. The component and the
    // transform go with their object, so all three references turn false together.
    Runtime::Get().Frame(0.0f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    EXPECT_FALSE(tref);
    EXPECT_EQ(Probe::journal.back(), "Doomed.OnDestroy");
}

TEST_F(RuntimeTest, DeactivatingParentDisablesChildrenAndReactivationDoesNotReawake) {
    GameObject* parent = Scene::Create("P");
    GameObject* child = Scene::Create("C", &parent->transform());
    child->AddComponent<Probe>();
    // The child keeps its own flag but is no longer active in the hierarchy, and its component
    // hears of it through OnDisable. Reactivation brings OnEnable alone, and Start is absent from
    // the journal because no frame runs.
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(Probe::journal,
              (std::vector<std::string>{"C.Awake", "C.OnEnable", "C.OnDisable", "C.OnEnable"}));
}

TEST_F(RuntimeTest, EventSkipsListenersWhoseObjectIsGone) {
    Event<bool> ev;
    GameObject* a = Scene::Create("A");
    auto* listener = a->AddComponent<Idle>();
    int calls = 0;
    // The listener component ties the callback to an object's life. Once that object is destroyed,
    // the second Invoke does not call it and the entry is gone, so calls stays at 1.
    ev.AddListener(listener, [&](bool) { ++calls; });
    ev.Invoke(true);
    Scene::Destroy(a);
    Runtime::Get().Frame(0.0f);
    ev.Invoke(true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ev.ListenerCount(), 0u);
}

TEST_F(RuntimeTest, CloneRemapsReferencesInsideTheCopy) {
    GameObject* root = Scene::Create("Root");
    GameObject* inner = Scene::Create("Inner", &root->transform());
    GameObject* outside = Scene::Create("Outside");
    auto* p = root->AddComponent<Probe>();
    auto* q = inner->AddComponent<Probe>();
    // These references point to an object inside the copied tree, a component inside it and an
    // object outside it. The first two must lead to the copy's own child, the last still to the
    // original Outside.
    p->target = inner;
    p->other = q;
    q->target = outside;
    p->speed = 7.0f;
    GameObject* copy = Scene::Instantiate(*root);
    auto* cp = copy->GetComponent<Probe>();
    ASSERT_NE(cp, p);
    EXPECT_EQ(cp->speed, 7.0f);
    EXPECT_EQ(cp->target.get(), &copy->transform().GetChild(0)->gameObject());
    EXPECT_EQ(cp->other.get(), copy->transform().GetChild(0)->gameObject().GetComponent<Probe>());
    EXPECT_EQ(cp->other->target.get(), outside);
}

TEST_F(RuntimeTest, EulerAnglesReadBackIn0To360) {
    struct Case {
        glm::vec3 in, out;
    };
    const Case cases[] = {{{0, -90, 0}, {0, 270, 0}},
                          {{30, 45, 10}, {30, 45, 10}},
                          {{0, 0, -1}, {0, 0, 359}},
                          {{0, 360, 0}, {0, 0, 0}}};
    for (const Case& c : cases) {
        glm::vec3 e = Transform::QuatToEuler(Transform::EulerToQuat(c.in));
        for (int i = 0; i < 3; ++i) {
            // Angles are compared round the circle, so 359.9999 against an expected 0 counts as
            // 0.0001 apart, not almost a full turn. The range checks below still forbid a result
            // of exactly 360.
            float d = std::fmod(std::abs(e[i] - c.out[i]), 360.0f);
            EXPECT_LT(std::min(d, 360.0f - d), 1e-3f) << i;
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
    }
}

// What the scene's structure version must follow: every change to which
// objects exist, what they carry and where they stand among their siblings,
// and nothing else (a move, a switch on or off).
TEST_F(RuntimeTest, TheStructureVersionFollowsWhatExistsAndWhereItStands) {
    GameObject* a = Scene::Create("A");
    GameObject* b = Scene::Create("B");
    Probe* probe = a->AddComponent<Probe>();
    // The steps build on each other, so their order matters: b gets its parent before it is moved
    // among children, and by the fourth step the roots are A and C, so C is the one put first.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"an object made", [] { Scene::Create("C"); }},
        {"a component added", [&] { b->AddComponent<Idle>(); }},
        {"a parent set", [&] { b->transform().SetParent(&a->transform()); }},
        {"a root put first", [&] { Scene::Roots().back()->transform().SetAsFirstSibling(); }},
        {"a child put first", [&] { b->transform().SetAsFirstSibling(); }},
        {"a component destroyed",
         [&] {
             // The frame belongs to this change, as it carries out the removal. For an object the
             // next two entries check marking and removal apart, and the version must move at
             // both.
             Scene::Destroy(probe);
             Runtime::Get().Frame(Time::fixedDeltaTime);
         }},
        {"an object marked for destruction", [&] { Scene::Destroy(b); }},
        {"the marked object gone", [] { Runtime::Get().Frame(Time::fixedDeltaTime); }},
    };
    for (const auto& [what, change] : changes) {
        const uint64_t before = Scene::StructureVersion();
        change();
        EXPECT_NE(Scene::StructureVersion(), before) << what;
    }
    const uint64_t before = Scene::StructureVersion();
    a->transform().SetLocalPosition({1, 2, 3});
    a->SetActive(false);
    a->SetActive(true);
    Runtime::Get().Frame(Time::fixedDeltaTime);
    EXPECT_EQ(Scene::StructureVersion(), before);
}

// The world pose is kept between asks; after every kind of change it must
// still be, to the bit, what the chain of local poses gives.
TEST_F(RuntimeTest, AKeptWorldPoseFollowsEveryChangeUpTheChain) {
    GameObject* store = Scene::Create("Store");
    GameObject* shelf = Scene::Create("Shelf", &store->transform());
    GameObject* item = Scene::Create("Item", &shelf->transform());
    GameObject* other = Scene::Create("Other");
    other->transform().SetLocalPosition({0, 3, 0});
    item->transform().SetLocalPosition({0.5f, 1, 0});
    // Works out the pose from scratch, root first. Floating-point products depend on grouping, so
    // regrouping the factors could change the last bits and fail the exact comparisons below.
    // Scale is the component-wise product of the local scales, with rotation left out.
    const auto fresh = [](const Transform& t) {
        glm::mat4 m{1.0f};
        glm::quat r{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 s{1.0f};
        std::vector<const Transform*> chain;
        for (const Transform* at = &t; at; at = at->parent())
            chain.insert(chain.begin(), at);
        for (const Transform* at : chain) {
            m = m * (glm::translate(glm::mat4(1.0f), at->localPosition()) *
                     glm::mat4_cast(at->localRotation()) * glm::scale(glm::mat4(1.0f), at->localScale()));
            r = r * at->localRotation();
            s = s * at->localScale();
        }
        return std::tuple{m, r, s};
    };
    // Each change is applied on top of the last, so the item ends up under a rotated shelf and an
    // unevenly scaled store. Entries that touch only an ancestor leave the item's local values
    // alone, yet its world pose must follow.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"its own position",
         [&] {
             glm::vec3 at = item->transform().localPosition();
             at.x = 2.0f;
             item->transform().SetLocalPosition(at);
         }},
        {"its own world position",
         [&] {
             item->transform().SetPosition({1, 2, 3});
         }},
        {"its own world rotation",
         [&] {
             item->transform().SetRotation(Transform::EulerToQuat({0, 0, 40}));
         }},
        {"its own rotation as a quaternion",
         [&] {
             item->transform().SetLocalRotation(Transform::EulerToQuat({15, 0, 0}));
         }},
        {"its own world angles",
         [&] {
             item->transform().SetEulerAngles({0, 70, 10});
         }},
        {"its own rotation",
         [&] {
             item->transform().SetLocalEulerAngles({0, 30, 0});
         }},
        {"its own scale",
         [&] {
             item->transform().SetLocalScale({2, 1, 1});
         }},
        {"the shelf's rotation",
         [&] {
             shelf->transform().SetLocalEulerAngles({10, 20, 0});
         }},
        {"the store's position",
         [&] {
             store->transform().SetLocalPosition({-4, 0, 1});
         }},
        {"the store's scale",
         [&] {
             store->transform().SetLocalScale({1, 3, 1});
         }},
        {"a new parent", [&] { item->transform().SetParent(&other->transform(), false); }},
        {"the old chain moves",
         [&] {
             // The item no longer hangs under the store, so this move must not reach it; the next
             // entry checks that the new parent's does.
             store->transform().SetLocalPosition({9, 9, 9});
         }},
        {"the new parent moves",
         [&] {
             other->transform().SetLocalPosition({1, 2, 3});
         }},
        {"a root again", [&] { item->transform().SetParent(nullptr, false); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        const Transform& t = item->transform();
        const auto [matrix, rotation, scale] = fresh(t);
        // Asked twice: the second answer comes from what was kept.
        for (int ask = 0; ask < 2; ++ask) {
            EXPECT_EQ(t.localToWorld(), matrix) << what;
            EXPECT_EQ(t.worldToLocal(), glm::inverse(matrix)) << what;
            EXPECT_EQ(t.rotation(), rotation) << what;
            EXPECT_EQ(t.lossyScale(), scale) << what;
            // A root's world position is its local one. Otherwise the point goes through the
            // parent's matrix with w = 1, which lets the translation apply.
            const glm::mat4 parent = t.parent() ? t.parent()->localToWorld() : glm::mat4(1.0f);
            EXPECT_EQ(t.position(),
                      t.parent() ? glm::vec3(parent * glm::vec4(t.localPosition(), 1.0f)) : t.localPosition())
                << what;
        }
    }
}

TEST_F(RuntimeTest, WorldPoseFollowsParents) {
    GameObject* parent = Scene::Create("P");
    parent->transform().SetLocalPosition({1, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    GameObject* child = Scene::Create("C", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 1});
    // A quarter turn about Y takes +Z to +X, so (0, 0, 1) becomes (1, 0, 0) and the parent's
    // offset makes it (2, 0, 0).
    glm::vec3 w = child->transform().position();
    EXPECT_NEAR(w.x, 2.0f, 1e-5f);
    EXPECT_NEAR(w.z, 0.0f, 1e-5f);
    // Without the second argument, detaching keeps the world position and rewrites the local one,
    // so local x becomes 2.
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().localPosition().x, 2.0f, 1e-5f);
}

} // namespace
} // namespace aisle

namespace aisle {
namespace {

TEST_F(RuntimeTest, ASceneFileIsReadAgainOnlyWhenItChanged) {
    const TempFolder folder("aisle_scene_cache_");
    const std::filesystem::path& root = folder.path();
    std::filesystem::create_directories(root / "scenes");
    const auto write = [&](const std::string& name) {
        // The stream is a temporary, closed at the end of this statement, so the text is written
        // out before the load that follows. The name Shelf gives { "objects": [ { "name": "Shelf"
        // } ] }.
        std::ofstream(root / "scenes" / "Store.json")
            << R"({ "objects": [ { "name": ")" << name << R"(" } ] })";
    };
    Runtime::Get().SetAssetRoots({root});
    write("Shelf");
    ASSERT_TRUE(Runtime::Get().LoadNow("Store"));
    ASSERT_TRUE(Runtime::Get().LoadNow("Store")); // the second load builds from the kept file
    EXPECT_NE(Scene::Find("Shelf"), nullptr);

    write("Counter");
    // A load replaces the scene before it, so finding Counter but not Shelf shows that the file
    // was read again rather than taken from the kept copy.
    ASSERT_TRUE(Runtime::Get().LoadNow("Store"));
    EXPECT_EQ(Scene::Find("Shelf"), nullptr);
    EXPECT_NE(Scene::Find("Counter"), nullptr);
}

} // namespace
} // namespace aisle
