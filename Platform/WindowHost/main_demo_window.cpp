// Shows the demo page (a navigation controller over a table of quotes) in a desktop window.
//   quillon-demo-window [--frames N] [--scale S] [--screenshot out.png]
// The scale is chosen from the display unless --scale forces one. With --screenshot the
// window's content is read back after the last frame, written as PNG and compared with the same
// page rendered headless at the window's scale; the exit status says whether they agree.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Foundation/ClassRegistry.h"
#include "Graphics/Image.h"
#include "UIKit/DemoPage.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Register.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "WindowHost/SdlWindowHost.h"

namespace {

// Share of pixels whose channels differ by more than `tolerance`.
double differingShare(const gfx::Image& a, const gfx::Image& b, int tolerance) {
  if (a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight()) return 1;
  size_t differing = 0;
  for (int y = 0; y < a.pixelHeight(); ++y) {
    for (int x = 0; x < a.pixelWidth(); ++x) {
      const uint32_t p = a.pixelARGB(x, y), q = b.pixelARGB(x, y);
      for (int shift = 0; shift < 32; shift += 8) {
        const int d = static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff);
        if (d > tolerance || d < -tolerance) {
          ++differing;
          break;
        }
      }
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(a.pixelWidth()) * a.pixelHeight());
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t frames = 0;
  double scale = 0;
  std::string screenshot;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--frames") && hasValue) {
      frames = std::strtoull(argv[++i], nullptr, 10);
    } else if (!std::strcmp(argv[i], "--scale") && hasValue) {
      scale = std::atof(argv[++i]);
    } else if (!std::strcmp(argv[i], "--screenshot") && hasValue) {
      screenshot = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--frames N] [--scale S] [--screenshot out.png]\n", argv[0]);
      return 2;
    }
  }
  if (!(scale >= 0 && scale <= 4)) {
    std::fprintf(stderr, "quillon-demo-window: --scale takes a number above 0 and up to 4\n");
    return 2;
  }

  ui::registerUIKitClasses();
  ui::demo::registerDemoPageClasses(fnd::ClassRegistry::shared());
  ui::Screen::setMetrics({375, 667}, 2);
  auto window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  ui::setRootViewController(*window, ui::demo::makeDemo(30));

  ui::host::SdlWindowHost host;
  ui::host::SdlHostOptions options;
  options.title = "Quillon demo";
  options.maxFrames = frames;
  options.scale = scale;
  if (!host.open(window, options)) {
    std::fprintf(stderr, "quillon-demo-window: %s\n", host.error().c_str());
    return 1;
  }
  const uint64_t shown = host.run();
  const ui::host::DesktopRect at = host.contentOnDesktop();
  std::printf("quillon-demo-window: %llu frames shown at scale %g, %dx%d at (%d, %d)\n",
              static_cast<unsigned long long>(shown), host.scale(), at.width, at.height, at.x, at.y);
  if (screenshot.empty()) return 0;

  gfx::Image shot = host.screenshot();
  if (shot.isNull() || !shot.writePng(screenshot)) {
    std::fprintf(stderr, "quillon-demo-window: no screenshot\n");
    return 1;
  }
  const double share = differingShare(shot, ui::renderToImage(*window, host.scale()), 8);
  std::printf("quillon-demo-window: screenshot %s (%dx%d), %.4f of pixels differ from the headless render\n",
              screenshot.c_str(), shot.pixelWidth(), shot.pixelHeight(), share);
  return share <= 0.01 ? 0 : 1;
}
