#pragma once
// YRKWebMarketSubInterfaceResponseData: the reply envelope of the JSON sub-interfaces carried
// over the market channel (3004 lottery, 3005 news, community and advertising). One instance
// reads one reply element {"header": {...}, "data": ...}:
//
// - the header fills the fields ("type" = business type * 1000 + operation type, "service",
//   "iszip", "isSecret", "error", "msg", "pageNumber", "upPage", "nextPage", "serverTime");
// - the data part is turned back into a JSON value as the flags say: with "isSecret" it is
//   Base64 of AES-128-ECB (PKCS #7) ciphertext under the MD5 digest of the shared session key,
//   and with "iszip" too the plain text is Base64 of zlib/gzip data; with "iszip" alone it is
//   Base64 of zlib/gzip data; with neither it is handed over as it stands;
// - parserFromData then gets the data object (absent when any step failed) and the header.
//
// The envelope never acts on "error" or "msg": it only stores them. Hostile input (a header of
// the wrong kind, text that is not Base64, a wrong key, a broken stream, text that is not JSON)
// ends as an absent data object, never as an exception. Nothing is logged; the key never is.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class YRKWebMarketSubInterfaceResponseData : public YRKWebMarketResponseDataBase {
  FND_CLASS(YRKWebMarketSubInterfaceResponseData)

 public:
  YRKWebMarketSubInterfaceResponseData() = default;

  // The shared session key text (32 characters, the user management's aes32BitKey), or empty
  // when no key has been agreed. The envelope reads it only through this accessor; without an
  // installed provider it answers DLUserManagement's key. Callable from any thread.
  static void setSharedKeyProvider(std::function<std::string()> provider);
  static std::string sharedKey();

  // Reads one reply element (see the file comment). An element that is no dictionary reads as
  // an empty one.
  void parseFromResponseDic(const fnd::Value& element);
  // Empty here; every reply class overrides it and reads its own fields. `data` is absent when
  // the data part was missing or could not be decoded; `header` is absent when the element had
  // no header object.
  virtual void parserFromData(const fnd::Value& data, const fnd::Value& header);

  // The data object of an element, decoded as the two flags say; absent on any failure.
  fnd::Value makeJSONDataObject(const fnd::Value& element, bool zipType, bool secretType) const;
  // Base64 text (as UTF-8 bytes) -> AES-128-ECB/PKCS #7 plain bytes under the MD5 digest of the
  // shared key; none without a key or on a cipher failure.
  static std::optional<fnd::Bytes> unSecretResponseData(const fnd::Bytes& base64Text);
  // Base64 text (as bytes / as a text) -> inflated bytes (zlib or gzip header); an empty input
  // answers empty, any inflate error none.
  static std::optional<fnd::Bytes> unCompressResponseData(const fnd::Bytes& base64Text);
  static std::optional<fnd::Bytes> unCompressResponseStr(const std::string& base64Text);

  // ---- fields ----
  uint16_t service() const { return service_; }
  void setService(uint16_t v) { service_ = v; }
  uint16_t bsType() const { return bsType_; }
  void setBsType(uint16_t v) { bsType_ = v; }
  uint16_t optType() const { return optType_; }
  void setOptType(uint16_t v) { optType_ = v; }
  uint8_t isSecret() const { return isSecret_; }
  void setIsSecret(uint8_t v) { isSecret_ = v; }
  uint8_t iszip() const { return iszip_; }
  void setIszip(uint8_t v) { iszip_ = v; }
  uint64_t pageNumber() const { return pageNumber_; }
  void setPageNumber(uint64_t v) { pageNumber_ = v; }
  uint64_t upPage() const { return upPage_; }
  void setUpPage(uint64_t v) { upPage_ = v; }
  uint64_t nextPage() const { return nextPage_; }
  void setNextPage(uint64_t v) { nextPage_ = v; }
  int16_t sortColumn() const { return sortColumn_; }
  void setSortColumn(int16_t v) { sortColumn_ = v; }
  uint8_t sortType() const { return sortType_; }
  void setSortType(uint8_t v) { sortType_ = v; }
  uint64_t pageSize() const { return pageSize_; }
  void setPageSize(uint64_t v) { pageSize_ = v; }
  const std::string& serverTime() const { return serverTime_; }
  void setServerTime(std::string v) { serverTime_ = std::move(v); }
  const std::string& error() const { return error_; }
  void setError(std::string v) { error_ = std::move(v); }
  const std::string& errmsg() const { return errmsg_; }
  void setErrmsg(std::string v) { errmsg_ = std::move(v); }

 private:
  uint16_t service_ = 0;
  uint16_t bsType_ = 0;
  uint16_t optType_ = 0;
  uint8_t isSecret_ = 0;
  uint8_t iszip_ = 0;
  uint64_t pageNumber_ = 0;
  uint64_t upPage_ = 0;
  uint64_t nextPage_ = 0;
  int16_t sortColumn_ = 0;
  uint8_t sortType_ = 0;
  uint64_t pageSize_ = 0;
  std::string serverTime_;
  std::string error_;
  std::string errmsg_;
};

using YRKWebMarketSubInterfaceResponseDataPtr = std::shared_ptr<YRKWebMarketSubInterfaceResponseData>;

}  // namespace yrk
