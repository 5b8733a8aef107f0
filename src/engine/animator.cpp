/*
 * Plays an object's states on a clock: Update moves the current state's time on and sends the
 * events it passed. Play and CrossFade both end in Enter, which resets the clock and counts the
 * entry; FireEvents compares that count after each callback to notice a change of state. The
 * default state is entered late, by the first Update or CrossFade, and until a state is entered
 * the queries answer as if the default stood at time 0. Disabling forgets the state.
 */
#include "platform/animator.h"

#include "engine/runtime.h"
#include "platform/log.h"
#include "platform/time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace aisle {

namespace {
// Returned by reference when there is no name to give, so it must outlive the call.
const std::string kNoName;

// A frame long enough to run a short loop many times over fires the events of
// its last few loops only, so a stall cannot flood the game with callbacks.
constexpr double kMaxLapsPerFrame = 8.0;

// A looping state without a length counts as one that ends, which keeps its time from being
// divided by zero.
bool Loops(const AnimatorState& s) {
    return s.loop && s.length > 0.0f;
}

// Three seconds into a 2 second state give 1.5 when it loops and 1.0 when it ends.
double Normalized(const AnimatorState* s, double time) {
    if (!s) return 0.0;
    if (s->length <= 0.0f) return 1.0;
    const double t = time / s->length;
    return Loops(*s) ? t : std::min(t, 1.0);
}
} // namespace

// ---- queries ----

int Animator::FindState(std::string_view name) const {
    // Of states sharing a name, the first wins.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return kNone;
}

const AnimatorState* Animator::StateAt(int index) const {
    return index >= 0 && index < static_cast<int>(states.size()) ? &states[static_cast<size_t>(index)]
                                                                 : nullptr;
}

// Before entry this foretells what EnsureEntered will enter. An unknown default gives kNone, not
// the first state.
int Animator::CurrentIndex() const {
    if (entered_) return current_;
    if (defaultState.empty()) return states.empty() ? kNone : 0;
    return FindState(defaultState);
}

bool Animator::HasState(std::string_view name) const {
    return FindState(name) != kNone;
}

bool Animator::IsInState(std::string_view name) const {
    const AnimatorState* s = StateAt(CurrentIndex());
    return s && s->name == name;
}

const std::string& Animator::currentStateName() const {
    // The name stored by Enter, which later edits to the states do not change.
    if (entered_) return stateName_;
    const AnimatorState* s = StateAt(CurrentIndex());
    return s ? s->name : kNoName;
}

float Animator::normalizedTime() const {
    return static_cast<float>(Normalized(StateAt(CurrentIndex()), entered_ ? time_ : 0.0));
}

// The current state's share of the mix: 0.1 seconds into a 0.4 second fade gives 0.25.
float Animator::crossFadeWeight() const {
    if (!entered_ || fadeSeconds_ <= 0.0f) return 1.0f;
    return std::min(fadeElapsed_ / fadeSeconds_, 1.0f);
}

const std::string& Animator::previousStateName() const {
    const AnimatorState* s = crossFadeWeight() < 1.0f ? StateAt(previous_) : nullptr;
    return s ? s->name : kNoName;
}

float Animator::previousNormalizedTime() const {
    return crossFadeWeight() < 1.0f ? static_cast<float>(Normalized(StateAt(previous_), previousTime_))
                                    : 0.0f;
}

// ---- control ----

void Animator::WarnUnknown(std::string_view name) const {
    Debug::LogWarning("Animator on " + gameObject().Path() + " has no state '" + std::string(name) + "'");
}

void Animator::Play(std::string_view name) {
    const int index = FindState(name);
    if (index == kNone) return WarnUnknown(name);
    // Marked as entered without EnsureEntered, so the default state is skipped and its events do
    // not fire.
    entered_ = true;
    Enter(index, 0.0f);
}

void Animator::CrossFade(std::string_view name, float seconds) {
    const int index = FindState(name);
    if (index == kNone) return WarnUnknown(name);
    EnsureEntered(); // the default state is what the fade leaves
    Enter(index, seconds > 0.0f ? seconds : 0.0f);
}

void Animator::SetSpeed(float value) {
    // Written as a negation so that NaN is refused along with negative speeds.
    if (!(value >= 0.0f)) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", value);
        Debug::LogWarning("Animator on " + gameObject().Path() + " cannot play at speed " + text);
        value = 0.0f;
    }
    speed = value;
}

void Animator::EnsureEntered() {
    if (entered_) return;
    // Asked before entered_ is set, because afterwards CurrentIndex returns current_.
    const int index = CurrentIndex();
    entered_ = true;
    if (index == kNone && !defaultState.empty()) WarnUnknown(defaultState);
    Enter(index, 0.0f);
}

void Animator::Enter(int index, float fadeSeconds) {
    // A fade needs a state to leave; otherwise this is a plain cut. Only one state is remembered,
    // so a fade begun during another drops the older one.
    const bool fades = fadeSeconds > 0.0f && StateAt(current_);
    previous_ = fades ? current_ : kNone;
    previousTime_ = fades ? time_ : 0.0;
    fadeSeconds_ = fades ? fadeSeconds : 0.0f;
    fadeElapsed_ = 0.0f;
    current_ = index;
    const AnimatorState* s = StateAt(index);
    stateName_ = s ? s->name : kNoName;
    time_ = 0.0;
    finished_ = false;
    fresh_ = true;
    // Counts even a restart of the same state, which the index alone would not show.
    ++entries_;
}

