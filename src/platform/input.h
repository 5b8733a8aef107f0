#pragma once
// Pointer, touch and keyboard state of the current frame, filled by the backend.
#include <glm/vec2.hpp>
#include <vector>

namespace aisle {

enum class KeyCode { None, Q, U, A, Escape, Space, Return };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f}; // screen pixels, y grows upwards
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
  public:
    // The primary pointer: the left mouse button or the first finger.
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static glm::vec2 mousePosition();

    static int touchCount();
    static const Touch& GetTouch(int index);

    static bool GetKeyDown(KeyCode key);
};

} // namespace aisle
