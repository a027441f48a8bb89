#pragma once
// The lottery session key: the server's public key as this system keeps it, and the per-page
// queue of protected requests that wait for the key.
//
// Server key. The server offers its RSA public key as Base64 of the DER SubjectPublicKeyInfo
// (a 300/110 reply with "error" 9, "version" and "key"). The offer is taken only when the key is
// one of the pins of the setting "LotteryPublicKeyPins" (Base64 SHA-256 of the DER bytes); it is
// then written atomically as "public_key.pem" in Documents (64-character lines between the
// public-key begin and end lines) and its version goes to the user management. A key that is not
// pinned is refused and never stored, so nobody on the market channel can slip in a key of their
// own and read the protected requests. The key read back for a registration is checked again.
//
// Registration. registrationKey gives the Base64 RSA (PKCS #1 v1.5) cipher text of the session
// key's 32 characters under the stored key; none when no usable, pinned key is stored.
//
// YRKLTSessionKeyExchange: one page's state of the exchange: whether it waits for the key (with
// the deadline on the application clock), the protected requests queued behind it, the protected
// requests sent and not answered yet (so that a refusal with "error" 8 can be sent once more),
// and how many 300/110 requests of the page are unanswered (a key offer answering none of them
// is refused). Every operation is atomic under one lock; callable from any thread.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"

namespace yrk {

namespace YRKLTSessionKey {

inline constexpr char kPublicKeyFile[] = "public_key.pem";
inline constexpr char kPinsSetting[] = "LotteryPublicKeyPins";

std::string publicKeyPath();
std::vector<std::string> pins();
// The PEM text of a Base64 DER key text (64-character lines); none for text that is no Base64.
std::optional<std::string> pemOfDerBase64(const std::string& derBase64);
// True when the PEM text holds a public key whose pin is configured.
bool pinned(const std::string& pem);
// Stores a pinned offered key and its version; false (with why) and nothing stored otherwise.
bool storeOfferedKey(const std::string& derBase64, const std::string& version, std::string* why);
std::optional<std::string> registrationKey(const std::string& sessionKey);

}  // namespace YRKLTSessionKey

class YRKLTSessionKeyExchange {
 public:
  struct Request {
    fnd::Value header;
    fnd::Value data;
    fnd::Value param;
    int attempts = 0;  // sends under an agreed key so far
    uint64_t id = 0;
  };

  // Queues a request; true when the page must ask for the key now (it was not waiting).
  bool enqueue(Request request, double now, double timeout);
  // Whether the page waits for the key.
  bool inProgress() const;
  size_t queued() const;
  std::optional<double> deadline() const;
  // Starts waiting (a refusal with "error" 8 begins a new registration); false when it was.
  bool begin(double now, double timeout);

  // A protected request sent now; answers its id (carried in the request's param).
  uint64_t noteSent(Request request);
  // The sent request of the id, forgotten; none when unknown.
  std::optional<Request> takeSent(uint64_t id);
  // Whether the request of the id was sent and has not been answered, refused or failed yet.
  bool isSent(uint64_t id) const;
  size_t sentCount() const;

  void noteKeyRequestSent();
  // A 300/110 reply of the page arrived; false when none was outstanding.
  bool noteKeyReply();
  bool keyRequestOutstanding() const;

  // Registration accepted: the queue, in order; waiting ends.
  std::vector<Request> accepted();
  // When waiting has passed its deadline: the queue to fail; waiting ends. Empty otherwise.
  std::vector<Request> expire(double now);

 private:
  mutable std::mutex mutex_;
  bool inProgress_ = false;
  double deadline_ = 0;
  std::vector<Request> queue_;
  std::vector<Request> sent_;
  uint64_t nextId_ = 1;
  int keyRequests_ = 0;
};

}  // namespace yrk
