/*
 * Checks and stores the public key offered for the lottery's key exchange, encrypts the session
 * key under it, and tracks the requests around that exchange. An offered key goes from Base64 to
 * PEM, through the pin check and onto disk, where registrationKey later reads it.
 * YRKLTSessionKeyExchange sends nothing and has no timer: its return values tell the caller when
 * to start an exchange and which requests to take over, and the caller supplies the time. One
 * mutex guards all its state.
 */
#include "YRKLTSessionKey.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "Base64Additions.h"
#include "CommonFileFunc.h"
#include "CryptoPrimitives.h"
#include "DLUserManagement.h"
#include "Foundation/FileSystem.h"
#include "RSACrypt.h"
#include "YRKAppContext.h"

namespace yrk {

namespace YRKLTSessionKey_detail {

// Pins are compared as text, so a configured pin must match this Base64 form of the SHA-256 digest
// character for character.
std::string pinOf(const RSACrypt& key) {
  const fnd::Bytes digest = key.publicKeySha256();
  return Base64Additions::base64StringFromData(digest, static_cast<int64_t>(digest.size()));
}

// Looks only at length and alphabet: "ABC" fails, "ABCD" passes. Line breaks and dashes are
// refused, so the text cannot bring PEM marker lines of its own; whether it holds a key is found
// out when the PEM is parsed.
bool isBase64Text(const std::string& text) {
  if (text.empty() || text.size() % 4 != 0) return false;
  for (char c : text)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=')) return false;
  return true;
}

}  // namespace YRKLTSessionKey_detail

namespace LTSK = YRKLTSessionKey_detail;

std::string YRKLTSessionKey::publicKeyPath() { return CommonFileFunc::getDocumentFilePath(kPublicKeyFile); }

// With no pins configured the list is empty, and pinned then refuses every key.
std::vector<std::string> YRKLTSessionKey::pins() {
  std::vector<std::string> out;
  for (const fnd::Value& v : YRKConfiguredSetting(kPinsSetting).items())
    if (auto s = v.stringValue(); !s.empty()) out.push_back(s);
  return out;
}

std::optional<std::string> YRKLTSessionKey::pemOfDerBase64(const std::string& derBase64) {
  if (!LTSK::isBase64Text(derBase64)) return std::nullopt;
  std::string pem = "-----BEGIN PUBLIC KEY-----\n";
  // PEM bodies are split into lines of 64 characters: 392 characters give six full lines and one
  // of 8.
  for (size_t i = 0; i < derBase64.size(); i += 64) pem += derBase64.substr(i, 64) + "\n";
  return pem + "-----END PUBLIC KEY-----\n";
}

bool YRKLTSessionKey::pinned(const std::string& pem) {
  RSACrypt key;
  if (!key.setPublicKeyPem(pem)) return false;
  const auto allowed = pins();
  return std::find(allowed.begin(), allowed.end(), LTSK::pinOf(key)) != allowed.end();
}

// The failure branches write through why without testing it, so it must not be null.
bool YRKLTSessionKey::storeOfferedKey(const std::string& derBase64, const std::string& version, std::string* why) {
  const std::optional<std::string> pem = pemOfDerBase64(derBase64);
  if (!pem) {
    *why = "the key is not Base64";
    return false;
  }
  if (!pinned(*pem)) {
    *why = "the key is not a pinned one";
    return false;
  }
  const std::string path = publicKeyPath();
  if (!fnd::fs::createDirectories(fnd::fs::parentPath(path), 0700, why) ||
      !fnd::fs::writeAtomically(path, pem->data(), pem->size(), 0644, why))
    return false;
  // The version is recorded only once the key is on disk, so a failed write does not pair the new
  // version with the old key.
  DLUserManagement::sharedPointer()->setPublicKeyVersion(version);
  return true;
}

std::optional<std::string> YRKLTSessionKey::registrationKey(const std::string& sessionKey) {
  const auto bytes = fnd::fs::readFile(publicKeyPath());
  if (!bytes || sessionKey.empty()) return std::nullopt;
  const std::string pem(bytes->begin(), bytes->end());
  RSACrypt key;
  // The pin is checked again on what the file holds now, so a file replaced or a pin withdrawn
  // since storing yields no registration key.
  if (!key.setPublicKeyPem(pem) || !pinned(pem)) return std::nullopt;
  const std::optional<fnd::Bytes> cipher = key.encryptWithString(sessionKey);
  if (!cipher) return std::nullopt;
  return Base64Additions::base64StringFromData(*cipher, static_cast<int64_t>(cipher->size()));
}

// ---- YRKLTSessionKeyExchange ----

bool YRKLTSessionKeyExchange::enqueue(Request request, double now, double timeout) {
  std::lock_guard lock(mutex_);
  // The request waits in the queue whether or not it starts the exchange. True goes only to the
  // caller that must start one: with a timeout of 30, a call at 100 returns true and sets the
  // deadline to 130; a second at 110 returns false and leaves it at 130.
  queue_.push_back(std::move(request));
  if (inProgress_) return false;
  inProgress_ = true;
  deadline_ = now + timeout;
  return true;
}

// Starts an exchange with no request waiting. It claims the same flag as enqueue, so the two
// cannot both start one.
bool YRKLTSessionKeyExchange::begin(double now, double timeout) {
  std::lock_guard lock(mutex_);
  if (inProgress_) return false;
  inProgress_ = true;
  deadline_ = now + timeout;
  return true;
}

bool YRKLTSessionKeyExchange::inProgress() const {
  std::lock_guard lock(mutex_);
  return inProgress_;
}

size_t YRKLTSessionKeyExchange::queued() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

std::optional<double> YRKLTSessionKeyExchange::deadline() const {
  std::lock_guard lock(mutex_);
  if (!inProgress_) return std::nullopt;
  return deadline_;
}

uint64_t YRKLTSessionKeyExchange::noteSent(Request request) {
  std::lock_guard lock(mutex_);
  // Replaces any id the request came with; counting under the lock gives concurrent senders
  // different ids.
  request.id = nextId_++;
  sent_.push_back(std::move(request));
  return sent_.back().id;
}

// Taking removes the entry, so a second reply with the same id finds nothing.
std::optional<YRKLTSessionKeyExchange::Request> YRKLTSessionKeyExchange::takeSent(uint64_t id) {
  std::lock_guard lock(mutex_);
  auto it = std::find_if(sent_.begin(), sent_.end(), [id](const Request& r) { return r.id == id; });
  if (it == sent_.end()) return std::nullopt;
  Request r = std::move(*it);
  sent_.erase(it);
  return r;
}

bool YRKLTSessionKeyExchange::isSent(uint64_t id) const {
  std::lock_guard lock(mutex_);
  return std::any_of(sent_.begin(), sent_.end(), [id](const Request& r) { return r.id == id; });
}

size_t YRKLTSessionKeyExchange::sentCount() const {
  std::lock_guard lock(mutex_);
  return sent_.size();
}

void YRKLTSessionKeyExchange::noteKeyRequestSent() {
  std::lock_guard lock(mutex_);
  ++keyRequests_;
}

bool YRKLTSessionKeyExchange::noteKeyReply() {
  std::lock_guard lock(mutex_);
  // A reply nobody is waiting for is refused and leaves the count alone: after one key request,
  // the first reply gives true and the second false.
  if (keyRequests_ == 0) return false;
  --keyRequests_;
  return true;
}

bool YRKLTSessionKeyExchange::keyRequestOutstanding() const {
  std::lock_guard lock(mutex_);
  return keyRequests_ > 0;
}

// Hands over the waiting requests in the order they were queued and leaves the queue empty, so the
// caller can send them without holding the lock. Sent requests and the count of key requests are
// untouched.
std::vector<YRKLTSessionKeyExchange::Request> YRKLTSessionKeyExchange::accepted() {
  std::lock_guard lock(mutex_);
  inProgress_ = false;
  return std::exchange(queue_, {});
}

std::vector<YRKLTSessionKeyExchange::Request> YRKLTSessionKeyExchange::expire(double now) {
  std::lock_guard lock(mutex_);
  // Reaching the deadline exactly counts as expired. An empty result may also mean that an
  // exchange started by begin ran out with nothing queued.
  if (!inProgress_ || now < deadline_) return {};
  inProgress_ = false;
  // Forgets the unanswered key requests, so a late reply to one is refused by noteKeyReply unless
  // a new key request has been noted since.
  keyRequests_ = 0;
  return std::exchange(queue_, {});
}

}  // namespace yrk
