// QuillonWidget: the Today widget as a program of its own. It links the platform layer and the
// widget's own code, nothing of the application: what crosses between the two is the self list
// in the app group's shared defaults of the data folder ($QUILLON_HOME, as for Quillon) and the
// URL a tap opens.
//
//   QuillonWidget                       show the widget, update it once, end (a start-up check)
//   QuillonWidget --run-for SECS        keep running (and updating) for SECS seconds
//   QuillonWidget --interval SECS       seconds between the host's updates (default 5)
//   QuillonWidget --screenshots DIR     a numbered PNG of the widget after every update that
//                                       changed it, and one at the end
//   QuillonWidget --peers FILE          the settings quillon-peers wrote: "WidgetQuoteServer" is
//                                       the quote service's base address (loopback only)
//   QuillonWidget --app PATH            the Quillon program a tap starts when none runs for the
//                                       data folder (default: $QUILLON_APP, else App/Quillon
//                                       beside this program's build folder)
//   QuillonWidget --headless            no desktop window even when a display is present
//   QuillonWidget --tap ROW             after the first update, taps row ROW (0: the header's
//                                       first index box)
//   QuillonWidget --print-list          prints the shared self list as the widget reads it (JSON)
//                                       and ends
//
// A tap hands its URL to the running Quillon of the same data folder (fnd::UrlHandOff); when none
// runs it starts `Quillon [--peers FILE] URL`. Every update prints "QuillonWidget update:
// new data|no data|failed"; every tap "open url result:1|0". SIGINT and SIGTERM end the run.

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/PropertyList.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Url.h"
#include "Foundation/UrlHandOff.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/Register.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "WidgetHost.h"
#ifdef QUILLON_HAS_WINDOW_HOST
#include "WindowHost/SdlWindowHost.h"
#endif

extern char** environ;

namespace {

constexpr double kScreenWidth = 375;
constexpr double kScreenHeight = 667;
constexpr double kScreenScale = 2;
// The widget's own defaults (the local copy of the last answer, the settings of a run).
constexpr char kWidgetDomain[] = "QuillonWidget";

std::atomic<bool> g_quit{false};

void onSignal(int) {
  g_quit.store(true);
}

struct Arguments {
  double runFor = -1;
  double interval = 5;
  std::string screenshots;
  std::string peers;
  std::string app;
  bool headless = false;
  bool printList = false;
  int tapRow = -1;
};

int usage() {
  std::fprintf(stderr,
               "usage: QuillonWidget [--run-for SECONDS] [--interval SECONDS] [--screenshots DIR] [--peers FILE]\n"
               "                     [--app PATH] [--headless] [--tap ROW] [--print-list]\n");
  return 2;
}

bool number(const char* text, double& out) {
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(text, &end);
  if (end == text || *end != '\0' || errno == ERANGE || !std::isfinite(v) || v < 0) return false;
  out = v;
  return true;
}

bool parseArguments(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc && argv[i + 1][0] != '\0';
    if (arg == "--run-for" && hasValue) {
      if (!number(argv[++i], args.runFor)) return false;
    } else if (arg == "--interval" && hasValue) {
      if (!number(argv[++i], args.interval) || args.interval < 0.1) return false;
    } else if (arg == "--screenshots" && hasValue) {
      args.screenshots = argv[++i];
    } else if (arg == "--peers" && hasValue) {
      args.peers = argv[++i];
    } else if (arg == "--app" && hasValue) {
      args.app = argv[++i];
    } else if (arg == "--headless") {
      args.headless = true;
    } else if (arg == "--print-list") {
      args.printList = true;
    } else if (arg == "--tap" && hasValue) {
      double row = 0;
      if (!number(argv[++i], row) || row != std::floor(row) || row > 8) return false;
      args.tapRow = static_cast<int>(row);
    } else {
      return false;
    }
  }
  return true;
}

bool isLoopbackUrl(const std::string& text) {
  auto url = fnd::Url::parse(text);
  if (!url || !url->host()) return false;
  const std::string& host = *url->host();
  return host == "127.0.0.1" || host == "localhost" || host == "::1" || host == "[::1]";
}

// The quote service's address: the run's settings (--peers), else the widget's own setting, else
// the configured loopback one.
bool quoteServer(const Arguments& args, fnd::UserDefaults& own, std::string& server) {
  namespace q = yrk::widget_quote_request;
  if (!args.peers.empty()) {
    const fnd::Value settings = fnd::plist::readFile(args.peers);
    if (!settings.isDictionary()) {
      std::fprintf(stderr, "QuillonWidget: \"%s\" holds no settings dictionary\n", args.peers.c_str());
      return false;
    }
    if (settings[q::kServerSettingKey].isString()) {
      server = settings[q::kServerSettingKey].str();
      if (!isLoopbackUrl(server)) {
        std::fprintf(stderr, "QuillonWidget: \"%s\" names a quote service that is not a loopback one\n",
                     args.peers.c_str());
        return false;
      }
      return true;
    }
  }
  server = own.stringForKey(q::kServerSettingKey).value_or(q::kDefaultServer);
  return true;
}

std::string applicationProgram(const Arguments& args) {
  if (!args.app.empty()) return args.app;
  if (const char* app = std::getenv("QUILLON_APP"); app && *app) return app;
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? "Quillon" : (self.parent_path().parent_path() / "App" / "Quillon").string();
}

// Starts `program [--peers FILE] url`; true when it started.
bool startApplication(const std::string& program, const std::string& peers, const std::string& url) {
  std::vector<std::string> words{program};
  if (!peers.empty()) words.insert(words.end(), {"--peers", peers});
  words.push_back(url);
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  return ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) == 0;
}

