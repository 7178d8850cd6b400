#pragma once
// A small JSON value for the driver's dumps: built, printed on one line, and queried by `expect`.
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct JsonValue;
using JsonArray = std::vector<JsonValue>;
// Insertion-ordered object, so dumps list fields in the order components give them.
using JsonObject = std::vector<std::pair<std::string, JsonValue>>;

struct JsonValue {
    std::variant<std::nullptr_t, bool, double, std::string, JsonArray, JsonObject> v = nullptr;

    JsonValue() = default;
    JsonValue(bool b) : v(b) {}
    JsonValue(int i) : v(static_cast<double>(i)) {}
    JsonValue(float f) : v(static_cast<double>(f)) {}
    JsonValue(std::string s) : v(std::move(s)) {}
    JsonValue(const char* s) : v(std::string(s)) {}
    JsonValue(JsonArray a) : v(std::move(a)) {}
    JsonValue(JsonObject o) : v(std::move(o)) {}

    // Sets or replaces a key of an object value.
    void Set(const std::string& key, JsonValue value);
    // Follows a dotted path ("objects.Enemy.active", "stats.3"); null when missing.
    const JsonValue* Find(const std::string& path) const;
    std::string Dump() const;
};
