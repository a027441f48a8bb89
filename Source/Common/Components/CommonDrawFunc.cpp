#include "CommonDrawFunc.h"

#include "Foundation/FileSystem.h"

namespace yrk {

gfx::Image CommonDrawFunc::retinaImageNamed(const std::string& fileName, const std::string& bundlePath) {
  if (fileName.empty()) return {};
  return gfx::Image::fromFile(fnd::fs::joinPath(bundlePath, fileName), 2);
}

}  // namespace yrk
