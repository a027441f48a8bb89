// The Quillon program: the application with its delegate on the main run loop. With a display it
// shows the window at phone size in a desktop window until the window is closed; without one (or
// with --headless) it runs headless and can write a screenshot of every screen it shows.
// Screenshots are drawn at the phone's scale (2) whatever the desktop window's scale.
//
//   Quillon                        launch, then end at once (a start-up check)
//   Quillon --run-for SECS         keep running for SECS seconds after the launch
//   Quillon --ready-then SECS      end SECS seconds after the start work finished ("Quillon
//                                  ready"); --run-for still bounds the whole run
//   Quillon --headless             no desktop window even when a display is present
//   Quillon --web-engine KIND      the engine of the in-app browser and the bridge pages:
//                                  "browser" (the browser engine; the default with a window) or
//                                  "document" (HTML and CSS without a browser; the default headless).
//                                  QUILLON_WEB_ENGINE gives the same setting.
//   Quillon --scale S              the desktop window's pixels per point (default: the largest
//                                  of 2, 1.5 and 1 at which it fits the display)
//   Quillon --screenshots DIR      a PNG of each screen shown, numbered, into DIR
//   Quillon --dispatch HOST:PORT   the dispatch server to ask first (loopback only; default:
//                                  the configured one); kept as the cached dispatch list
//   Quillon --peers FILE           the settings quillon-peers wrote (--settings): where each
//                                  loopback service listens. Its "NavServers" entry is the
//                                  dispatch server to ask first (as --dispatch); every other key
//                                  is a setting for this run, over Config/ServerConfig.plist
//                                  (kept in memory only). Addresses must be loopback ones.
//   Quillon --tour                 walks the program's tour (QuillonTour.h) once it is ready:
//                                  every built page as a person reaches it, a numbered
//                                  screenshot of each step into --screenshots DIR (and, for a
//                                  step that lacked something, the window's views as text);
//                                  prints each step's outcome and time, then the walk's time
//                                  (total and a step's average), and ends, with status 1 when a
//                                  step lacked its page or its live data
//   Quillon URL                    the URL reaches the application as if another application
//                                  opened it
//
// While it runs, the program takes URLs that the widget (QuillonWidget) of the same data folder
// opens (fnd::UrlHandOff) and hands them to its open-URL entry as well.
//
// Ending (run-for over, window closed, SIGINT/SIGTERM) goes through the life cycle as on the
// phone: resign active, enter background, terminate.
//
// SIGINT and SIGTERM stop the loop cleanly: the handler only writes a byte to a pipe; a watcher
// thread reads it and stops the main loop, so no work runs inside the signal handler.

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DLDataManagement.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Keychain.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Sandbox.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Reachability.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Thread.h"
#include "Foundation/Url.h"
#include "Foundation/UrlHandOff.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/Application.h"
#include "UIKit/RemoteNotifications.h"
#include "YRKAppContext.h"
#include "UIKit/Register.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/URLCache.h"
#include "UIKit/UITest.h"
#include "YRKMarketReplyClasses.h"
#include "QuillonApp.h"
#include "QuillonTour.h"
#include "SMSideMenuController.h"
#include "TlsTrust.h"
#include "YRKProjectContext.h"
#include "YrkAppDelegate.h"
#ifdef QUILLON_HAS_WINDOW_HOST
#include "WindowHost/SdlWindowHost.h"
#endif
#ifdef QUILLON_HAS_BROWSER_ENGINE
#include "Foundation/Sandbox.h"
#include "WebKit/BrowserWebEngine.h"
#endif

