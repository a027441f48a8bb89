// main() of every test program: each run starts from a clean environment of its own and gets a
// fresh, empty sandbox home (QUILLON_HOME) that is removed afterwards, so no test reads or leaves
// files of another, and nothing of the calling shell (a proxy, a golden-update switch, a log
// level) changes what a test sees unless the test sets it.
//
// The main bundle a test sees is a folder of links to the checkout, except for the server
// configuration: there every loopback server the checkout's file names (the ports the local peers
// listen on in a run of the program) is one port this program holds bound and never listens on.
// A test that configures no server of its own is refused at once, whatever else runs on the
// machine, instead of reaching a service that happens to listen on a default port.
//
// Options of our own, taken out before GoogleTest reads the rest:
//   --update-golden   write golden images instead of comparing with them
//   --log-level=N     the application's log threshold (default 4: errors only)
//   --gallery=DIR     page gallery tests also write their pictures into DIR (PageGallery.h)
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "Foundation/PropertyList.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/Value.h"

extern char** environ;

namespace {

// Variables the build or CTest sets for the test on purpose.
bool keptQuillonVariable(const std::string& name) { return name == "QUILLON_SOURCE_DIR"; }

void cleanEnvironment(bool keepHome) {
  std::vector<std::string> drop;
  for (char** e = environ; e && *e; ++e) {
    std::string entry(*e);
    std::string name = entry.substr(0, entry.find('='));
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool proxy = lower == "http_proxy" || lower == "https_proxy" || lower == "all_proxy" ||
                 lower == "ftp_proxy" || lower == "no_proxy";
    bool ours = name.rfind("QUILLON_", 0) == 0 && !keptQuillonVariable(name) &&
                !(keepHome && name == "QUILLON_HOME");
    if (proxy || ours) drop.push_back(name);
  }
  for (const std::string& name : drop) unsetenv(name.c_str());
}

// A loopback port bound for the rest of the run and never listened on: a connection to it is
// refused, and no other program can listen on it meanwhile. 0 when none could be bound.
uint16_t holdRefusingPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(fd);
    return 0;
  }
  return ntohs(address.sin_port);  // the socket stays open until the program ends
}

bool isLoopbackHost(const std::string& host) { return host == "127.0.0.1" || host == "localhost"; }

// `config` with every loopback server it names moved to `port`: host and port entries, and the
// port of "host:port" in texts ("http://127.0.0.1:18620/x", "127.0.0.1:18661").
fnd::Value withLoopbackPort(const fnd::Value& config, uint16_t port) {
  if (config.isString()) {
    static const std::regex kLoopback(R"(\b(127\.0\.0\.1|localhost):[0-9]+)");
    return fnd::Value(std::regex_replace(config.str(), kLoopback, "$1:" + std::to_string(port)));
  }
  if (config.isArray()) {
    fnd::Value out = fnd::Value::array();
    for (const fnd::Value& item : config.items()) out.append(withLoopbackPort(item, port));
    return out;
  }
  if (!config.isDictionary()) return config;
  fnd::Value out = fnd::Value::dictionary();
  const bool server = config["host"].isString() && isLoopbackHost(config["host"].str()) && config["port"].isInteger();
  for (const auto& [key, value] : config.entries()) {
    const bool portEntry = server && key.isString() && key.str() == "port";
    out.set(key, portEntry ? fnd::Value(static_cast<int64_t>(port)) : withLoopbackPort(value, port));
  }
  return out;
}

// Makes `folder` the test's main bundle: links to every entry of the checkout `source` and of its
// Config folder, but a server configuration of its own (see the top of this file). Answers
// whether it did; without it the checkout stays the bundle.
bool makeTestBundle(const std::filesystem::path& source, const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path config = source / "Config" / "ServerConfig.plist";
  if (!fs::is_regular_file(config, ec)) return false;
  const fnd::Value servers = fnd::plist::readFile(config.string());
  const uint16_t port = holdRefusingPort();
  if (!servers.isDictionary() || port == 0) return false;
  if (!fs::create_directories(folder / "Config", ec)) return false;
  const auto linkAll = [&](const fs::path& from, const fs::path& to, const char* except) {
    for (const auto& entry : fs::directory_iterator(from, ec)) {
      if (entry.path().filename() == except) continue;
      fs::create_symlink(entry.path(), to / entry.path().filename(), ec);
      if (ec) return false;
    }
    return !ec;
  };
  if (!linkAll(source, folder, "Config") || !linkAll(source / "Config", folder / "Config", "ServerConfig.plist"))
    return false;
  return fnd::plist::writeFile((folder / "Config" / "ServerConfig.plist").string(), withLoopbackPort(servers, port));
}

}  // namespace

int main(int argc, char** argv) {
  // A death test's child is this program run again: it keeps the parent's home (and the options
  // the parent set) so that what the child writes is seen by the parent.
  bool deathTestChild = false;
  bool updateGolden = false;
  std::string logLevel = "4";
  std::string gallery;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    std::string a(argv[i]);
    if (a.rfind("--gtest_internal_run_death_test", 0) == 0) deathTestChild = true;
    if (a == "--update-golden") {
      updateGolden = true;
      continue;
    }
    if (a.rfind("--gallery=", 0) == 0) {
      std::error_code ec;
      gallery = std::filesystem::absolute(a.substr(std::strlen("--gallery=")), ec).string();
      continue;
    }
    if (a.rfind("--log-level=", 0) == 0) {
      logLevel = a.substr(std::strlen("--log-level="));
      continue;
    }
    args.push_back(argv[i]);
  }
  args.push_back(nullptr);
  int count = static_cast<int>(args.size()) - 1;

  if (!deathTestChild) {
    cleanEnvironment(false);
    if (updateGolden) setenv("QUILLON_UPDATE_GOLDEN", "1", 1);
#ifdef QUILLON_SOURCE_ROOT
    setenv("QUILLON_SOURCE_DIR", QUILLON_SOURCE_ROOT, 0);
#endif
    setenv("QUILLON_LOG_LEVEL", logLevel.c_str(), 1);
    if (!gallery.empty()) setenv("QUILLON_GALLERY_DIR", gallery.c_str(), 1);
  }
  ::testing::InitGoogleTest(&count, args.data());
  // Our programs keep worker threads (dispatch pools, log threads): death tests must re-execute
  // the program rather than fork a copy of a threaded process.
  ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
  if (deathTestChild && std::getenv("QUILLON_HOME")) return RUN_ALL_TESTS();
  std::string pattern = (std::filesystem::temp_directory_path() / "quillon-test-XXXXXX").string();
  char* home = mkdtemp(pattern.data());
  if (!home) return 2;
  setenv("QUILLON_HOME", home, 1);
  std::string bundle = (std::filesystem::temp_directory_path() / "quillon-bundle-XXXXXX").string();
  if (!mkdtemp(bundle.data())) bundle.clear();
  if (const char* source = std::getenv("QUILLON_SOURCE_DIR"); source && *source && !bundle.empty())
    if (makeTestBundle(source, bundle)) setenv("QUILLON_SOURCE_DIR", bundle.c_str(), 1);
  int rc = RUN_ALL_TESTS();
  // Unsaved defaults are written now, into the home about to go, rather than at exit after it.
  fnd::UserDefaults::resetStandardUserDefaults();
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  // The links only: removing a folder does not follow them.
  if (!bundle.empty()) std::filesystem::remove_all(bundle, ec);
  return rc;
}