const char* resultText(yrk::WidgetUpdateResult result) {
  switch (result) {
    case yrk::WidgetUpdateResult::NewData:
      return "new data";
    case yrk::WidgetUpdateResult::NoData:
      return "no data";
    default:
      return "failed";
  }
}

bool wantsWindow(const Arguments& args) {
#ifdef QUILLON_HAS_WINDOW_HOST
  if (args.headless) return false;
  const char* display = std::getenv("DISPLAY");
  return display && *display && ui::host::SdlWindowHost::displayAvailable();
#else
  (void)args;
  return false;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!parseArguments(argc, argv, args)) return usage();
  if (args.printList) {
    const fnd::Value list = fnd::UserDefaults::suite(yrk::TodayViewController::kAppGroup).arrayForKey(yrk::TodayViewController::kSelfStockKey);
    const std::string text = list.isAbsent() ? std::string("null") : fnd::json::write(list);
    std::printf("%s\n", text.c_str());
    return text.empty() ? 1 : 0;
  }
  if (!args.screenshots.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(args.screenshots, ec);
    if (ec) {
      std::fprintf(stderr, "QuillonWidget: cannot create \"%s\": %s\n", args.screenshots.c_str(), ec.message().c_str());
      return 1;
    }
  }
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);
  // The programs a tap starts are nobody's to wait for.
  ::signal(SIGCHLD, SIG_IGN);

  ui::registerUIKitClasses();
  ui::Screen::setMetrics({kScreenWidth, kScreenHeight}, kScreenScale);

  fnd::UserDefaults own(kWidgetDomain);
  fnd::UserDefaults& shared = fnd::UserDefaults::suite(yrk::TodayViewController::kAppGroup);
  yrk::TodayViewController::Options options;
  options.sharedDefaults = &shared;
  options.localDefaults = &own;
  if (!quoteServer(args, own, options.quoteServer)) return 2;
  const std::string root = fnd::Sandbox::root();
  const std::string program = applicationProgram(args);
  const std::string peers = args.peers;
  options.openURL = [root, program, peers](const std::string& url, std::function<void(bool)> done) {
    // The hand-off waits for the application's answer: off the main thread.
    fnd::DispatchQueue::globalQueue().async([root, program, peers, url, done = std::move(done)] {
      bool opened = fnd::handOffUrl(root, url);
      if (!opened) opened = startApplication(program, peers, url);
      fnd::DispatchQueue::mainQueue().async([done, opened] { done(opened); });
    });
  };
  // A run without --run-for that taps ends once the tap was answered.
  const bool endAfterTap = args.runFor < 0 && args.tapRow >= 0;
  options.log = [endAfterTap](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    if (endAfterTap && line.rfind("open url result:", 0) == 0) g_quit.store(true);
  };
  auto page = yrk::TodayViewController::create(options);

  int shots = 0;
  std::unique_ptr<yrk::WidgetHost> host;
  bool tapped = false;
  yrk::WidgetHost::Options hostOptions;
  hostOptions.updateInterval = args.interval;
  hostOptions.updated = [&](yrk::WidgetUpdateResult result) {
    std::printf("QuillonWidget update: %s\n", resultText(result));
    std::fflush(stdout);
    if (result == yrk::WidgetUpdateResult::NewData && !args.screenshots.empty()) {
      char name[64];
      std::snprintf(name, sizeof name, "%02d-widget.png", ++shots);
      const std::string path = (std::filesystem::path(args.screenshots) / name).string();
      if (ui::writePng(*host->window(), path, kScreenScale)) std::printf("QuillonWidget screenshot %s\n", path.c_str());
      std::fflush(stdout);
    }
    if (args.tapRow >= 0 && !tapped) {
      tapped = true;
      ui::test::Driver driver;
      const auto table = page->mainTableView();
      if (args.tapRow == 0) {
        if (auto box = host->page()->view() ? ui::test::find(*page->view(), ui::test::Query::withTag(1000)) : nullptr)
          driver.tap(*box);
      } else if (args.tapRow < table->numberOfRowsInSection(0)) {
        table->tapRowAtIndexPath(ui::IndexPath{0, args.tapRow});
      } else {
        std::fprintf(stderr, "QuillonWidget: no row %d to tap\n", args.tapRow);
      }
    }
    if (args.runFor < 0 && args.tapRow < 0) g_quit.store(true);
  };
  host = std::make_unique<yrk::WidgetHost>(page, hostOptions);
  host->start();
  if (args.runFor >= 0) fnd::DispatchQueue::mainQueue().after(args.runFor, [] { g_quit.store(true); });

  fnd::RunLoop& loop = fnd::RunLoop::main();
  int status = 0;
#ifdef QUILLON_HAS_WINDOW_HOST
  if (wantsWindow(args)) {
    ui::host::SdlWindowHost window;
    ui::host::SdlHostOptions windowOptions;
    windowOptions.title = "QuillonWidget";
    if (!window.open(host->window(), windowOptions)) {
      std::fprintf(stderr, "QuillonWidget: %s\n", window.error().c_str());
      status = 1;
    } else {
      while (!g_quit.load() && window.frame()) {
      }
      window.close();
    }
  }
#endif
  // Headless (or after the window): the run loop until the run is over. A run without --run-for
  // ends after its first update (and its tap's answer).
  while (!g_quit.load()) loop.runUntil([] { return g_quit.load(); }, 0.2);
  if (!args.screenshots.empty()) {
    const std::string path = (std::filesystem::path(args.screenshots) / "widget-final.png").string();
    if (ui::writePng(*host->window(), path, kScreenScale)) std::printf("QuillonWidget screenshot %s\n", path.c_str());
  }
  host->stop();
  std::printf("QuillonWidget stopped\n");
  std::fflush(stdout);
  return status;
}
