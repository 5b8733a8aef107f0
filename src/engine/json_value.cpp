/*
 * Wraps a JSON tree behind an owning pointer that may be empty, copying the tree on copy and
 * handing over the pointer on move.
 */
#include "platform/json_value.h"

#include <nlohmann/json.hpp>

namespace aisle {

JsonValue::JsonValue() = default;
JsonValue::JsonValue(const nlohmann::json& value) : value_(std::make_unique<nlohmann::json>(value)) {}
JsonValue::JsonValue(nlohmann::json&& value) : value_(std::make_unique<nlohmann::json>(std::move(value))) {}
JsonValue::JsonValue(const JsonValue& other)
    : value_(other.value_ ? std::make_unique<nlohmann::json>(*other.value_) : nullptr) {}
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue& other) {
    if (this != &other) value_ = other.value_ ? std::make_unique<nlohmann::json>(*other.value_) : nullptr;
    return *this;
}
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

// An empty wrapper reads as one shared null value, and reading allocates no tree for it.
const nlohmann::json& JsonValue::get() const {
    static const nlohmann::json kNull;
    return value_ ? *value_ : kNull;
}

// Writable access needs a tree of its own, so an empty wrapper gets a null one first.
nlohmann::json& JsonValue::get() {
    if (!value_) value_ = std::make_unique<nlohmann::json>();
    return *value_;
}

} // namespace aisle
