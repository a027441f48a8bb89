#pragma once
// The invitation page's registration by class name ("YRKAddSmsBuddyViewController", which the
// browser's page-jump screen 174 pushes) and its step of the program's tour: the left menu's
// "邀请好友" row (a configured browser link to screen 174), the address book's prompt answered
// "好" when it comes, and the contacts listed.

#include "YRKTour.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

void registerSmsInvitePages(fnd::ClassRegistry& registry);
void registerSmsInviteTourSteps(YRKTour& tour);

}  // namespace yrk
