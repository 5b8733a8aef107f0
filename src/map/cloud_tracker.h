#pragma once
// CloudTracker: a speech cloud that follows an object (the avatar, say) for
// the first seconds of play on the world map, at the first two levels only,
// once per process: after it has run out it never shows again until the
// game restarts. It keeps the offset it was placed at from the object.
//
// Scene data, e.g.
//   { "type": "CloudTracker", "trackObject": "avatar", "cloudText": "cloudLabel:Text" }
#include "platform/component.h"
#include "platform/reflect.h"

#include <glm/vec3.hpp>
#include <string_view>

namespace aisle {

class Text;

class CloudTracker : public Component {
  public:
    static constexpr std::string_view kTypeName = "CloudTracker";
    template <class F> static void Reflect(F& f) {
        f.data("trackObject", &CloudTracker::trackObject)
            .data("cloudText", &CloudTracker::cloudText)
            .data("timer", &CloudTracker::timer)
            .state("offset", &CloudTracker::offset);
    }

    static constexpr int32_t kLastLevel = 2; // the cloud shows up to this level

    void Start() override;
    void FixedUpdate() override;

    // ---- scene data ----
    Ref<GameObject> trackObject;
    Ref<Text> cloudText;
    float timer = 6.0f; // seconds of play it stays

    // ---- working state ----
    glm::vec3 offset{0.0f};

    static inline bool isShowed = false; // it has run its course in this process
};

} // namespace aisle