namespace {

// The phone the window stands for: 375 x 667 points at scale 2.
constexpr double kScreenWidth = 375;
constexpr double kScreenHeight = 667;
constexpr double kScreenScale = 2;
// How often the headless run looks whether another screen shows.
constexpr double kScreenCheckInterval = 0.25;

int g_signalPipe[2] = {-1, -1};
std::atomic<bool> g_quit{false};

void onSignal(int) {
  const int saved = errno;
  const char byte = 'S';
  [[maybe_unused]] ssize_t n = ::write(g_signalPipe[1], &byte, 1);
  errno = saved;
}

// Stops the main loop for good: the flag ends the outer loop in main(), stop() ends the run in
// progress (also a nested one).
void requestQuit() {
  g_quit.store(true);
  fnd::RunLoop::main().stop();
}

struct Arguments {
  bool runForSet = false;
  bool tour = false;
  double readyThen = -1;
  std::string peers;
  double runFor = 0;
  bool headless = false;
  std::string webEngine;  // "", "browser" or "document"
  double windowScale = 0;  // 0: chosen from the display
  std::string screenshots;
  std::string dispatchHost;
  int dispatchPort = 0;
  std::string url;
  // The server certificate the launcher made for its run (PEM; from --peers), which the browser
  // engine accepts for the loopback host.
  std::string loopbackCertificate;
};

void printUsage(std::FILE* out) {
  std::fprintf(out,
               "usage: Quillon [--run-for SECONDS] [--ready-then SECONDS] [--headless] [--scale S]\n"
               "               [--web-engine browser|document] [--screenshots DIR] [--dispatch HOST:PORT] [--peers FILE] [--tour] [URL]\n");
}

bool isLoopbackHost(const std::string& host) { return host == "127.0.0.1" || host == "::1" || host == "localhost"; }

// "HOST:PORT" (IPv6 in brackets) on a loopback address.
bool parseDispatch(const std::string& text, Arguments& args) {
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon + 1 >= text.size()) return false;
  std::string host = text.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  char* end = nullptr;
  errno = 0;
  const long port = std::strtol(text.c_str() + colon + 1, &end, 10);
  if (*end != '\0' || errno == ERANGE || port < 1 || port > 65535 || !isLoopbackHost(host)) return false;
  args.dispatchHost = host;
  args.dispatchPort = static_cast<int>(port);
  return true;
}

// Parses the command line; answers false (after a message) when it is not understood.
bool parseArguments(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      printUsage(stdout);
      std::exit(0);
    }
    const bool hasValue = i + 1 < argc;
    if (arg == "--run-for") {
      if (!hasValue) {
        std::fprintf(stderr, "Quillon: --run-for needs a number of seconds\n");
        return false;
      }
      const char* text = argv[++i];
      char* end = nullptr;
      errno = 0;
      const double seconds = std::strtod(text, &end);
      if (end == text || *end != '\0' || errno == ERANGE || !std::isfinite(seconds) || seconds < 0) {
        std::fprintf(stderr, "Quillon: --run-for: \"%s\" is not a number of seconds\n", text);
        return false;
      }
      args.runForSet = true;
      args.runFor = seconds;
      continue;
    }
    if (arg == "--ready-then") {
      const char* text = hasValue ? argv[++i] : "";
      char* end = nullptr;
      errno = 0;
      const double seconds = std::strtod(text, &end);
      if (end == text || *end != '\0' || errno == ERANGE || !std::isfinite(seconds) || seconds < 0) {
        std::fprintf(stderr, "Quillon: --ready-then needs a number of seconds\n");
        return false;
      }
      args.readyThen = seconds;
      continue;
    }
    if (arg == "--headless") {
      args.headless = true;
      continue;
    }
    if (arg == "--tour") {
      args.tour = true;
      continue;
    }
    if (arg == "--web-engine") {
      args.webEngine = hasValue ? argv[++i] : "";
      if (args.webEngine != "browser" && args.webEngine != "document") {
        std::fprintf(stderr, "Quillon: --web-engine needs \"browser\" or \"document\"\n");
        return false;
      }
      continue;
    }
    if (arg == "--scale") {
      const char* text = hasValue ? argv[++i] : "";
      char* end = nullptr;
      errno = 0;
      const double scale = std::strtod(text, &end);
      if (end == text || *end != '\0' || errno == ERANGE || !(scale > 0 && scale <= 4)) {
        std::fprintf(stderr, "Quillon: --scale needs a number above 0 and up to 4 (pixels per point)\n");
        return false;
      }
      args.windowScale = scale;
      continue;
    }
    if (arg == "--screenshots") {
      if (!hasValue || argv[i + 1][0] == '\0') {
        std::fprintf(stderr, "Quillon: --screenshots needs a folder\n");
        return false;
      }
      args.screenshots = argv[++i];
      continue;
    }
    if (arg == "--dispatch") {
      if (!hasValue || !parseDispatch(argv[i + 1], args)) {
        std::fprintf(stderr, "Quillon: --dispatch needs HOST:PORT on a loopback address\n");
        return false;
      }
      ++i;
      continue;
    }
    if (arg == "--peers") {
      if (!hasValue || argv[i + 1][0] == '\0') {
        std::fprintf(stderr, "Quillon: --peers needs the settings file quillon-peers wrote\n");
        return false;
      }
      args.peers = argv[++i];
      continue;
    }
    if (!arg.empty() && arg[0] != '-' && arg.find(':') != std::string_view::npos && args.url.empty()) {
      args.url = std::string(arg);
      continue;
    }
    std::fprintf(stderr, "Quillon: unknown argument \"%s\"\n", argv[i]);
    printUsage(stderr);
    return false;
  }
  return true;
}

