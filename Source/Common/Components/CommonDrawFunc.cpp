/*
 * Answers an empty name or folder with the null image and passes other requests to UIImage_Util.
 */
#include "CommonDrawFunc.h"

#include "UIImage+Util.h"

namespace yrk {

gfx::Image CommonDrawFunc::retinaImageNamed(const std::string& fileName, const std::string& bundlePath) {
  if (fileName.empty() || bundlePath.empty()) return {};
  return UIImage_Util::retinaImageNamed(fileName, bundlePath);
}

}  // namespace yrk
