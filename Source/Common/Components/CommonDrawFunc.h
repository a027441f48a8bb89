#pragma once
// CommonDrawFunc: loading of double-resolution pictures from a bundle folder. (The chart
// framework's drawing helpers of the same name join this class when that framework arrives.)

#include <string>

#include "Graphics/Image.h"

namespace yrk {

class CommonDrawFunc {
 public:
  // The picture of `fileName` in the folder `bundlePath` with scale 2 (one point per two
  // pixels), whatever marker its name carries; null when the file is missing or no picture.
  static gfx::Image retinaImageNamed(const std::string& fileName, const std::string& bundlePath);
};

}  // namespace yrk