bool installSignalHandlers() {
  if (::pipe2(g_signalPipe, O_CLOEXEC) != 0) return false;
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
}

// Reads the signal pipe: 'S' (a signal) stops the program, 'Q' ends the watcher.
std::shared_ptr<fnd::Thread> startSignalWatcher() {
  auto watcher = fnd::Thread::create(
      [] {
        for (;;) {
          char byte = 0;
          const ssize_t n = ::read(g_signalPipe[0], &byte, 1);
          if (n < 0 && errno == EINTR) continue;
          if (n <= 0 || byte == 'Q') return;
          requestQuit();
        }
      },
      fnd::Thread::Options{"quillon.signals", 64 * 1024, false});
  return watcher->start() ? watcher : nullptr;
}

// What the person sees, as far as another screenshot is concerned: the page on screen, the side
// menu's state and what lies over the pages in the window (the welcome carousel, alerts).
struct ScreenState {
  const void* page = nullptr;
  int32_t sideMenu = 0;
  std::vector<const void*> overlays;
  bool operator==(const ScreenState&) const = default;
};

// A file-name part: letters, digits, '-', '_' and UTF-8 text (a tab's title) kept; spaces,
// '/' and other punctuation dropped.
std::string fileNamePart(std::string_view text) {
  std::string part;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || byte >= 0x80) part.push_back(c);
  }
  return part;
}

// Writes a numbered PNG of the window each time what it shows changes (ScreenState) and has
// settled, named after the front-most thing: an overlay, the open left menu, or the page and its
// title.
class ScreenRecorder {
 public:
  ScreenRecorder(std::string folder, std::shared_ptr<yrk::YrkAppDelegate> delegate)
      : folder_(std::move(folder)), delegate_(std::move(delegate)) {}

  // Looks now, then every kScreenCheckInterval seconds.
  void start() {
    check();
    fnd::DispatchQueue::mainQueue().after(kScreenCheckInterval, [this] {
      if (!g_quit.load()) start();
    });
  }

  void check(bool final = false) {
    const auto& window = delegate_->window();
    if (!window) return;
    window->layoutIfNeeded();
    ScreenState state;
    auto page = yrk::YRKProjectContext::sharedInstance().currentVisibleViewControler();
    state.page = page.get();
    const auto& sideMenu = delegate_->sideMenuController();
    state.sideMenu = sideMenu ? sideMenu->state() : 0;
    ui::ViewPtr front;
    const ui::ViewPtr rootView = sideMenu && sideMenu->isViewLoaded() ? sideMenu->view() : nullptr;
    for (const auto& view : window->subviews()) {
      if (view == rootView || view->isHidden()) continue;
      state.overlays.push_back(view.get());
      front = view;
    }
    // A new screen is written once it stayed the same for one look, so that it has settled
    // (pages built on appearing, slides and fades over); `final` writes what shows at the end.
    if (count_ > 0 && state == last_) return;
    if (!final && !(seen_ && state == seen_)) {
      seen_ = state;
      return;
    }
    last_ = state;

    std::string name;
    if (front) {
      name = std::string(front->className());
    } else if (state.sideMenu == 1 && sideMenu->leftVC()) {
      name = std::string(sideMenu->leftVC()->className());
    } else if (page) {
      name = std::string(page->className());
      if (auto title = fileNamePart(page->title()); !title.empty()) name += "-" + title;
    } else {
      name = "window";
    }
    char number[16];
    std::snprintf(number, sizeof number, "%02d-", ++count_);
    const std::string path = (std::filesystem::path(folder_) / (number + name + ".png")).string();
    if (ui::writePng(*window, path, kScreenScale)) {
      std::printf("Quillon screenshot %s\n", path.c_str());
      std::fflush(stdout);
    } else {
      std::fprintf(stderr, "Quillon: cannot write \"%s\"\n", path.c_str());
    }
  }

