#pragma once
// The floating value shown where a coin is collected: "+N" in warm digits beside a small coin,
// rising and fading out, drawn in the rocket's sorting layer and gone after three seconds.
// Its creator places it 2.55 units left of and 1.62 below the collected object, unrotated, and
// sets the number on the RichTextLabel in its children; the label sits back on the object's spot.
#include "engine/core/ObjectTemplate.h"

namespace FloatingTextTemplate {

// Root "FloatingText" (the FloatingText component) with one animated child "Label" carrying the
// coin's renderer, the RichTextLabel that holds the text and the glyph row that draws it.
engine::ObjectTemplate FloatingTextPrefab();

}  // namespace FloatingTextTemplate
