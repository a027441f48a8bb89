#pragma once
// The menu view of the global red-point store: whether a menu entry (a segment, a tab) has news
// the user has not looked at, and marking it seen when the user touches it.
//
// The store is the shared YrkCommonRedPointManage unless another one is installed (tests install
// a fresh store; installing none goes back to the shared one). Main thread.

#include <cstdint>

#include "YrkCommonRedPointManage.h"

namespace yrk::YrkCommonRedPointManage_Menu {

YrkCommonRedPointManage& store();
void setStore(YrkCommonRedPointManage* store);

// True when the store has an entry for `menuID` that is not yet seen; false for a negative id.
bool menuHasRedpoint(int64_t menuID);
// When `menuID` is not 0 and its entry is unseen: marks it seen, saves the store and answers
// true. Otherwise answers false and changes nothing.
bool touchOnMenu(int64_t menuID);

}  // namespace yrk::YrkCommonRedPointManage_Menu
