#pragma once
// UTF-8 well-formedness: no stray continuation bytes, no overlong forms, no surrogates,
// nothing above U+10FFFF.
#include <string_view>

bool IsValidUtf8(std::string_view text);