 private:
  std::string folder_;
  std::shared_ptr<yrk::YrkAppDelegate> delegate_;
  ScreenState last_;
  std::optional<ScreenState> seen_;
  int count_ = 0;
};

// The dispatch server given with --dispatch becomes the dispatch list the shared data manager
// reads when it is made (the list an earlier dispatch answer leaves in the caches), so it asks
// that server first. The shared data manager is the one every part of the program reaches.
bool rememberDispatchServer(const Arguments& args) {
  if (args.dispatchHost.empty()) return true;
  const fnd::Value servers = fnd::Value::array(
      {fnd::Value::dictionary({{"host", args.dispatchHost}, {"port", static_cast<int64_t>(args.dispatchPort)}})});
  const std::string path = fnd::fs::joinPath(fnd::Sandbox::libraryCaches(), yrk::kMarketServerListFileName);
  if (fnd::plist::writeFile(path, servers)) return true;
  std::fprintf(stderr, "Quillon: cannot write \"%s\"\n", path.c_str());
  return false;
}

// Whether every address in `value` (strings holding "://", "Host" entries, nested containers) is
// on the loopback interface.
bool onlyLoopback(const fnd::Value& value) {
  if (value.isString()) {
    const std::string& text = value.str();
    if (text.find("://") == std::string::npos) return true;
    auto url = fnd::Url::parse(text);
    return url && url->host() && isLoopbackHost(*url->host());
  }
  for (const auto& [key, item] : value.entries()) {
    if ((key.stringValue() == "Host" || key.stringValue() == "host") && !isLoopbackHost(item.stringValue())) return false;
    if (!onlyLoopback(item)) return false;
  }
  for (const auto& item : value.items())
    if (!onlyLoopback(item)) return false;
  return true;
}

// The certificates the launcher's settings name (the files it wrote for its run): its authority
// joins the trust of every HTTPS exchange, its server certificate is accepted by the browser
// engine for the loopback host. The settings themselves keep neither.
bool trustLauncherCertificates(fnd::Value& settings, Arguments& args) {
  const std::string authorityPath = settings.stringFor(yrk::TlsTrust::kAuthoritySetting);
  const std::string certificatePath = settings.stringFor(yrk::TlsTrust::kCertificateSetting);
  settings.remove(yrk::TlsTrust::kAuthoritySetting);
  settings.remove(yrk::TlsTrust::kCertificateSetting);
  if (!authorityPath.empty()) {
    const auto pem = fnd::fs::readText(authorityPath);
    if (!pem || !yrk::TlsTrust::trustAuthorities(*pem)) {
      std::fprintf(stderr, "Quillon: \"%s\" holds no certificate authority\n", authorityPath.c_str());
      return false;
    }
  }
  if (!certificatePath.empty()) {
    const auto pem = fnd::fs::readText(certificatePath);
    if (!pem || pem->empty()) {
      std::fprintf(stderr, "Quillon: \"%s\" holds no certificate\n", certificatePath.c_str());
      return false;
    }
    args.loopbackCertificate = *pem;
  }
  return true;
}

