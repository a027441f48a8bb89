#pragma once
// The scanner's steps of the program's tour, from the left menu's "扫一扫" row (a configured
// browser link to screen 176): the reader with its overlay, reading the camera's code and asking
// before it opens the link; the link opened in a browser page without the bridge. And the demo
// picture the camera stand-in shows in a local run: a QR code of a text.

#include <string>

#include "YRKTour.h"

namespace yrk {

void registerCodeScannerTourSteps(YRKTour& tour);
// The camera shows a QR code of `text` while no picture file is there.
void setDemoCameraCode(const std::string& text);

}  // namespace yrk
