#pragma once
// The kits' way to their outside applications: one GET to a loopback address on a global queue,
// the answer (status 0 when none came) handed to `done` on the main queue.

#include <functional>
#include <string>

namespace sdk {

struct KitAnswer {
  long status = 0;
  std::string body;
};

void kitGet(const std::string& url, std::function<void(const KitAnswer& answer)> done);
// The same as one POST with `body` of the given content type (a shared picture).
void kitPost(const std::string& url, std::string body, const std::string& contentType,
             std::function<void(const KitAnswer& answer)> done);

// Percent-encodes a query value.
std::string kitEscape(const std::string& text);
// ASCII lower case (schemes and application ids are compared without case).
std::string kitLower(std::string text);

}  // namespace sdk
