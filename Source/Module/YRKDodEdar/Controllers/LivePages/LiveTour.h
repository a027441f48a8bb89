#pragma once
// The live tab's tour steps (order 800s): the live home with the rooms of its first category,
// the red-envelope list, a second category; the followed rooms (the login prompt for a guest,
// the rooms once logged in); the rooms (820s): a free room playing, a paid room's prompt, the
// anchor's card.

#include <string>

#include "YRKTour.h"

namespace yrk {

void registerLiveTourSteps(YRKTour& tour);
// Opens the live home on its first category and taps the room `roomId` there (scrolled into
// view first); false when the room is not listed.
bool openLiveRoom(YRKTourWalker& walker, const std::string& roomId);
// Closes the live home's pop-up advertisement by its close button, as a person does when it
// shows (waiting the moment its button takes to show); false when none shows.
bool closeLiveAdvert(YRKTourWalker& walker);

}  // namespace yrk
