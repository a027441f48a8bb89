// Shows the demo page (a navigation controller over a table of quotes) in a desktop window.
//   quillon-demo-window [--frames N] [--scale S] [--screenshot out.png]
// With --screenshot the window's content is read back after the last frame, written as PNG and
// compared with the same page rendered headless; the exit status says whether they agree.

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
  double scale = 1;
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
  if (scale <= 0 || scale > 3) scale = 1;

  ui::registerUIKitClasses();
  ui::demo::registerDemoPageClasses(fnd::ClassRegistry::shared());
  ui::Screen::setMetrics({375, 667}, scale);
  auto window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  ui::setRootViewController(*window, ui::demo::makeDemo(30));

  ui::host::SdlWindowHost host;
  ui::host::SdlHostOptions options;
  options.title = "Quillon demo";
  options.maxFrames = frames;
  if (!host.open(window, options)) {
    std::fprintf(stderr, "quillon-demo-window: %s\n", host.error().c_str());
    return 1;
  }
  const uint64_t shown = host.run();
  std::printf("quillon-demo-window: %llu frames shown\n", static_cast<unsigned long long>(shown));
  if (screenshot.empty()) return 0;

  gfx::Image shot = host.screenshot();
  if (shot.isNull() || !shot.writePng(screenshot)) {
    std::fprintf(stderr, "quillon-demo-window: no screenshot\n");
    return 1;
  }
  const double share = differingShare(shot, ui::renderToImage(*window, scale), 8);
  std::printf("quillon-demo-window: screenshot %s (%dx%d), %.4f of pixels differ from the headless render\n",
              screenshot.c_str(), shot.pixelWidth(), shot.pixelHeight(), share);
  return share <= 0.01 ? 0 : 1;
}
