#pragma once
// The scanner's steps of the program's tour, from the left menu's "扫一扫" row (a configured
// browser link to screen 176): the reader with its overlay, reading the camera's code and asking
// before it opens the link; the link opened in a browser page without the bridge. And the demo
// picture the camera stand-in shows in a local run: a QR code of a text.

#include <string>

#include "Graphics/Image.h"
#include "YRKTour.h"

namespace yrk {

void registerCodeScannerTourSteps(YRKTour& tour);
// A camera's picture of a QR code of `text` held up in the reader's box: a 375 x 603 frame (the
// reader's view below a bar on a 375 x 667 screen), grey, the code in the middle of the box.
gfx::Image demoCameraPicture(const std::string& text);
// The camera shows that picture while no picture file is there.
void setDemoCameraCode(const std::string& text);

}  // namespace yrk
