#pragma once
// The templates of the global services, in the order of every scene controller's `_Globals`:
// 0 "_PlayerInfo", 1 "_Music", 2 "_Audio", 3 "_Records", 4 "_AdManager".
#include <vector>

#include "engine/core/ObjectTemplate.h"

namespace ServiceTemplates {

engine::ObjectTemplate PlayerInfo();  // PlayerInfoTemplate.cpp
engine::ObjectTemplate Music();       // AudioTemplates.cpp: the looping music source
engine::ObjectTemplate Audio();       // AudioTemplates.cpp: the shared effects source and its clips
engine::ObjectTemplate Records();     // RecordsTemplate.cpp

// All five in index order; a service that the game does not have yet is an empty template.
std::vector<engine::ObjectTemplate> Globals();

}  // namespace ServiceTemplates
