// quillon-peers: every loopback service the program talks to, for a local run (LocalPeers: the
// market server with the simulated exchange and the sub-interface services, the dispatch server,
// the image server, the web server of documents and pages, the WebSocket push service, the
// advertising services).
//
//   quillon-peers [--seed N] [--free-ports] [--settings FILE] [--http] [--artwork DIR] [--shares DIR]
//
// --artwork: the folder of the advertisement pictures (default: the build's artwork folder).
//
// Each service listens on the port Config/ServerConfig.plist names, or on a free one when that
// port is taken (or with --free-ports). The launcher prints one line per service,
// "<name> 127.0.0.1:<port>", then "peers ready". With --settings it first writes, as a property
// list, the settings that point the program at the services (Quillon --peers FILE reads them):
// needed whenever a service is not on its configured port, and for the push service's key of
// the run. With --settings the launcher also makes a certificate authority for the run and a
// certificate it signed for 127.0.0.1, written next to the settings file
// ("<settings>.authority.pem", "<settings>.certificate.pem"), which names them
// (LoopbackTlsAuthority, LoopbackTlsCertificate) for the program to trust, and the services
// whose pages get the user's token or the bridge (the program sends them only over https) serve
// HTTPS with them: the web, account and richsearch services, which the settings name with
// https://. --http keeps every service plain HTTP (so does a run without --settings: no client
// could trust it).
// Documents the program asked the web server for and that it lacks are printed as they happen
// ("web: no document for PATH"), and so are the user service's SMS codes ("短信验证码 <phone>:
// <code>"). SIGUSR1 pushes the account-error packet 2907 to every connection of the market server,
// which logs the program's user out. Everything runs until SIGINT or SIGTERM; the launcher then
// ends within five seconds whatever its clients do.

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Foundation/Bundle.h"
#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"
#include "LocalPeers.h"
#include "LocalWebSite.h"
#include "LoopbackTls.h"
#include "MarketServer.h"
#include "StopSignals.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: quillon-peers [--seed N] [--free-ports] [--settings FILE] [--http] [--artwork DIR] [--shares DIR]\n");
  return 2;
}

bool parseSeed(const char* text, uint64_t& seed) {
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text, &end, 10);
  if (end == text || *end != '\0') return false;
  seed = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  quillon::peers::LocalPeers::Options options;
  std::string settingsPath;
  bool plain = false;
  // The shell's pictures, as the build draws them into its Resources/ShellArtwork.
  if (const std::string build = fnd::compiledBuildFolder(); !build.empty())
    options.artworkFolder = fnd::fs::joinPath(build, "Resources/ShellArtwork");
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seed" && i + 1 < argc) {
      if (!parseSeed(argv[++i], options.seed)) return usage();
    } else if (arg == "--free-ports") {
      options.freePorts = true;
    } else if (arg == "--artwork" && i + 1 < argc) {
      options.artworkFolder = argv[++i];
    } else if (arg == "--shares" && i + 1 < argc) {
      options.shareFolder = argv[++i];
    } else if (arg == "--settings" && i + 1 < argc) {
      settingsPath = argv[++i];
    } else if (arg == "--http") {
      plain = true;
    } else {
      return usage();
    }
  }

  // SIGUSR1 does not stop the peers: it pushes the account-error packet (see below).
  const quillon::loopback::StopSignals stopSignals({SIGUSR1});

  options.log = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  quillon::peers::LoopbackCertificates certificates;
  if (!settingsPath.empty()) {
    certificates = quillon::peers::LoopbackCertificates::make();
    auto tls = quillon::peers::LoopbackTlsContext::create(certificates);
    if (!tls) {
      std::fprintf(stderr, "quillon-peers: cannot make the run's certificates\n");
      return 1;
    }
    if (!plain) options.tls = std::move(tls);
  }
  quillon::peers::LocalPeers peers;
  if (!peers.start(options)) {
    std::fprintf(stderr, "quillon-peers: %s\n", peers.error().c_str());
    return 1;
  }
  if (!settingsPath.empty()) {
    fnd::Value settings = peers.settings();
    const std::string authorityPath = settingsPath + ".authority.pem";
    const std::string certificatePath = settingsPath + ".certificate.pem";
    if (!fnd::fs::writeAtomically(authorityPath, certificates.authorityPem) ||
        !fnd::fs::writeAtomically(certificatePath, certificates.certificatePem)) {
      std::fprintf(stderr, "quillon-peers: cannot write the run's certificates next to \"%s\"\n", settingsPath.c_str());
      return 1;
    }
    settings.set("LoopbackTlsAuthority", authorityPath);
    settings.set("LoopbackTlsCertificate", certificatePath);
    if (!fnd::plist::writeFile(settingsPath, settings)) {
      std::fprintf(stderr, "quillon-peers: cannot write \"%s\"\n", settingsPath.c_str());
      return 1;
    }
  }
  for (const auto& service : peers.listening())
    std::printf("%-9s 127.0.0.1:%u%s\n", service.name.c_str(), service.port,
                service.onDefaultPort ? "" : " (not the configured port)");
  std::printf("peers ready\n");
  std::fflush(stdout);

  // The documents the web server lacks, as the program asks for them.
  peers.web().setMissingObserver([](const std::string& path) {
    std::printf("web: no document for %s\n", path.c_str());
    std::fflush(stdout);
  });
  while (stopSignals.wait() == SIGUSR1) {
    std::printf("pushed the account-error packet 2907 to %zu connection(s)\n", peers.market().push(2907, {0}, false));
    std::fflush(stdout);
  }
  quillon::loopback::StopSignals::endWithin(5, "quillon-peers");
  peers.stop();
  return 0;
}
