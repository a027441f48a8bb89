// quillon-push: sends one pushed message through the running launcher's notification service, as
// the maker's push service would: the message joins the history of the push service and its
// notification goes to the devices that are to get it (a running Quillon shows it; one that does
// not run finds it at its next start).
//
//   quillon-push [--settings FILE | --port N] [--type T] [--code CODE] [--name NAME] [--url URL]
//                [--redirect KIND] [--user NAME | --device TOKEN] [--tap] [--payload JSON] TEXT
//
// --type      0 price alert, 1 self-stock message, 2 public message (default), 3 lottery
// --redirect  the notification's kind ("304" minute chart, "302" price-alert list, "310URL"
//             browser, "EXPRESS" news, ...); by default one that fits the type
// --user      only the devices bound to that user; --device only that device; default everyone
// --tap       the person taps the notification (a running program comes to the front; one that
//             does not run starts with it)
// --payload   the whole notification instead of the one made from the options
// --settings  the settings file quillon-peers --settings wrote (where the service listens);
//             default: the configured port.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Foundation/Json.h"
#include "Foundation/PropertyList.h"
#include "HttpServer.h"

namespace {

constexpr uint16_t kDefaultPort = 18661;

int usage() {
  std::fprintf(stderr,
               "usage: quillon-push [--settings FILE | --port N] [--type T] [--code CODE] [--name NAME] [--url URL]\n"
               "                    [--redirect KIND] [--user NAME | --device TOKEN] [--tap] [--payload JSON] TEXT\n");
  return 2;
}

bool portOf(const std::string& text, uint16_t& port) {
  char* end = nullptr;
  const unsigned long v = std::strtoul(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != '\0' || v == 0 || v > 65535) return false;
  port = static_cast<uint16_t>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  uint16_t port = kDefaultPort;
  fnd::Value message = fnd::Value::dictionary({{"type", 2}});
  std::string text;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--port" && hasValue) {
      if (!portOf(argv[++i], port)) return usage();
    } else if (arg == "--settings" && hasValue) {
      const fnd::Value settings = fnd::plist::readFile(argv[++i]);
      const std::string address = settings.stringFor("NotificationServer");
      const size_t colon = address.rfind(':');
      if (colon == std::string::npos || !portOf(address.substr(colon + 1), port)) {
        std::fprintf(stderr, "quillon-push: the settings name no notification service\n");
        return 1;
      }
    } else if (arg == "--type" && hasValue) {
      message.set("type", std::atoi(argv[++i]));
    } else if ((arg == "--code" || arg == "--name" || arg == "--url" || arg == "--redirect" || arg == "--user" ||
                arg == "--device") &&
               hasValue) {
      message.set(arg.substr(2), argv[++i]);
    } else if (arg == "--tap") {
      message.set("tapped", true);
    } else if (arg == "--payload" && hasValue) {
      const fnd::Value payload = fnd::json::parse(std::string(argv[++i]));
      if (!payload.isDictionary()) {
        std::fprintf(stderr, "quillon-push: the payload is no JSON object\n");
        return 1;
      }
      message.set("payload", payload);
    } else if (!arg.empty() && arg[0] != '-' && text.empty()) {
      text = arg;
    } else {
      return usage();
    }
  }
  if (text.empty() && !message["payload"].isDictionary()) return usage();
  message.set("text", text);

  quillon::peers::LoopbackClient client;
  if (!client.connect(port)) {
    std::fprintf(stderr, "quillon-push: no notification service on 127.0.0.1:%u (is quillon-peers running?)\n", port);
    return 1;
  }
  client.send(fnd::json::write(fnd::Value::dictionary({{"op", "send"}, {"message", message}})) + "\n");
  std::string reply;
  while (reply.find('\n') == std::string::npos) {
    const fnd::Bytes some = client.receiveSome(5);
    if (some.empty()) break;
    reply.append(some.begin(), some.end());
  }
  const fnd::Value answer = fnd::json::parse(reply.substr(0, reply.find('\n')));
  if (answer.stringFor("op") != "sent") {
    std::fprintf(stderr, "quillon-push: %s\n", answer["message"].isString() ? answer.stringFor("message").c_str()
                                                                             : "no answer from the service");
    return 1;
  }
  std::printf("message %lld sent to %lld device(s)\n", static_cast<long long>(answer.intFor("md")),
              static_cast<long long>(answer.intFor("devices")));
  return 0;
}
