/*
 * Turns one reply element into stored header fields and a decoded data value, then hands both to
 * the virtual parserFromData. The header is read first because its two flags decide which static
 * helpers makeJSONDataObject runs, each helper undoing one layer of encoding. A failed layer
 * travels as std::nullopt and becomes a default fnd::Value in jsonFrom. The key provider is the
 * only state shared between instances, and one mutex guards it.
 */
#include "YRKWebMarketSubInterfaceResponseData.h"

#include <mutex>
#include <utility>

#include "AESCrypt.h"
#include "Base64.h"
#include "DLCommonFunc.h"
#include "DLUserManagement.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "MD5Encoding.h"

namespace yrk {

namespace {

// Function-local statics are built on first use, so a provider can be installed during another
// file's static initialisation.
std::mutex& keyMutex() {
  static std::mutex m;
  return m;
}
std::function<std::string()>& keyProvider() {
  static std::function<std::string()> provider;
  return provider;
}

// Inflates Base64-decoded bytes (zlib or gzip header). Empty stays empty.
std::optional<fnd::Bytes> inflateDecoded(const fnd::Bytes& compressed) {
  if (compressed.empty()) return compressed;
  return DLCommonFunc::uncompressZippedData(compressed);
}

fnd::Value jsonFrom(const std::optional<fnd::Bytes>& bytes) {
  if (!bytes) return fnd::Value();
  return JSONDeserializing::objectByJSONData(*bytes);
}

}  // namespace

void YRKWebMarketSubInterfaceResponseData::setSharedKeyProvider(std::function<std::string()> provider) {
  std::lock_guard<std::mutex> lock(keyMutex());
  keyProvider() = std::move(provider);
}

std::string YRKWebMarketSubInterfaceResponseData::sharedKey() {
  std::function<std::string()> provider;
  {
    // Only the copy is made under the lock. The provider runs after its release, so one that calls
    // back into setSharedKeyProvider does not deadlock, and a slow one does not block other
    // threads.
    std::lock_guard<std::mutex> lock(keyMutex());
    provider = keyProvider();
  }
  if (provider) return provider();
  // Replies of the news side can come before any page installed a source: the key is the user
  // management's in any case.
  return DLUserManagement::sharedPointer()->aes32BitKey();
}

void YRKWebMarketSubInterfaceResponseData::parseFromResponseDic(const fnd::Value& element) {
  const fnd::Value header = objectFor(element, "header");
  const uint32_t type = static_cast<uint32_t>(intNumberFor(header, "type"));
  iszip_ = static_cast<uint8_t>(intNumberFor(header, "iszip"));
  service_ = static_cast<uint16_t>(intNumberFor(header, "service"));
  isSecret_ = static_cast<uint8_t>(intNumberFor(header, "isSecret"));
  // Type 3005012 splits into business type 3005 and operation type 12; type 12 gives 0 and 12.
  bsType_ = type <= 1000 ? 0 : static_cast<uint16_t>(type / 1000);
  optType_ = static_cast<uint16_t>(type % 1000);
  error_ = textFor(header, "error");
  errmsg_ = textFor(header, "msg");
  pageNumber_ = static_cast<uint64_t>(intNumberFor(header, "pageNumber"));
  upPage_ = static_cast<uint64_t>(intNumberFor(header, "upPage"));
  nextPage_ = static_cast<uint64_t>(intNumberFor(header, "nextPage"));
  serverTime_ = textFor(header, "serverTime");
  // Runs after the fields are stored, so an override of parserFromData can already use the
  // getters.
  const fnd::Value data = makeJSONDataObject(element, iszip_ != 0, isSecret_ != 0);
  parserFromData(data, header);
}

void YRKWebMarketSubInterfaceResponseData::parserFromData(const fnd::Value&, const fnd::Value&) {}

fnd::Value YRKWebMarketSubInterfaceResponseData::makeJSONDataObject(const fnd::Value& element, bool zipType,
                                                                   bool secretType) const {
  if (!secretType && !zipType) return element.get("data");
  const std::string text = textFor(element, "data");
  if (secretType) {
    std::optional<fnd::Bytes> plain = unSecretResponseData(fnd::Bytes(text.begin(), text.end()));
    // Skipped when decryption gave nothing, so the failure reaches jsonFrom unchanged.
    if (plain && zipType) plain = unCompressResponseData(*plain);
    return jsonFrom(plain);
  }
  return jsonFrom(unCompressResponseStr(text));
}

std::optional<fnd::Bytes> YRKWebMarketSubInterfaceResponseData::unSecretResponseData(const fnd::Bytes& base64Text) {
  const std::string key = sharedKey();
  if (key.empty()) return std::nullopt;
  // An MD5 digest is 16 bytes, exactly an AES-128 key, whatever the length of the key text.
  const fnd::Bytes digest = MD5Encoding::md5EncodingToData(key);
  const fnd::Bytes cipher = Base64::dataFromBase64Data(base64Text);
  return AESCrypt::decryptDataWithByteKeyPassword(cipher, digest);
}

std::optional<fnd::Bytes> YRKWebMarketSubInterfaceResponseData::unCompressResponseData(const fnd::Bytes& base64Text) {
  if (base64Text.empty()) return base64Text;
  return inflateDecoded(Base64::dataFromBase64Data(base64Text));
}

std::optional<fnd::Bytes> YRKWebMarketSubInterfaceResponseData::unCompressResponseStr(const std::string& base64Text) {
  // No text counts as success with zero bytes, not as a failure, so jsonFrom still passes it to
  // the JSON reader.
  if (base64Text.empty()) return fnd::Bytes();
  return inflateDecoded(Base64::dataFromBase64String(base64Text));
}

}  // namespace yrk