// The clock can stay as it is: the queries ignore it until a state is entered, and Enter resets
// it.
void Animator::OnDisable() {
    entered_ = false;
    current_ = previous_ = kNone;
    fadeSeconds_ = 0.0f;
}

// ---- the clock ----

void Animator::Update() {
    EnsureEntered();
    Advance(static_cast<double>(Time::deltaTime()) * (speed > 0.0f ? speed : 0.0f));
}

void Animator::Advance(double dt) {
    // A frame without time leaves fresh_ set, so events at time 0 wait for the first frame that
    // moves.
    if (!(dt > 0.0)) return;
    if (fadeSeconds_ > 0.0f) {
        // Ahead of the finished_ test, so a fade completes even when the new state has already
        // ended. The speed is already in dt: at speed 0.5 a 0.4 second fade takes 0.8 seconds.
        fadeElapsed_ = std::min(fadeElapsed_ + static_cast<float>(dt), fadeSeconds_);
        if (const AnimatorState* from = StateAt(previous_)) {
            previousTime_ += dt;
            if (!Loops(*from))
                previousTime_ = std::min(previousTime_, static_cast<double>(std::max(from->length, 0.0f)));
        }
    }
    const AnimatorState* s = StateAt(current_);
    if (!s || finished_) return;
    const double from = time_;
    double to = from + dt;
    if (!Loops(*s)) {
        const double end = std::max(s->length, 0.0f);
        // Stops exactly on the end, so an event placed there still fires: 0.9 plus 0.3 in a 1
        // second state becomes 1.0.
        to = std::min(to, end);
        finished_ = to >= end;
    }
    // The first advance of a state takes in its start, so events at time 0 fire.
    const bool fromInclusive = fresh_;
    fresh_ = false;
    // The clock moves first: a callback that enters another state resets it.
    time_ = to;
    FireEvents(from, to, fromInclusive);
}

namespace {
// The earliest event of `state` after (afterAt, afterIndex) whose moment in
// the loop starting at `lapStart` lies between `from` and `to`; -1 for none.
int NextEvent(const AnimatorState& state, double lapStart, double from, bool fromInclusive, double to,
              double afterAt, int afterIndex, double& at) {
    const double length = std::max(state.length, 0.0f);
    int next = -1;
    for (int i = 0; i < static_cast<int>(state.events.size()); ++i) {
        // An event timed outside the state is moved to its nearer end.
        const double t = lapStart + std::clamp(static_cast<double>(state.events[static_cast<size_t>(i)].time),
                                               0.0, length);
        // The start is normally left out and the end taken in, so an event on the border of two
        // frames fires once.
        if ((fromInclusive ? t < from : t <= from) || t > to) continue;
        // Events of the same moment go in list order; the index keeps one from repeating or hiding
        // the next.
        const bool afterLast = t > afterAt || (t == afterAt && i > afterIndex);
        if (afterLast && (next < 0 || t < at)) {
            next = i;
            at = t;
        }
    }
    return next;
}
} // namespace

// False when a callback entered a state, disabled the animator or removed the state; the remaining
// events are then dropped.
bool Animator::FireEvents(double from, double to, bool fromInclusive) {
    const int index = current_;
    const AnimatorState* s = StateAt(index);
    if (!s || s->events.empty()) return true;
    const bool loops = Loops(*s);
    const double length = s->length;
    // In a 2 second loop, going from 1.5 to 2.5 visits laps 0 and 1, so an event at 0.25 fires at
    // 2.25.
    double lap = loops ? std::floor(from / length) : 0.0;
    const double lastLap = loops ? std::floor(to / length) : 0.0;
    if (lastLap - lap > kMaxLapsPerFrame) {
        // A 0.5 second loop moved from 0 to 10 skips to lap 12, and 6.0 itself is included so that
        // lap's opening events fire.
        lap = lastLap - kMaxLapsPerFrame;
        from = lap * length;
        fromInclusive = true;
    }
    const uint32_t entry = entries_;
    for (; lap <= lastLap; lap += 1.0) {
        double lastAt = -1.0;
        int lastIndex = -1;
        for (;;) {
            // Looked up afresh after every callback, which may have edited the states.
            s = StateAt(index);
            if (!s) return false;
            double at = 0.0;
            const int next = NextEvent(*s, lap * length, from, fromInclusive, to, lastAt, lastIndex, at);
            if (next < 0) break;
            lastAt = at;
            lastIndex = next;
            firing_ = s->events[static_cast<size_t>(next)].name;
            Runtime::Get().SendAnimationEvent(gameObject(), firing_);
            // Disabling does not change the count, so it is tested separately.
            if (entry != entries_ || !isActiveAndEnabled()) return false;
        }
    }
    return true;
}

} // namespace aisle
