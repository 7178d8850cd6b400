#pragma once
// Numbers that run on screen (the upgrade menu's and the store's coin totals, the tally's
// figures): each change runs at a constant speed from the value shown when it began, covering
// the whole distance in 1 / rate seconds.
#include <string>

namespace CoinCounter {

// One frame of `dt` seconds: moves `current` towards `desired` and answers true, or answers
// false and leaves it when it is there already (the label is then not rewritten).
bool Step(float& current, float initial, float desired, float rate, float dt);

// A counter's value as the label shows it: rounded to a whole number, no separators.
std::string Format(float value);

}  // namespace CoinCounter
