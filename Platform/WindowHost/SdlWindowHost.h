#pragma once
// Shows the application's key window in a desktop window (SDL2) for an interactive run: every
// frame the main run loop does its due work, the window is rendered at the window's scale and
// put on the desktop; mouse, wheel and keys reach the page through WindowInput. Used when a
// display is present; everything else in the project renders headless.
//
// The window's scale and place come from the display it opens on (WindowPlacement.h): the
// largest of 2, 1.5 and 1 at which it fits the display's usable area with the desktop's frame
// around it, unless the options force one. The pages stay in points: they are drawn at that
// scale (text and vector drawing sharp at every scale) and mouse positions are divided by it.
// The phone's screen scale (ui::Screen, what screenshots use) is not changed.

#include <cstdint>
#include <memory>
#include <string>

#include "Graphics/Image.h"
#include "WindowHost/WindowPlacement.h"

namespace ui {
class Window;
}

namespace ui::host {

struct SdlHostOptions {
  std::string title = "Quillon";
  // Stop after this many frames (0: run until the window is closed).
  uint64_t maxFrames = 0;
  // Frames per second the loop aims for.
  int framesPerSecond = 60;
  // Pixels per point; 0 chooses from the display (see above).
  double scale = 0;
};

class SdlWindowHost {
 public:
  SdlWindowHost();
  ~SdlWindowHost();
  SdlWindowHost(const SdlWindowHost&) = delete;
  SdlWindowHost& operator=(const SdlWindowHost&) = delete;

  // True when a display can be opened (SDL video initialises and a window can be made).
  static bool displayAvailable();

  // Opens a window the size of `window` (points times the scale) showing it, placed on the
  // display as above. False, with `error()` set, when no display is available.
  bool open(std::shared_ptr<Window> window, const SdlHostOptions& options = {});
  // Runs frames until the window is closed or maxFrames were shown. Answers the frames shown.
  uint64_t run();
  // One frame: input, due run-loop work, render, present. False once the window was closed.
  bool frame();
  // The parts of a frame, for a caller that drives the run loop itself (a test on a virtual
  // clock): the desktop's waiting input goes to the page (false once the window was closed);
  // the page is drawn and shown.
  bool handleEvents();
  void present();

  // The scale the window draws at (0 when not open).
  double scale() const;
  // Where the window's content lies on the desktop, in pixels, as the desktop reports it now.
  DesktopRect contentOnDesktop() const;
  // The usable area of the display the window opened on, and the frame the desktop draws around
  // the window (zeros where the desktop tells none).
  DesktopRect usableArea() const;
  WindowFrame frameOfWindow() const;
  // Moves the pointer to window pixel (x, y) and queues a press or release of the left button
  // there, as the desktop delivers a click (for tests); the next handleEvents hands it to the
  // page. False when not open.
  bool postMouseButton(int x, int y, bool down);
  // What the desktop window shows now, read back from it (null when not open).
  gfx::Image screenshot() const;
  void close();

  const std::string& error() const { return error_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string error_;
};

}  // namespace ui::host
