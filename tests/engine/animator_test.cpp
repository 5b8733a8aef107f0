/*
 * Drives an animator frame by frame through the runtime and checks which state it is in, how far
 * it has played and which events it sends. A test builds one object holding an animator and a
 * journal component; each frame advances the animator, which calls the journal, and the journal
 * notes the frame number and event name. The journal's lines, frame counter and reaction hook are
 * static and shared by all journals, so they are cleared before each test and again before each
 * case of the timing table. The rest covers cross-fades, reactivation, bad names and speeds, and
 * loading states from JSON.
 */
#include "engine/runtime.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/type_registration.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace aisle {
namespace {

// Writes "frame:event" for every animation event its object receives.
class EventJournal : public Component {
  public:
    static constexpr std::string_view kTypeName = "EventJournal";
    template <class F> static void Reflect(F&) {}
    // Static, so a test can read the lines without holding the component, and journals on several
    // objects write into one list in the order of their calls.
    static inline std::vector<std::string> lines;
    static inline int frame = 0;
    // Runs inside the animator's event delivery, after the line is recorded, which lets a test
    // change the state in the middle of a frame.
    static inline std::function<void(EventJournal&, std::string_view)> reaction;
    void OnAnimationEvent(std::string_view name) override {
        lines.push_back(std::to_string(frame) + ":" + std::string(name));
        if (reaction) reaction(*this, name);
    }
};
// The registration happens as a side effect of initializing this reference before the tests run.
// Nothing reads the name, hence the attribute.
[[maybe_unused]] const auto& kEventJournalType = RegisterType<EventJournal>();

using Lines = std::vector<std::string>;

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Get().Reset();
        Debug::ClearHistory();
        EventJournal::lines.clear();
        EventJournal::frame = 0;
        EventJournal::reaction = nullptr;
    }
    void TearDown() override {
        // The reaction may hold a pointer to the test's animator, so it is dropped before the
        // reset destroys that object.
        EventJournal::reaction = nullptr;
        Runtime::Get().Reset();
    }

    // The states are filled in after the component has been added, and no frame runs in here, so a
    // test can still set the speed before time moves. The journal sits on the same object because
    // that is where events are delivered.
    static Animator* MakeAnimator(std::vector<AnimatorState> states, std::string defaultState = "") {
        GameObject* go = Scene::Create("Cashier");
        auto* animator = go->AddComponent<Animator>();
        animator->states = std::move(states);
        animator->defaultState = std::move(defaultState);
        go->AddComponent<EventJournal>();
        return animator;
    }
    // Frames are numbered from 1, as the journal writes them.
    static void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            // Counted up before the frame runs, so events from the first frame are stamped 1 and
            // not 0.
            ++EventJournal::frame;
            Runtime::Get().Frame(dt);
        }
    }
};

