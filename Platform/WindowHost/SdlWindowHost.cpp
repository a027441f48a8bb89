#include "WindowHost/SdlWindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Pasteboard.h"
#include "UIKit/Render.h"
#include "UIKit/Window.h"
#include "WindowHost/WindowInput.h"

namespace ui::host {

struct SdlWindowHost::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int pixelWidth = 0;
  int pixelHeight = 0;
  double scale = 1;
  gfx::Size points;
  WindowFrame placedWithFrame;
  std::unique_ptr<WindowInput> input;
  SdlHostOptions options;
  uint64_t frames = 0;
  bool closed = false;

  ~Impl() {
    ui::Pasteboard::generalPasteboard().setBacking({});  // the clipboard goes with the video system
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  gfx::Point toPoints(int x, int y) const { return {x / scale, y / scale}; }

  // The usable area of the display the window is on (the whole display when the desktop tells
  // no usable area).
  DesktopRect usableArea() const {
    int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0) display = 0;
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(display, &r) != 0 || r.w <= 0 || r.h <= 0) SDL_GetDisplayBounds(display, &r);
    return {r.x, r.y, r.w, r.h};
  }

  WindowFrame frame() const {
    WindowFrame f;
    if (SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) != 0) return {};
    return f;
  }

  // Chooses the scale and puts the window in its place on its display.
  void place() {
    placedWithFrame = frame();
    const WindowPlacement placement = placeWindow(usableArea(), placedWithFrame, points, options.scale);
    scale = placement.scale;
    pixelWidth = placement.content.width;
    pixelHeight = placement.content.height;
    SDL_SetWindowSize(window, pixelWidth, pixelHeight);
    SDL_SetWindowPosition(window, placement.content.x, placement.content.y);
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        closed = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) input->pointerDown(toPoints(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION:
        input->pointerMove(toPoints(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input->pointerUp(toPoints(event.button.x, event.button.y));
        break;
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        // One wheel notch moves about three lines of a table.
        const double step = 40;
        input->wheel(toPoints(x, y), {-event.wheel.preciseX * step, -event.wheel.preciseY * step});
        break;
      }
      case SDL_TEXTINPUT:
        input->text(event.text.text);
        break;
      case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        const bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
        const bool command = (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
        ui::Keyboard& kb = ui::Keyboard::shared();
        if (key == SDLK_BACKSPACE) input->backspace();
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input->enter();
        if (key == SDLK_LEFT) kb.pressKey(ui::EditingKey::Left, shift);
        if (key == SDLK_RIGHT) kb.pressKey(ui::EditingKey::Right, shift);
        if (key == SDLK_UP) kb.pressKey(ui::EditingKey::Up, shift);
        if (key == SDLK_DOWN) kb.pressKey(ui::EditingKey::Down, shift);
        if (key == SDLK_HOME) kb.pressKey(ui::EditingKey::Home, shift);
        if (key == SDLK_END) kb.pressKey(ui::EditingKey::End, shift);
        if (command && key == SDLK_c) kb.copy();
        if (command && key == SDLK_x) kb.cut();
        if (command && key == SDLK_v) kb.paste();
        if (command && key == SDLK_a) kb.selectAll();
        break;
      }
      default:
        break;
    }
  }

  void present() {
    gfx::Image image = renderToImage(*input->window(), scale);
    if (image.isNull()) return;
    if (image.pixelWidth() != pixelWidth || image.pixelHeight() != pixelHeight) {
      // The page changed size (a rotation): follow it.
      pixelWidth = image.pixelWidth();
      pixelHeight = image.pixelHeight();
      SDL_SetWindowSize(window, pixelWidth, pixelHeight);
      if (texture) SDL_DestroyTexture(texture);
      texture = nullptr;
    }
    if (!texture) {
      texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pixelWidth,
                                  pixelHeight);
      if (!texture) return;
    }
    // Rendered pixels are premultiplied ARGB words, the texture's own layout; the page is opaque.
    SDL_UpdateTexture(texture, nullptr, image.pixels(), image.bytesPerRow());
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
};

SdlWindowHost::SdlWindowHost() = default;
SdlWindowHost::~SdlWindowHost() = default;

bool SdlWindowHost::displayAvailable() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // Only a desktop counts: SDL also starts on drivers without one (off-screen, a bare console).
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  const bool any = (name == "x11" || name == "wayland") && SDL_GetNumVideoDisplays() > 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return any;
}

