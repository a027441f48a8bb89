/*
 * Makes OpenGL ES 2 contexts on one shared EGL display and switches them without surfaces, so
 * drawing needs a framebuffer object. The current context is kept twice, by EGL and in a weak
 * reference per thread; setCurrentContext updates both and currentContext answers only when they
 * agree.
 */
#include "Media/EAGLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <atomic>
#include <mutex>

namespace media {

namespace EAGLContext_detail {

std::atomic<bool> refused{false};
// Per thread, as EGL's own current context is, and weak, so that being current does not keep a
// context alive.
thread_local std::weak_ptr<EAGLContext> current;

// The one EGL display of the run: Mesa's surfaceless platform (no window system needed), else
// the default display. Made once; it stays for the run.
EGLDisplay display() {
  static EGLDisplay shown = [] {
    EGLDisplay d = EGL_NO_DISPLAY;
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    // The default display is tried both when the surfaceless one is missing and when it fails to
    // initialise.
    if (d == EGL_NO_DISPLAY || !eglInitialize(d, &major, &minor)) {
      d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
      if (d != EGL_NO_DISPLAY && !eglInitialize(d, &major, &minor)) d = EGL_NO_DISPLAY;
    }
    if (d != EGL_NO_DISPLAY) eglBindAPI(EGL_OPENGL_ES_API);
    return d;
  }();
  return shown;
}

}  // namespace EAGLContext_detail

std::shared_ptr<EAGLContext> EAGLContext::create(EAGLRenderingAPI api) {
  namespace d = EAGLContext_detail;
  if (api != EAGLRenderingAPI::OpenGLES2 || d::refused.load()) return nullptr;
  EGLDisplay display = d::display();
  if (display == EGL_NO_DISPLAY) return nullptr;
  // The bound API is state of the calling thread; the call in display() ran only on the thread
  // that first asked for the display.
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT) return nullptr;
  return std::make_shared<EAGLContext>(PrivateTag{}, api, context);
}

EAGLContext::~EAGLContext() {
  EGLDisplay display = EAGLContext_detail::display();
  // EGL puts off destroying a context that is still current, so it is released from this thread
  // first.
  if (eglGetCurrentContext() == handle_) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display, handle_);
}

bool EAGLContext::setCurrentContext(const std::shared_ptr<EAGLContext>& context) {
  namespace d = EAGLContext_detail;
  EGLDisplay display = d::display();
  if (!context) {
    d::current.reset();
    if (display != EGL_NO_DISPLAY) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    return false;
  }
  // Already current in EGL: only the weak reference needs refreshing, and the switch is spared.
  if (eglGetCurrentContext() == context->handle()) {
    d::current = context;
    return true;
  }
  // Returning before the assignment leaves the record on the earlier context when the switch
  // fails.
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context->handle())) return false;
  d::current = context;
  return true;
}

std::shared_ptr<EAGLContext> EAGLContext::currentContext() {
  auto context = EAGLContext_detail::current.lock();
  // Differs when EGL's current context was changed other than through setCurrentContext.
  if (context && eglGetCurrentContext() != context->handle()) return nullptr;
  return context;
}

void EAGLContext::refuseNewContexts(bool refuse) { EAGLContext_detail::refused = refuse; }

std::string EAGLContext::rendererName() {
  auto context = create(EAGLRenderingAPI::OpenGLES2);
  if (!context) return {};
  // Held strongly so that it survives until it is made current again; when null, the call below
  // clears the current context.
  auto previous = currentContext();
  if (!setCurrentContext(context)) return {};
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // Copied while the context still exists, since the string belongs to the driver.
  std::string out = name ? name : "";
  setCurrentContext(previous);
  return out;
}

}  // namespace media
