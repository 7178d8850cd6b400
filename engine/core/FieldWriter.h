#pragma once
// Components describe their plain fields to this writer, so the scripted driver can dump them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class FieldWriter {
public:
    virtual ~FieldWriter() = default;
    virtual void Field(std::string_view name, int value) = 0;
    virtual void Field(std::string_view name, float value) = 0;
    virtual void Field(std::string_view name, bool value) = 0;
    virtual void Field(std::string_view name, std::string_view value) = 0;
    virtual void Field(std::string_view name, const std::vector<int>& values) = 0;
    virtual void Field(std::string_view name, const std::vector<float>& values) = 0;
    virtual void Field(std::string_view name, const std::vector<bool>& values) = 0;
    // A colour is written as its four channels, [r, g, b, a].
    virtual void Field(std::string_view name, const Color& c) { Field(name, std::vector<float>{c.r, c.g, c.b, c.a}); }
    void Field(std::string_view name, const char* value) { Field(name, std::string_view(value)); }
    void Field(std::string_view name, const std::string& value) { Field(name, std::string_view(value)); }
    void Field(std::string_view name, double value) = delete;  // the game is float32
};

}  // namespace engine