// A frame covers the time after its start up to and including its end, and the first frame
// includes time 0. With frames of 0.375 s and an event at 0.125 s in a 1 s loop, the event is due
// at 0.125, 1.125 and 2.125 s, which frames 1, 3 and 6 reach. A frame longer than the loop fires
// once per pass, and an event placed past the end of a one-shot fires at the end.
TEST_F(AnimatorTest, EventsFireInTheFrameTheirTimeIsReached) {
    struct Case {
        const char* what;
        bool loop;
        float length, eventTime, speed, dt;
        int frames;
        Lines expected;
    };
    // Times are powers of two so that frame sums land exactly on event times.
    const Case cases[] = {
        {"looping, mid-state", true, 1, 0.5f, 1, 0.125f, 16, {"4:e", "12:e"}},
        {"looping, at the start and on every wrap", true, 1, 0, 1, 0.125f, 16, {"1:e", "8:e", "16:e"}},
        {"looping, a frame straddles the wrap", true, 1, 0.125f, 1, 0.375f, 6, {"1:e", "3:e", "6:e"}},
        {"looping, frames longer than the state",
         true,
         0.25f,
         0.125f,
         1,
         0.5f,
         2,
         {"1:e", "1:e", "2:e", "2:e"}},
        {"once, mid-state", false, 1, 0.5f, 1, 0.125f, 16, {"4:e"}},
        {"once, at the end", false, 1, 1, 1, 0.125f, 16, {"8:e"}},
        {"once, placed past the end", false, 1, 3, 1, 0.125f, 16, {"8:e"}},
        {"once, zero length", false, 0, 0, 1, 0.125f, 4, {"1:e"}},
        {"double speed", true, 1, 0.5f, 2, 0.125f, 8, {"2:e", "6:e"}},
        {"speed 0 freezes", true, 1, 0, 0, 0.125f, 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called by hand because gtest runs it once per test, not per case. It restarts the frame
        // count, which the expected lines depend on, and empties the journal.
        SetUp();
        Animator* a = MakeAnimator({{"Walking", c.length, c.loop, {{c.eventTime, "e"}}}});
        a->SetSpeed(c.speed);
        Frames(c.frames, c.dt);
        EXPECT_EQ(EventJournal::lines, c.expected);
    }
}

// One frame covers the whole state, so all three events are due at once. They are sorted by time,
// and the two at 0.75 s keep the order in which they were listed: Wave before Bow.
TEST_F(AnimatorTest, EventsDueTogetherFireInTimeOrder) {
    MakeAnimator({{"Greating", 1, false, {{0.75f, "Wave"}, {0.25f, "Smile"}, {0.75f, "Bow"}}}});
    Frames(1, 1.0f);
    EXPECT_EQ(EventJournal::lines, (Lines{"1:Smile", "1:Wave", "1:Bow"}));
}

TEST_F(AnimatorTest, EventsReachOnlyTheirOwnObject) {
    Animator* a = MakeAnimator({{"Action", 1, false, {{0.5f, "Grab"}}}});
    GameObject* child = Scene::Create("Child", &a->transform());
    // The child has a journal of its own writing to the same static list, so an event passed down
    // the hierarchy would appear as a second line.
    child->AddComponent<EventJournal>();
    Frames(1, 1.0f);
    EXPECT_EQ(EventJournal::lines, Lines{"1:Grab"});
}

TEST_F(AnimatorTest, ACallbackThatEntersAnotherStateStopsTheOldStatesEvents) {
    Animator* a =
        MakeAnimator({{"Action", 1, false, {{0.25f, "Done"}, {0.5f, "Late"}}}, {"Hand", 1, true, {}}});
    EventJournal::reaction = [a](EventJournal&, std::string_view name) {
        // The state changes while the 1 s frame is still delivering events. Late was due at 0.5 s
        // in that same frame, so the animator has to notice the change and drop what remains of
        // the old state.
        if (name == "Done") a->CrossFade("Hand", 0.1f);
    };
    Frames(1, 1.0f);
    EXPECT_EQ(EventJournal::lines, Lines{"1:Done"});
    EXPECT_TRUE(a->IsInState("Hand"));
}

TEST_F(AnimatorTest, UnknownStateLogsOnceAndChangesNothing) {
    Animator* a = MakeAnimator({{"Idle", 1, true, {}}, {"Siting", 2, true, {}}}, "Idle");
    a->Play("Siting");
    Frames(2, 0.25f);
    a->Play("Sitting");
    a->CrossFade("Slap", 0.2f);
    EXPECT_TRUE(a->IsInState("Siting"));
    // Two frames of 0.25 s are 0.5 s, a quarter of the 2 s state. A failed request that restarted
    // the state would show 0 here, and one that began a fade would lower the weight below.
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);
    EXPECT_EQ(a->crossFadeWeight(), 1.0f);
    EXPECT_EQ(Debug::History(), (Lines{"Animator on Cashier has no state 'Sitting'",
                                       "Animator on Cashier has no state 'Slap'"}));
}

