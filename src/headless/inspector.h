#pragma once
// The JSON the driver prints for `inspect` and `dump`.
#include "platform/object.h"
#include "platform/reflect.h"

namespace aisle {

// Answers keep their keys in the order they are written, so a dump reads
// scene, frame, time first and a component's fields in their declared order.
using OrderedJson = nlohmann::ordered_json;

// One object: its name, path, activity, layer, world pose and every component
// with its reflected fields.
OrderedJson InspectObject(const GameObject& go);

// The scene, frame and game time, then every static holder by its class name.
OrderedJson DumpState();

// Floats widened to double print with noise digits (0.1f as 0.10000000149011612);
// numbers that are exactly a float are rewritten to the shortest decimal that
// reads back as the same float, and -0 as 0.
void TidyFloats(Json& value);
void TidyFloats(OrderedJson& value);

// A button's click binding {target: "Path:Type", method, argument} reads as
// "Path:Type.Method" or "Path:Type.Method(argument)".
void CollapseBindings(Json& value);

} // namespace aisle
