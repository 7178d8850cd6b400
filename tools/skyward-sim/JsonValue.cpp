/*
 * Builds, searches and prints a JSON tree whose nodes each hold one alternative of the variant
 * `v`. Set fills objects in insertion order, Find walks down a dotted path without changing
 * anything, and Dump recurses through DumpInto to append compact text, with no spaces or line
 * breaks between items, to one shared string. Strings and keys pass through Escape, finite numbers
 * through AppendNumber.
 */
#include "JsonValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Floats print in their shortest exact form, so the same run prints the same text.
void AppendNumber(double d, std::string& out) {
    // A float widened to double would otherwise print its widening noise: 0.1f is held as
    // 0.10000000149011612, but printed as a float it is 0.1.
    const bool isFloat = static_cast<double>(static_cast<float>(d)) == d;
    char buf[64];
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
    // This libc++ (the browser build's) has no floating-point to_chars: whole numbers print
    // whole, others in the fewest %g digits that read back as the same value.
    if (d == std::trunc(d) && std::fabs(d) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", d);
        out += buf;
        return;
    }
    // For 0.1f the first pass gives "0.1", which reads back as the same float, so the loop stops
    // there. 17 digits are enough for any double.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, d);
        double back = std::strtod(buf, nullptr);
        if (isFloat ? static_cast<float>(back) == static_cast<float>(d) : back == d) break;
    }
    out += buf;
#else
    auto res =
        isFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(d)) : std::to_chars(buf, buf + sizeof buf, d);
    // to_chars writes no terminating zero, so the end must come from `res.ptr`.
    out.append(buf, res.ptr);
#endif
}

}  // namespace

// A value that is not an object is discarded and replaced by an empty object first. Setting an
// existing key again keeps its place in the output.
void JsonValue::Set(const std::string& key, JsonValue value) {
    if (!std::holds_alternative<JsonObject>(v)) v = JsonObject{};
    auto& obj = std::get<JsonObject>(v);
    for (auto& kv : obj)
        if (kv.first == key) {
            kv.second = std::move(value);
            return;
        }
    obj.emplace_back(key, std::move(value));
}

// "texts.0.name" takes key "texts", then element 0, then key "name". The result points into this
// tree, so it holds only while the tree is unchanged.
const JsonValue* JsonValue::Find(const std::string& path) const {
    const JsonValue* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (auto* obj = std::get_if<JsonObject>(&cur->v)) {
            // A key may hold dots itself ("options.sav"): the whole rest of the path wins.
            for (auto& kv : *obj)
                if (kv.first.size() == path.size() - start && path.compare(start, std::string::npos, kv.first) == 0)
                    return &kv.second;
            const JsonValue* next = nullptr;
            for (auto& kv : *obj)
                if (kv.first == part) next = &kv.second;
            cur = next;
        } else if (auto* arr = std::get_if<JsonArray>(&cur->v)) {
            // An index past the end, negative or not fully numeric ends the search with null.
            char* end = nullptr;
            long idx = std::strtol(part.c_str(), &end, 10);
            cur = (end && *end == '\0' && !part.empty() && idx >= 0 && static_cast<size_t>(idx) < arr->size())
                      ? &(*arr)[static_cast<size_t>(idx)]
                      : nullptr;
        } else {
            return nullptr;
        }
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return cur;
}

static void Escape(const std::string& s, std::string& out) {
    out += '"';
    // Unsigned, so that UTF-8 bytes from 0x80 up are copied unchanged instead of comparing as
    // negative and being escaped as control characters.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

static void DumpInto(const JsonValue& j, std::string& out) {
    if (std::holds_alternative<std::nullptr_t>(j.v)) {
        out += "null";
    } else if (auto* b = std::get_if<bool>(&j.v)) {
        out += *b ? "true" : "false";
    } else if (auto* d = std::get_if<double>(&j.v)) {
        // JSON has no notation for NaN or infinity.
        if (!std::isfinite(*d)) {
            out += "null";
        } else {
            AppendNumber(*d, out);
        }
    } else if (auto* s = std::get_if<std::string>(&j.v)) {
        Escape(*s, out);
    } else if (auto* a = std::get_if<JsonArray>(&j.v)) {
        out += '[';
        for (size_t i = 0; i < a->size(); ++i) {
            if (i) out += ',';
            DumpInto((*a)[i], out);
        }
        out += ']';
    } else if (auto* o = std::get_if<JsonObject>(&j.v)) {
        out += '{';
        for (size_t i = 0; i < o->size(); ++i) {
            if (i) out += ',';
            Escape((*o)[i].first, out);
            out += ':';
            DumpInto((*o)[i].second, out);
        }
        out += '}';
    }
}

std::string JsonValue::Dump() const {
    std::string out;
    DumpInto(*this, out);
    return out;
}
