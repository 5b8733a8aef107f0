#pragma once
// A JSON value that a header can hold (a button binding's argument, a parsed
// scene file) without every file that includes it parsing the JSON library:
// the value lives behind a pointer, and only the files that look inside it
// include <nlohmann/json.hpp>.
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace aisle {

class JsonValue {
  public:
    JsonValue(); // null
    JsonValue(const nlohmann::json& value);
    JsonValue(nlohmann::json&& value);
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    // Null until something is stored.
    const nlohmann::json& get() const;
    nlohmann::json& get();

  private:
    std::unique_ptr<nlohmann::json> value_; // null stands for a JSON null
};

} // namespace aisle