bool SdlWindowHost::open(std::shared_ptr<Window> window, const SdlHostOptions& options) {
  close();
  error_.clear();
  if (!window) {
    error_ = "no window to show";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = std::string("no display: ") + SDL_GetError();
    return false;
  }
  auto impl = std::make_unique<Impl>();
  impl->options = options;
  impl->points = window->bounds().size;
  // Made hidden, so that the display it opens on and the desktop's frame can be asked before it
  // shows at its size and place.
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  windowPixelsFor(impl->points.width, 1), windowPixelsFor(impl->points.height, 1),
                                  SDL_WINDOW_HIDDEN);
  // The page arrives drawn, so the window only copies it: in software, onto the desktop's own
  // window buffer. A GL renderer (or a window buffer SDL backs with one) keeps a desktop GL
  // context current on the main thread, and the driver then refuses to make the pages' GL ES
  // contexts (the live video's) current there: the video would stay black.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (impl->window) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  // A desktop that gives a window no buffer of its own (SDL's Wayland) is shown through a GL
  // renderer instead: the window opens, though a GL view may then stay empty on it.
  if (impl->window && !impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, 0);
  if (!impl->window || !impl->renderer) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  impl->place();
  SDL_ShowWindow(impl->window);
  // A window manager tells its frame once the window is mapped: placed again with it.
  if (impl->frame() != impl->placedWithFrame) impl->place();
  impl->input = std::make_unique<WindowInput>(std::move(window));
  SDL_StartTextInput();
  // Copy and paste reach the desktop's clipboard while the window shows.
  ui::Pasteboard::generalPasteboard().setBacking(
      {[]() -> std::optional<std::string> {
         if (!SDL_HasClipboardText()) return std::nullopt;
         char* text = SDL_GetClipboardText();
         std::optional<std::string> out;
         if (text) out = std::string(text);
         SDL_free(text);
         return out;
       },
       [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }});
  impl_ = std::move(impl);
  return true;
}

bool SdlWindowHost::handleEvents() {
  if (!impl_ || impl_->closed) return false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) impl_->handle(event);
  return !impl_->closed;
}

void SdlWindowHost::present() {
  if (impl_) impl_->present();
}

bool SdlWindowHost::frame() {
  if (!handleEvents()) return false;
  const double budget = 1.0 / std::max(1, impl_->options.framesPerSecond);
  fnd::RunLoop::main().runMode(fnd::kRunLoopDefaultMode, fnd::Clock::current()->now() + budget);
  impl_->present();
  ++impl_->frames;
  return true;
}

double SdlWindowHost::scale() const { return impl_ ? impl_->scale : 0; }

DesktopRect SdlWindowHost::contentOnDesktop() const {
  DesktopRect r;
  if (!impl_) return r;
  SDL_GetWindowPosition(impl_->window, &r.x, &r.y);
  SDL_GetWindowSize(impl_->window, &r.width, &r.height);
  return r;
}

DesktopRect SdlWindowHost::usableArea() const { return impl_ ? impl_->usableArea() : DesktopRect{}; }

WindowFrame SdlWindowHost::frameOfWindow() const { return impl_ ? impl_->frame() : WindowFrame{}; }

bool SdlWindowHost::postMouseButton(int x, int y, bool down) {
  if (!impl_) return false;
  // The pointer goes there first, as a hand moves it before it clicks: the desktop's own motion
  // events then report that place, not wherever the pointer was.
  SDL_WarpMouseInWindow(impl_->window, x, y);
  SDL_PumpEvents();
  SDL_Event event{};
  event.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.windowID = SDL_GetWindowID(impl_->window);
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = x;
  event.button.y = y;
  return SDL_PushEvent(&event) == 1;
}

uint64_t SdlWindowHost::run() {
  if (!impl_) return 0;
  while (impl_->options.maxFrames == 0 || impl_->frames < impl_->options.maxFrames) {
    if (!frame()) break;
  }
  return impl_->frames;
}

gfx::Image SdlWindowHost::screenshot() const {
  if (!impl_) return {};
  const int w = impl_->pixelWidth, h = impl_->pixelHeight;
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  // The back buffer is undefined after a present: draw the shown frame again and read that.
  if (!impl_->texture) return {};
  SDL_RenderClear(impl_->renderer);
  SDL_RenderCopy(impl_->renderer, impl_->texture, nullptr, nullptr);
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) return {};
  return gfx::Image::fromARGB32(w, h, pixels.data(), static_cast<size_t>(w) * 4, impl_->scale);
}

void SdlWindowHost::close() {
  if (impl_) SDL_StopTextInput();
  impl_.reset();
}

}  // namespace ui::host