// The settings of --peers: the dispatch server (from "NavServers") and this run's settings.
bool applyPeerSettings(Arguments& args) {
  if (args.peers.empty()) return true;
  fnd::Value settings = fnd::plist::readFile(args.peers);
  if (!settings.isDictionary()) {
    std::fprintf(stderr, "Quillon: \"%s\" holds no settings dictionary\n", args.peers.c_str());
    return false;
  }
  if (!onlyLoopback(settings)) {
    std::fprintf(stderr, "Quillon: \"%s\" names an address that is not a loopback one\n", args.peers.c_str());
    return false;
  }
  settings = settings.deepCopy();
  const fnd::Value dispatch = settings["NavServers"][0];
  if (dispatch.isDictionary() && args.dispatchHost.empty()) {
    args.dispatchHost = dispatch.stringFor("host");
    args.dispatchPort = static_cast<int>(dispatch.intFor("port"));
    if (args.dispatchPort < 1 || args.dispatchPort > 65535) {
      std::fprintf(stderr, "Quillon: \"%s\" names no dispatch port\n", args.peers.c_str());
      return false;
    }
  }
  settings.remove("NavServers");
  if (!trustLauncherCertificates(settings, args)) return false;
  fnd::UserDefaults::standard().registerDefaults(settings);
  return true;
}

bool wantsWindow(const Arguments& args) {
#ifdef QUILLON_HAS_WINDOW_HOST
  if (args.headless) return false;
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return false;
  return ui::host::SdlWindowHost::displayAvailable();
#else
  (void)args;
  return false;
#endif
}

// The in-app browser and the bridge pages run in the browser engine where the window starts (or
// where the setting asks for it and a display is there); headless runs draw documents only.
void useBrowserEngine(const Arguments& args, bool windowed) {
#ifdef QUILLON_HAS_BROWSER_ENGINE
  std::string kind = args.webEngine;
  if (kind.empty()) {
    const char* env = std::getenv("QUILLON_WEB_ENGINE");
    kind = env ? env : "";
  }
  const bool wanted = kind == "browser" || (kind != "document" && windowed);
  if (!wanted) return;
  if (!ui::BrowserWebEngine::isAvailable()) {
    std::fprintf(stderr, "Quillon: the browser engine needs a display; pages run without it\n");
    return;
  }
  static const auto dataFolder = [] { return fnd::Sandbox::library() + "/WebData"; };
  ui::WebEngine::setScriptingEngineFactory([certificate = args.loopbackCertificate] {
    ui::BrowserWebEngine::Options options;
    options.dataFolder = dataFolder();
    if (!certificate.empty()) options.acceptedCertificates.push_back({certificate, "127.0.0.1"});
    return std::make_unique<ui::BrowserWebEngine>(options);
  });
  // A logout takes the pages' cookies and storage with it.
  ui::WebEngine::setWebsiteDataRemover([] { ui::BrowserWebEngine::removeWebsiteData(dataFolder()); });
  ui::URLCache::shared().setRemover([] { ui::BrowserWebEngine::removeCachedResponses(dataFolder()); });
#else
  (void)args;
  (void)windowed;
#endif
}

// How long the tour waits for the program to be ready, and for a step to show its page and data
// (seconds on the program's clock).
constexpr double kTourReadyPatience = 60;
constexpr double kTourStepPatience = 20;

