#pragma once
// Shows the application's key window in a desktop window (SDL2) for an interactive run: every
// frame the main run loop does its due work, the window is rendered at the screen scale and put
// on the desktop; mouse, wheel and keys reach the page through WindowInput. Used when a display
// is present; everything else in the project renders headless.

#include <cstdint>
#include <memory>
#include <string>

#include "Graphics/Image.h"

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
};

class SdlWindowHost {
 public:
  SdlWindowHost();
  ~SdlWindowHost();
  SdlWindowHost(const SdlWindowHost&) = delete;
  SdlWindowHost& operator=(const SdlWindowHost&) = delete;

  // True when a display can be opened (SDL video initialises and a window can be made).
  static bool displayAvailable();

  // Opens a window the size of the screen (points times scale) showing `window`. False, with
  // `error()` set, when no display is available.
  bool open(std::shared_ptr<Window> window, const SdlHostOptions& options = {});
  // Runs frames until the window is closed or maxFrames were shown. Answers the frames shown.
  uint64_t run();
  // One frame: input, due run-loop work, render, present. False once the window was closed.
  bool frame();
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
