#pragma once
// The left menu's steps of the program's tour (YRKTour.h): the menu opened by a drag from the
// left edge, with the entries of the configuration the web server publishes; the settings page
// from its footer, and the grouped menu from its rows; the in-app browser from its information
// entry, and the coin promotion page from that page's promotion link.

#include "YRKTour.h"

namespace yrk {

void registerLeftMenuTourSteps(YRKTour& tour);

}  // namespace yrk