// Walks the tour (see --tour); answers the program's exit status.
int runTour(const Arguments& args, const std::shared_ptr<yrk::YrkAppDelegate>& delegate, const bool& ready,
            std::function<void(double)> pump) {
  quillon::registerTourSteps();
  quillon::QuillonTourWalker walker(delegate);
  if (pump) walker.setPump(std::move(pump));
  walker.pass(1);
  // The first run's introduction is closed as a person closes it.
  walker.backToStart();
  if (!walker.waitUntil([&] { return ready || g_quit.load(); }, kTourReadyPatience) || g_quit.load()) {
    std::fprintf(stderr, "Quillon: the tour found the program not ready\n");
    return 1;
  }
  size_t failed = 0;
  // Real time, whatever clock the program runs on: the walk's own, the screenshots included.
  const auto walkStart = std::chrono::steady_clock::now();
  const auto writer = fnd::DispatchQueue::serial("quillon.tour.screenshots");
  const auto results = quillon::walkTour(walker, kTourStepPatience, [&](size_t number, const quillon::TourStepResult& r) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02zu-", number);
    if (!args.screenshots.empty()) {
      const std::string path = (std::filesystem::path(args.screenshots) / (prefix + r.name + ".png")).string();
      // The whole screen: an alert or a message over the page shows in its step's picture.
      // Drawn now, written while the walk goes on.
      writer->async([image = ui::renderScreen(kScreenScale), path] {
        if (!image.writePng(path)) std::fprintf(stderr, "Quillon: cannot write \"%s\"\n", path.c_str());
      });
      // The window's views as text beside a step that lacked something, to see what showed.
      if (!r.ok()) {
        std::FILE* tree = std::fopen((std::filesystem::path(args.screenshots) / (prefix + r.name + ".txt")).c_str(), "w");
        if (tree) {
          const std::string text = ui::test::dumpTree(*delegate->window());
          std::fwrite(text.data(), 1, text.size(), tree);
          std::fclose(tree);
        }
      }
    }
    std::string note = r.ok() ? "ok" : r.missing;
    if (!r.placeholderFor.empty()) note += " (placeholder of " + r.placeholderFor + ")";
    if (!r.ok()) ++failed;
    std::printf("Quillon tour %s%s: %s [%s] %.1f s\n", prefix, r.name.c_str(), note.c_str(), r.pageClass.c_str(), r.seconds);
    std::fflush(stdout);
    return !g_quit.load();
  });
  writer->sync([] {});
  const double walked = std::chrono::duration<double>(std::chrono::steady_clock::now() - walkStart).count();
  std::printf("Quillon tour walked: %zu steps, %zu lacking, in %.0f s (%.1f s a step)\n", results.size(), failed, walked,
              results.empty() ? 0.0 : walked / double(results.size()));
  std::fflush(stdout);
  return failed == 0 && !g_quit.load() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!parseArguments(argc, argv, args)) return 2;

  fnd::RunLoop& loop = fnd::RunLoop::main();
  if (!applyPeerSettings(args)) return 2;
  if (!rememberDispatchServer(args)) return 1;
  std::unique_ptr<ScreenRecorder> recorder;
  if (!args.screenshots.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(args.screenshots, ec);
    if (ec) {
      std::fprintf(stderr, "Quillon: cannot create \"%s\": %s\n", args.screenshots.c_str(), ec.message().c_str());
      return 1;
    }
  }
  if (!installSignalHandlers()) {
    std::fprintf(stderr, "Quillon: cannot install signal handlers: %s\n", std::strerror(errno));
    return 1;
  }
  auto watcher = startSignalWatcher();
  if (!watcher) {
    std::fprintf(stderr, "Quillon: cannot start the signal watcher\n");
    return 1;
  }

  // The user's credentials go to the desktop's keyring where the session offers one (else they
  // stay in the data folder's 0600 keychain file).
  const bool keyring = fnd::Keychain::shared().useSecretServiceWhenAvailable();
  std::fprintf(stderr, "Quillon: keychain in %s\n", keyring ? "the desktop's Secret Service" : "the data folder");

  ui::registerUIKitClasses();
  yrk::registerMarketReplyClasses();
  ui::Screen::setMetrics({kScreenWidth, kScreenHeight}, kScreenScale);
  // Reachability changes reach the application on its main thread.
  fnd::Reachability::setNotificationExecutor(
      [](std::function<void()> task) { fnd::DispatchQueue::mainQueue().async(std::move(task)); });

  const bool windowed = wantsWindow(args);
  useBrowserEngine(args, windowed);
  ui::Application& app = ui::Application::sharedApplication();
  auto delegate = yrk::YrkAppDelegate::create(quillon::applicationOptions());
  app.setDelegate(delegate.get());
  // The tour takes its own screenshots, one per step.
  if (!args.screenshots.empty() && !args.tour) recorder = std::make_unique<ScreenRecorder>(args.screenshots, delegate);
  bool ready = false;
  auto readyToken = fnd::NotificationCenter::defaultCenter().addObserverForName(
      yrk::kAppInitSuccessNotification, nullptr, [&ready, &args](const fnd::Notification&) {
        ready = true;
        std::printf("Quillon ready\n");
        std::fflush(stdout);
        if (args.readyThen >= 0 && !args.tour) fnd::DispatchQueue::mainQueue().after(args.readyThen, [] { requestQuit(); });
      });

  fnd::UrlHandOffListener urlHandOff;
  fnd::DispatchQueue::mainQueue().async([&] {
    // A URL the program was opened with rides in the launch options, then reaches the URL entry
    // as the platform's open-URL callback, as on the phone.
    fnd::Value launchOptions;
    if (!args.url.empty()) {
      launchOptions = fnd::Value::dictionary({{"UIApplicationLaunchOptionsURLKey", fnd::Value(args.url)},
                                              {"UIApplicationLaunchOptionsSourceApplicationKey", fnd::Value("")}});
    }
    // What the notification service kept while the program did not run: the badge, and the
    // notification the person tapped, which launches the program.
    if (ui::RemoteNotifications::shared().setServiceAddress(yrk::YRKConfiguredSetting("NotificationServer").stringValue())) {
      const fnd::Value tapped = ui::RemoteNotifications::shared().takeLaunchNotification(app);
      if (tapped.isDictionary()) {
        if (!launchOptions.isDictionary()) launchOptions = fnd::Value::dictionary();
        launchOptions.set("UIApplicationLaunchOptionsRemoteNotificationKey", tapped);
      }
    }
    app.launch(launchOptions);
    std::printf("Quillon started\n");
    std::fflush(stdout);
    // As the platform does for a URL the application was opened with: after the launch.
    if (!args.url.empty()) {
      if (app.handleOpenURL(args.url, "")) {
        std::printf("Quillon URL taken: %s\n", args.url.c_str());
        std::fflush(stdout);
      } else {
        std::fprintf(stderr, "Quillon: the URL \"%s\" was not taken\n", args.url.c_str());
      }
    }
    // URLs the widget opens while the program runs reach the same entry, on the main queue.
    const bool listening = quillon::listenForWidgetUrls(urlHandOff, app, [](const std::string& url) {
      std::printf("Quillon URL taken: %s\n", url.c_str());
      std::fflush(stdout);
    });
    if (!listening) std::fprintf(stderr, "Quillon: another Quillon of this data folder takes the widget's URLs\n");
    if (recorder) recorder->start();
    if (args.tour) return;
    if (!args.runForSet && !windowed) {
      requestQuit();
      return;
    }
    if (args.runForSet) fnd::DispatchQueue::mainQueue().after(args.runFor, [] { requestQuit(); });
  });

  int status = 0;
  auto waitForLaunch = [&] {
    while (!app.isLaunched() && !g_quit.load()) loop.runUntil([&] { return app.isLaunched(); }, 1.0);
  };
