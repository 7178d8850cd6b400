/*
 * Takes a snapshot of a component: the constructor passes itself to DumpFields, whose Field calls
 * file numbers, flags and float lists under their names for the getters. Later changes to the
 * component do not show, so a test builds a new object to see them.
 */
#pragma once
// Reads a component's dumped fields back by name, so a test can see private state the way the
// scripted driver shows it.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldWriter.h"

class DumpedFields : public engine::FieldWriter {
public:
    // The maps already exist when the body runs, and the virtual calls reach the overrides below.
    explicit DumpedFields(const engine::Component& c) { c.DumpFields(*this); }

    // Ints and floats share one map. A name that was not dumped makes at() throw instead of
    // reading as zero.
    float Number(const std::string& name) const { return numbers_.at(name); }
    bool Flag(const std::string& name) const { return flags_.at(name); }
    const std::vector<float>& List(const std::string& name) const { return lists_.at(name); }

    void Field(std::string_view name, int value) override { numbers_[std::string(name)] = static_cast<float>(value); }
    void Field(std::string_view name, float value) override { numbers_[std::string(name)] = value; }
    void Field(std::string_view name, bool value) override { flags_[std::string(name)] = value; }
    void Field(std::string_view, std::string_view) override {}
    void Field(std::string_view, const std::vector<int>&) override {}
    void Field(std::string_view name, const std::vector<float>& values) override { lists_[std::string(name)] = values; }
    void Field(std::string_view, const std::vector<bool>&) override {}
    using engine::FieldWriter::Field;

private:
    std::map<std::string, float> numbers_;
    std::map<std::string, bool> flags_;
    std::map<std::string, std::vector<float>> lists_;
};
