#pragma once
// The floating value that a spawned object shows where it was collected (a coin's "+N"). It
// draws in the rocket's sorting layer above the layer's other sprites and removes itself after
// DestroyTime seconds; its rise and fade are the template's own animation, and its text and
// place are set by whoever creates it.
#include "engine/core/Component.h"

class FloatingText : public engine::Component {
public:
    SKY_COMPONENT(FloatingText)

    // Seconds after its start at which the text object is destroyed.
    const float DestroyTime = 3.0f;

    static constexpr const char* kSortingLayer = "Player";
    static constexpr int kSortingOrder = 100;

    void Start() override;
    void DumpFields(engine::FieldWriter& w) const override;
};
