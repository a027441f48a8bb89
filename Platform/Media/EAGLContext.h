#pragma once
// media::EAGLContext: an OpenGL ES 2.0 rendering context, as the platform's. Here it is a context
// of the system's GL ES driver (Mesa) made through EGL with no window at all (a surfaceless
// display), so GL drawing works headless, in tests and behind the desktop window alike; what is
// drawn reaches the screen through a GLKView (GLKView.h), which reads its pixels back.
//
//   auto context = media::EAGLContext::create(media::EAGLRenderingAPI::OpenGLES2);
//   if (!context || !media::EAGLContext::setCurrentContext(context)) { ...no GL... }
//   glCreateShader(...);   // any GL ES 2.0 call, on this thread, into the current context
//
// A context is current on one thread at a time (the one that made it current); the GL calls of
// that thread go into it. setCurrentContext(nullptr) clears the current context.
//
// For tests, refuseNewContexts(true) makes create() fail (as a device without GL ES would).

#include <memory>
#include <string>

#include "Foundation/Object.h"

namespace media {

enum class EAGLRenderingAPI { OpenGLES1 = 1, OpenGLES2 = 2, OpenGLES3 = 3 };

class EAGLContext : public fnd::Object {
  FND_CLASS(EAGLContext)

 public:
  // Null when the driver cannot make a context of that version (only 2 is offered).
  static std::shared_ptr<EAGLContext> create(EAGLRenderingAPI api);
  // False when the context cannot be made current (or is null: then the current one is cleared).
  static bool setCurrentContext(const std::shared_ptr<EAGLContext>& context);
  static std::shared_ptr<EAGLContext> currentContext();

  // Makes create() answer null (true) or work again (false).
  static void refuseNewContexts(bool refuse);
  // The driver's renderer name (empty without GL).
  static std::string rendererName();

  EAGLRenderingAPI API() const { return api_; }
  ~EAGLContext() override;

  struct PrivateTag {};
  EAGLContext(PrivateTag, EAGLRenderingAPI api, void* handle) : api_(api), handle_(handle) {}
  void* handle() const { return handle_; }

 private:
  EAGLRenderingAPI api_;
  void* handle_;
};

}  // namespace media