#ifdef QUILLON_HAS_WINDOW_HOST
  if (windowed) {
    // Launch first, so the window exists when the host opens it.
    waitForLaunch();
    ui::host::SdlWindowHost host;
    ui::host::SdlHostOptions options;
    options.scale = args.windowScale;
    if (!g_quit.load() && !host.open(delegate->window(), options)) {
      std::fprintf(stderr, "Quillon: %s\n", host.error().c_str());
      status = 1;
    } else {
      const ui::host::DesktopRect at = host.contentOnDesktop();
      std::printf("Quillon window open at scale %g: %dx%d pixels at (%d, %d)\n", host.scale(), at.width, at.height,
                  at.x, at.y);
      std::fflush(stdout);
      if (args.tour) {
        // The window shows every frame while the tour waits; closing it ends the tour.
        status = runTour(args, delegate, ready, [&](double seconds) {
          const double until = fnd::Clock::monotonic() + seconds;
          while (fnd::Clock::monotonic() < until && !g_quit.load()) {
            if (!host.frame()) requestQuit();
          }
        });
      } else {
        while (!g_quit.load() && host.frame()) {
        }
      }
      host.close();
    }
  }
#endif
  if (!windowed && args.tour) {
    waitForLaunch();
    if (!g_quit.load()) status = runTour(args, delegate, ready, nullptr);
  } else if (!windowed) {
    while (!g_quit.load()) loop.run();
  }
  if (recorder) recorder->check(true);

  urlHandOff.stop();
  // As on the phone when the application goes away: resign active, background, terminate.
  if (app.isLaunched()) {
    app.enterBackground();
    app.terminate();
  }
  fnd::NotificationCenter::defaultCenter().removeObserver(readyToken);
  app.setDelegate(nullptr);

  // Back to default signal handling, then let the watcher go.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  const char quit = 'Q';
  [[maybe_unused]] ssize_t n = ::write(g_signalPipe[1], &quit, 1);
  watcher->join();

  std::printf("Quillon stopped\n");
  std::fflush(stdout);
  return status;
}
