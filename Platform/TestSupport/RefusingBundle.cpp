#include "RefusingBundle.h"

#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <regex>
#include <system_error>

#include "Foundation/PropertyList.h"
#include "Foundation/Value.h"

namespace quillon::test {
namespace {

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

bool fillBundle(const std::filesystem::path& source, const std::filesystem::path& folder) {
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

std::string makeRefusingBundle(const std::filesystem::path& source) {
  std::string folder = (std::filesystem::temp_directory_path() / "quillon-bundle-XXXXXX").string();
  if (!mkdtemp(folder.data())) return {};
  std::error_code ec;
  // Links to a relative path would be read from the bundle's folder.
  const std::filesystem::path checkout = std::filesystem::absolute(source, ec);
  if (!ec && fillBundle(checkout, folder)) return folder;
  std::filesystem::remove_all(folder, ec);
  return {};
}

}  // namespace quillon::test