TEST_F(AnimatorTest, CrossFadeSwitchesAtOnceAndBlendsOverItsSeconds) {
    Animator* a = MakeAnimator({{"Idle", 1, true, {}}, {"Walking", 0.5f, true, {}}}, "Idle");
    Frames(2, 0.25f);
    a->CrossFade("Walking", 0.5f);
    // The target becomes the current state immediately, at weight 0, while the old one moves to
    // the previous slot and keeps its time. It plays on during the fade: from 0.5 to 0.75 after
    // another 0.25 s.
    EXPECT_EQ(a->currentStateName(), "Walking");
    EXPECT_EQ(a->crossFadeWeight(), 0.0f);
    EXPECT_EQ(a->previousStateName(), "Idle");
    EXPECT_FLOAT_EQ(a->previousNormalizedTime(), 0.5f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(a->crossFadeWeight(), 0.5f);
    EXPECT_FLOAT_EQ(a->previousNormalizedTime(), 0.75f);
    Frames(1, 0.25f);
    EXPECT_EQ(a->crossFadeWeight(), 1.0f);
    // Once the weight reaches 1 the previous state is released, so its name turns empty.
    EXPECT_EQ(a->previousStateName(), "");
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1.0f); // 0.5 s into a looping state of 0.5 s
    // Fading follows the playback speed, like the state's own time.
    a->CrossFade("Idle", 0.5f);
    a->SetSpeed(0.5f);
    // Two frames of 0.25 s at half speed are 0.25 s of playback, half of the 0.5 s fade.
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(a->crossFadeWeight(), 0.5f);
}

TEST_F(AnimatorTest, TimeHoldsAtTheEndOrCountsOnThroughLoops) {
    Animator* a = MakeAnimator({{"Opening", 1, false, {}}, {"Walking", 1, true, {}}});
    EXPECT_EQ(a->currentStateName(), "Opening"); // the first state when no default is named
    Frames(6, 0.25f);
    // Six frames are 1.5 s, but a state that does not loop stops at 1. A looping one is not folded
    // back: nine frames give 2.25, two full passes and a quarter of the third.
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1.0f);
    a->Play("Walking");
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.0f);
    Frames(9, 0.25f);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 2.25f);
}

TEST_F(AnimatorTest, ReactivationReturnsToTheDefaultState) {
    Animator* a = MakeAnimator({{"Show", 1, false, {{0, "Shown"}}}, {"Hide", 1, false, {}}}, "Show");
    Frames(1, 0.25f);
    a->Play("Hide");
    a->gameObject().SetActive(false);
    // Waking again restarts the default state from time 0, so its event at 0 fires a second time,
    // in frame 2.
    a->gameObject().SetActive(true);
    EXPECT_TRUE(a->IsInState("Show"));
    Frames(1, 0.25f);
    EXPECT_EQ(EventJournal::lines, (Lines{"1:Shown", "2:Shown"}));
}

TEST_F(AnimatorTest, BadDefaultStateAndSpeedAreLogged) {
    Animator* a = MakeAnimator({{"Idle", 1, true, {}}}, "Iddle");
    // Two frames run, yet the history below holds one line for the default state: the failed
    // lookup is not retried and logged each frame.
    Frames(2, 0.25f);
    EXPECT_EQ(a->currentStateName(), "");
    a->SetSpeed(-1.0f);
    // A negative speed is replaced by 0, which freezes playback, and the earlier speed is not
    // kept.
    EXPECT_EQ(a->speed, 0.0f);
    EXPECT_EQ(Debug::History(), (Lines{"Animator on Cashier has no state 'Iddle'",
                                       "Animator on Cashier cannot play at speed -1"}));
}

TEST_F(AnimatorTest, StatesReadFromSceneData) {
    Animator* a = MakeAnimator({});
    LoadContext ctx;
    // Reads through the registered field table, the route that scene data takes. The second state
    // leaves out its loop flag, which must load without a complaint.
    a->type().fields.ReadAll(a->type().self(a), Json::parse(R"({"defaultState": "Idle", "speed": 0.5,
        "states": [{"name": "Idle", "length": 2, "loop": true},
                   {"name": "Slap", "length": 0.5, "events": [{"time": 0.25, "name": "Hit"}]}]})"),
                             ctx);
    EXPECT_TRUE(Debug::History().empty());
    ASSERT_EQ(a->states.size(), 2u);
    EXPECT_TRUE(a->HasState("Slap"));
    EXPECT_FALSE(a->HasState("Greating"));
    EXPECT_EQ(a->states[1].events[0].name, "Hit");
    // No frame has run since the fields were read, so the default state must be resolved when it
    // is asked for, not just when time advances.
    EXPECT_TRUE(a->IsInState("Idle"));
    EXPECT_EQ(a->speed, 0.5f);
}

} // namespace
} // namespace aisle
