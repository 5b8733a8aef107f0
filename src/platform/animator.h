#pragma once
// Animation controllers: named states played on a clock, with cross-fades,
// playback speed and animation events.
//
// The animator keeps the time of its current state; the renderer poses the
// model from it. Time advances on every rendered frame by Time::deltaTime()
// times `speed`. An event fires (OnAnimationEvent on the components of the
// same object) in the frame in which the state's time reaches its time: once
// per loop for a looping state, once in all for one that is not; events due
// in the same frame fire in time order. A state that
// does not loop holds at its end. A speed of 0 (or below) freezes time, fades
// and events.
//
// Until the first Play or CrossFade the animator is in `defaultState` (the
// first state when that is empty), from its start; it goes back there each
// time its object is deactivated and activated again.
#include "platform/component.h"
#include "platform/reflect.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

struct AnimationEvent {
    float time = 0.0f; // seconds into the state, held within 0..length
    std::string name;
    template <class F> static void Reflect(F& f) {
        f.data("time", &AnimationEvent::time).data("name", &AnimationEvent::name);
    }
};

struct AnimatorState {
    std::string name;
    float length = 1.0f; // seconds; a length of 0 or less ends at once
    bool loop = false;
    std::vector<AnimationEvent> events;
    template <class F> static void Reflect(F& f) {
        f.data("name", &AnimatorState::name)
            .data("length", &AnimatorState::length)
            .data("loop", &AnimatorState::loop)
            .data("events", &AnimatorState::events);
    }
};

class Animator : public Component {
  public:
    static constexpr std::string_view kTypeName = "Animator";
    template <class F> static void Reflect(F& f) {
        f.data("states", &Animator::states)
            .data("defaultState", &Animator::defaultState)
            .data("speed", &Animator::speed)
            .state("state", &Animator::stateName_)
            .state("stateTime", &Animator::time_);
    }

    std::vector<AnimatorState> states;
    std::string defaultState;
    float speed = 1.0f;

    // Enter a state from its start. An unknown name logs a warning naming the
    // object and the state, and changes nothing.
    void Play(std::string_view name);
    // Enter a state from its start at once, fading the pose over from the
    // state it leaves across `seconds` of animation time.
    void CrossFade(std::string_view name, float seconds);
    // Negative speeds are logged and stored as 0.
    void SetSpeed(float value);

    bool HasState(std::string_view name) const;
    bool IsInState(std::string_view name) const;
    // "" when the animator has no state to be in.
    const std::string& currentStateName() const;
    // Progress through the current state: 0 at its start, 1 at its end; a
    // looping state counts on past 1 (2.25 is a quarter into its third loop).
    float normalizedTime() const;

    // For the renderer: the weight of the current state's pose, rising from 0
    // to 1 over a cross-fade (1 when no fade runs), against the state faded from.
    float crossFadeWeight() const;
    const std::string& previousStateName() const; // "" when no fade runs
    float previousNormalizedTime() const;

    void Update() override;
    void OnDisable() override;

  private:
    static constexpr int kNone = -1;

    int FindState(std::string_view name) const;
    const AnimatorState* StateAt(int index) const;
    int CurrentIndex() const; // the default state until one was entered
    void EnsureEntered();
    void Enter(int index, float fadeSeconds);
    void Advance(double dt);
    // Sends, in time order, the events of the current state whose moments lie
    // in (from, to], or [from, to] on the state's first advance; false when a
    // callback entered another state or switched the animator off.
    bool FireEvents(double from, double to, bool fromInclusive);
    void WarnUnknown(std::string_view name) const;

    bool entered_ = false;
    int current_ = kNone;
    std::string stateName_;
    double time_ = 0.0;     // seconds in the current state, not wrapped at loops
    bool finished_ = false; // a state that does not loop reached its end
    bool fresh_ = false;    // entered and not yet advanced
    int previous_ = kNone;
    double previousTime_ = 0.0;
    float fadeSeconds_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    uint32_t entries_ = 0; // grows with every state entry, so a callback's Play is noticed
    std::string firing_;   // the event being sent, copied so callbacks may edit `states`
};

} // namespace aisle
