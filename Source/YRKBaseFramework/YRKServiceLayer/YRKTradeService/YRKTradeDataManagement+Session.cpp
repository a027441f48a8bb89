// YRKTradeDataManagement: the packet layer (building, checking and parsing trade packets) and the
// session (D, E and 0 exchanges, C encryption both ways).

#include <cstring>
#include <mutex>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "Base64.h"
#include "CMLogMessage.h"
#include "CryptoPrimitives.h"
#include "DLCommonFunc.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Text.h"
#include "TRDLoginReplies.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataManagementSession.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

using fnd::Bytes;
using fnd::Value;
using Crypto = CryptoPrimitives;

namespace yrk_trade_session {

constexpr size_t kDBodyLength = 64;
// Each of the two text fields in the D body takes 20 bytes with its closing NUL, so at most 19
// bytes of text.
constexpr size_t kDFieldLength = 20;
constexpr size_t kBlockLength = 16;
constexpr size_t kInnerHeader = 13;  // sequence 4, flag 1, length 4, length 4
// Room before the inner record for its check value: a 16-byte MD5 digest in the main format, or a
// 16-byte HMAC-MD5 followed by four zero bytes in the new-station format.
constexpr size_t kMainPrefix = 16;
constexpr size_t kNewStationPrefix = 20;
// Prefix plus inner header in the two C formats: 16 + 13 = 29 and 20 + 13 = 33.
constexpr uint32_t kMainReplyHeaderLen = 29;
constexpr uint32_t kNewStationReplyHeaderLen = 33;

void appendInt(Bytes& out, int32_t v) { DLCommonFunc::writeIntNum(out, v); }

// The next number of a 32-bit sequence, wrapping (the values come from outside).
int32_t nextOf(int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) + 1u); }

// Gives 0 instead of reading past the end: position 18 of a 21-byte packet yields 0 because 18 + 4
// exceeds 21. A caller cannot tell this 0 from a stored one.
int32_t intAt(const Bytes& data, size_t pos) {
  if (pos + 4 > data.size()) return 0;
  int32_t p = static_cast<int32_t>(pos);
  return DLCommonFunc::readInt(data, p);
}

// A NUL-terminated field of `width` bytes (the text cut to width - 1 bytes).
void appendFixed(Bytes& out, const std::string& text, size_t width) {
  // With a width of 20, 25 bytes of text become 19 plus one zero, and 5 bytes become 5 plus 15
  // zeros. The width must be at least 1, because width - 1 is unsigned.
  const size_t n = std::min(text.size(), width - 1);
  out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
  out.insert(out.end(), width - n, 0);
}

// Inner record: sequence, flag 0, length twice, body, zero padding so that prefix + record is a
// whole number of blocks.
Bytes innerRecord(int32_t sequence, const Bytes& body, size_t prefixLength) {
  Bytes record;
  appendInt(record, sequence);
  record.push_back(0);
  // Both lengths are equal because the body goes in uncompressed, as the flag 0 before them says.
  // A reader takes the second one as the number of bytes present.
  appendInt(record, static_cast<int32_t>(body.size()));
  appendInt(record, static_cast<int32_t>(body.size()));
  record.insert(record.end(), body.begin(), body.end());
  const size_t total = prefixLength + record.size();
  // For a 10-byte body and prefix 16 the total is 16 + 23 = 39, so 9 zeros bring it to 48. The
  // outer modulo turns a full block of padding into none when the total already fits, as with a
  // 3-byte body (32).
  record.insert(record.end(), (kBlockLength - total % kBlockLength) % kBlockLength, 0);
  return record;
}

// The body of a decrypted inner record whose header starts at `offset` (after the prefix).
std::optional<Bytes> innerBody(const Bytes& plain, size_t offset, bool* lengthError) {
  // The caller must have checked that the whole 13-byte header lies inside `plain`; nothing here
  // guards this index.
  const uint8_t flag = plain[offset + 4];
  const int32_t length = intAt(plain, offset + 9);
  const size_t start = offset + kInnerHeader;
  // The sign is tested before the cast, since a negative length would turn into a huge size_t.
  // Only this failure sets lengthError; a body that does not inflate returns nullopt without it,
  // and the caller treats the two differently.
  if (length < 0 || start + static_cast<size_t>(length) > plain.size()) {
    if (lengthError) *lengthError = true;
    return std::nullopt;
  }
  Bytes body(plain.begin() + static_cast<std::ptrdiff_t>(start),
             plain.begin() + static_cast<std::ptrdiff_t>(start + static_cast<size_t>(length)));
  if (flag == 0) return body;
  return DLCommonFunc::uncompressZippedData(body);
}

// The IV of the account-analysis connection: the packet's sequence id and bytes 5-16 of the
// server random.
Bytes newStationIv(int32_t sequenceId, const std::string& serverRandom) {
  // Four bytes of sequence id and twelve of the random make one 16-byte block. The random must
  // hold at least 16 bytes or the iterators run past its end; makeReqData and
  // getNewCprotocolBodyData test that first.
  Bytes iv;
  appendInt(iv, sequenceId);
  iv.insert(iv.end(), serverRandom.begin() + 4, serverRandom.begin() + 16);
  return iv;
}

// The fields of a handshake reply (GB18030 text) after its head; the reply type through `type`.
Value handshakeFields(const Bytes& body, int32_t& type) {
  // Text that cannot be decoded leaves an empty array and type 0. The callers take only an odd
  // type as success, so this ends in their error branch.
  Value fields = Value::array();
  type = 0;
  auto text = fnd::text::gb18030ToUtf8(fnd::text::bytesView(body));
  if (!text) return fields;
  size_t start = 0;
  for (;;) {
    // Every separator closes a field, so text that ends in one yields a last empty field, and an
    // empty body yields exactly one empty field. _parse0ProtocolData tests for that second case.
    const size_t end = text->find(kTradeFieldSeparator, start);
    fields.append(Value(text->substr(start, end == std::string::npos ? std::string::npos : end - start)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  type = DLCommonFunc::getTradeRequestType(fields);
  return fields;
}

// The value of the first field whose tag (text before its first "=") is `tag`.
std::optional<std::string> fieldValue(const Value& fields, std::string_view tag) {
  for (const Value& f : fields.items()) {
    const std::string& text = f.str();
    // Only the first "=" splits, so a value may contain more of them: "9030=a=b" gives "a=b" for
    // tag 9030. This matters for Base64 text, which can end in "=".
    const size_t eq = text.find('=');
    if (eq != std::string::npos && std::string_view(text).substr(0, eq) == tag) return text.substr(eq + 1);
  }
  return std::nullopt;
}

std::optional<Bytes> gb18030(const std::string& text) {
  auto encoded = fnd::text::utf8ToGb18030(text);
  if (!encoded) return std::nullopt;
  return Bytes(encoded->begin(), encoded->end());
}

// Ends with a separator, so the E and 0 builders can append their own fields directly.
std::string handshakeHead() {
  std::string text;
  for (const std::string& f : {std::string("21004=10000"), std::string("1205=10"),
                               "1202=" + YRKTradeDataInterface::clientVersion(), std::string("1750=2")}) {
    text += f;
    text += kTradeFieldSeparator;
  }
  return text;
}

}  // namespace yrk_trade_session

using namespace yrk_trade_session;

// ---- session values ----

int32_t YRKTradeDataManagement::cookie() const {
  // The session mutex is recursive because the builders and parsers hold it while they call other
  // methods that lock it again, such as makeReqData calling makeDProtocolData, which calls
  // cleanVerifyData.
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  return session_->cookie;
}
int32_t YRKTradeDataManagement::synID() const {
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  return session_->synID;
}
int32_t YRKTradeDataManagement::seqNumber() const {
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  return session_->seqNumber;
}
int32_t YRKTradeDataManagement::bProSeq() const {
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  return session_->bProSeq;
}
std::string YRKTradeDataManagement::cert() const {
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  return session_->cert;
}
void YRKTradeDataManagement::setCert(const std::string& pem) {
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  session_->cert = pem;
}
std::string YRKTradeDataManagement::serverRandomString() const {
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  return session_->serverRandomString;
}
std::string YRKTradeDataManagement::clientRandomString() const {
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  return session_->clientRandomString;
}

bool YRKTradeDataManagement::hasDProtocolVerified() const {
  // The test is for a session key, whichever exchange produced it: a successful D reply sets one,
  // and so does a complete 0 reply.
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  return session_->aesPrivatePwd.has_value();
}

void YRKTradeDataManagement::cleanVerifyData() {
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  session_->wipeKey();
  // With cookie 0 and synID -1 the next packet goes out with cookie 0 and sequence id 0, because
  // makeCommonPackHeader advances the id before using it.
  session_->cookie = 0;
  session_->synID = -1;
}

std::string YRKTradeDataManagement::getRandomString() {
  static constexpr const char* kClasses[3] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", "0123456789"};
  static constexpr uint32_t kSizes[3] = {26, 26, 10};
  std::string out;
  while (out.size() < 16) {
    // A class is drawn first and then a character in it, so a given digit turns up with chance
    // 1/30 and a given letter with 1/78. A failed draw returns an empty string, which callers must
    // test for.
    const auto cls = Crypto::randomUniform(3);
    if (!cls) return std::string();
    const auto index = Crypto::randomUniform(kSizes[*cls]);
    if (!index) return std::string();
    out.push_back(kClasses[*cls][*index]);
  }
  return out;
}

std::optional<std::string> YRKTradeDataManagement::rsaEncryption(const std::string& certPem, const std::string& plain) {
  // The BIO reads straight from certPem's memory, so the string has to outlive it; it is freed as
  // soon as the certificate has been parsed.
  BIO* bio = BIO_new_mem_buf(certPem.data(), static_cast<int>(certPem.size()));
  if (!bio) return std::nullopt;
  X509* x509 = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  if (!x509) return std::nullopt;
  // X509_get_pubkey returns a reference of its own, which is why the certificate can be freed
  // before the key is used and the key needs its own free at the end.
  EVP_PKEY* key = X509_get_pubkey(x509);
  X509_free(x509);
  if (!key) return std::nullopt;
  std::optional<std::string> result;
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key, nullptr);
  size_t length = 0;
  // The first encrypt call, with no output buffer, only reports the largest size; the second
  // writes the data and the real length, hence the resize. A key that is not RSA fails at the
  // padding step and gives nullopt.
  if (ctx && EVP_PKEY_encrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) == 1 &&
      EVP_PKEY_encrypt(ctx, nullptr, &length, reinterpret_cast<const uint8_t*>(plain.data()), plain.size()) == 1) {
    Bytes cipher(length);
    if (EVP_PKEY_encrypt(ctx, cipher.data(), &length, reinterpret_cast<const uint8_t*>(plain.data()), plain.size()) == 1) {
      cipher.resize(length);
      result = Base64::encode(cipher, false);
    }
  }
  EVP_PKEY_CTX_free(ctx);
  EVP_PKEY_free(key);
  return result;
}

// ---- building ----

void YRKTradeDataManagement::makeCommonPackHeader(Bytes& out, const Bytes* body, int8_t packageType) {
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  // The id advances for each packet built, with or without a body. The layout is CRC at 0, flag at
  // 4, type at 5, cookie at 6, sequence id at 10, and the length at 14 and again at 18; the body
  // starts at 22.
  session_->synID = nextOf(session_->synID);
  const int32_t sequence = session_->synID;
  const int32_t length = body ? static_cast<int32_t>(body->size()) : 0;
  Bytes packet(4, 0);
  packet.push_back(0);
  packet.push_back(static_cast<uint8_t>(packageType));
  appendInt(packet, session_->cookie);
  appendInt(packet, sequence);
  appendInt(packet, length);
  appendInt(packet, length);
  if (length > 0) packet.insert(packet.end(), body->begin(), body->end());
  // The CRC comes last because it covers everything after its own four bytes: with a 10-byte body
  // the packet is 32 bytes and the CRC runs over 28. isRecviveValidPackage repeats the same
  // calculation.
  const uint32_t crc = DLCommonFunc::getCrcValue(packet.data() + 4, packet.size() - 4);
  std::memcpy(packet.data(), &crc, 4);
  out.insert(out.end(), packet.begin(), packet.end());
}

bool YRKTradeDataManagement::makeDProtocolData(Bytes& out, const std::string& qsname, const std::string& cellPhone) {
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  // A new D exchange drops the old verification before anything can fail, so even a false return
  // leaves the session unverified.
  cleanVerifyData();
  Bytes block(kBlockLength);
  if (!Crypto::randomBytes(block)) return false;
  // The fields add up to 20 + 4 + 20 + 16 + 4 = 64 bytes.
  Bytes body;
  appendFixed(body, qsname, kDFieldLength);
  body.insert(body.end(), 4, 0);
  appendFixed(body, cellPhone, kDFieldLength);
  body.insert(body.end(), block.begin(), block.end());
  body.insert(body.end(), 4, 0);
  Session::wipe(session_->randStringData);
  // The random block is kept because _parseDProtocolData needs the same 16 bytes to derive the
  // session key from the reply.
  session_->randStringData = std::move(block);
  out.insert(out.end(), body.begin(), body.end());
  return true;
}

bool YRKTradeDataManagement::makeEProtocolData(Bytes& out, const std::string& qsName) {
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  cleanVerifyData();
  auto body = gb18030(handshakeHead() + "9030=" + qsName + kTradeFieldSeparator);
  if (!body) return false;
  out.insert(out.end(), body->begin(), body->end());
  return true;
}

bool YRKTradeDataManagement::make0ProtocolData(Bytes& out) {
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  // The certificate comes from setCert, which an accepted E reply calls, so the 0 exchange cannot
  // start before one is set.
  if (session_->cert.empty()) {
    CMLOG(CMLogLevelWarn, "没有可用的证书, 不能发起握手");
    return false;
  }
  std::string client = getRandomString();
  std::string factor = getRandomString();
  if (client.empty() || factor.empty()) return false;
  auto sealed = rsaEncryption(session_->cert, factor);
  if (!sealed) {
    CMLOG(CMLogLevelWarn, "证书公钥不可用, 不能发起握手");
    return false;
  }
  // The client random travels as plain text in 9030, while the password factor appears only in
  // RSA-encrypted form in 9032. Both go into the session key once the server random arrives.
  auto body = gb18030(handshakeHead() + "9030=" + client + kTradeFieldSeparator + "9031=1" + kTradeFieldSeparator + "9032=" + *sealed +
                      kTradeFieldSeparator);
  if (!body) return false;
  // The stored randoms are replaced only after every step that can fail has passed, so a failed
  // build leaves the earlier values in place.
  session_->wipeRandoms();
  session_->clientRandomString = std::move(client);
  session_->passwordFactor = std::move(factor);
  out.insert(out.end(), body->begin(), body->end());
  return true;
}

void YRKTradeDataManagement::makeCProtocolData(Bytes& out, const Bytes& sendData, bool) {
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  // The key must exist, and in new-station mode the server random must have 16 bytes. makeReqData
  // checks both before calling; any other caller has to do the same.
  const Bytes& key = *session_->aesPrivatePwd;
  Bytes plain;
  std::optional<Bytes> cipher;
  if (isNewMasterStationTag_) {
    // The HMAC covers the padded record, not the four zero bytes put after it. A 10-byte body
    // gives 20 + 23 = 43 bytes and 5 of padding, so 48 are encrypted.
    const Bytes record = innerRecord(session_->bProSeq, sendData, kNewStationPrefix);
    plain = Crypto::hmac(Crypto::DigestKind::MD5, key, record);
    plain.insert(plain.end(), 4, 0);
    plain.insert(plain.end(), record.begin(), record.end());
    // The IV takes the sequence id the packet's header is about to carry.
    cipher = Crypto::aes(Crypto::AESOperation::Encrypt, plain, key,
                         newStationIv(nextOf(session_->synID), session_->serverRandomString), 0);
  } else {
    const Bytes record = innerRecord(session_->seqNumber, sendData, kMainPrefix);
    plain = Crypto::md5(record);
    plain.insert(plain.end(), record.begin(), record.end());
    cipher = Crypto::aes(Crypto::AESOperation::Encrypt, plain, key, {}, Crypto::kECBMode);
  }
  // The plain buffer holds the unencrypted request, so it is overwritten before its memory is
  // released.
  OPENSSL_cleanse(plain.data(), plain.size());
  if (cipher) out.insert(out.end(), cipher->begin(), cipher->end());
  // Both counters advance whichever format was used. A D reply sets seqNumber and a 0 reply
  // restarts bProSeq at 0.
  session_->seqNumber = nextOf(session_->seqNumber);
  session_->bProSeq = nextOf(session_->bProSeq);
}

bool YRKTradeDataManagement::makeReqData(const Value& msg) {
  Value request = msg["ReqData"];
  if (!request.isDictionary()) return false;
  const int64_t type = request["PackageType"].intValue();
  Bytes body;
  // One lock spans the body, the header and the reading of synID. Another packet built in between
  // would advance synID, and then the IV of a new-station body would not match its header and
  // seqID would name the wrong packet.
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  switch (type) {
    case kPackageHandshake:
      if (!make0ProtocolData(body)) return false;
      break;
    case kPackageE:
      // Without a string parameter the builder is not called, and the packet goes out with an
      // empty body.
      if (request["ReqParam"].isString() && !makeEProtocolData(body, request["ReqParam"].stringValue())) return false;
      break;
    case kPackageC:
      if (!session_->aesPrivatePwd || (isNewMasterStationTag_ && session_->serverRandomString.size() < 16)) {
        CMLOG(CMLogLevelWarn, "未通过D协议验证, 不能发送C协议请求");
        return false;
      }
      if (request["ReqNSData"].isData()) makeCProtocolData(body, request["ReqNSData"].bytes());
      break;
    case kPackageD:
      if (auto account = request["ReqParam"].objectAs<MobileAccountInfo>()) {
        const std::string& code = account->verifyCode();
        Session::wipe(session_->verifyCodeData);
        // The verification code is not sent in the D body. It is kept here because the key derived
        // from the reply depends on it.
        session_->verifyCodeData.assign(code.begin(), code.end());
        if (!makeDProtocolData(body, account->qsName(), account->cellPhone())) return false;
      }
      break;
    case kPackageF:
      body = request["ReqNSData"].bytes();
      break;
    default:
      // Other types go out as a bare header with length 0, with the type cut to its low 8 bits.
      break;
  }
  Bytes packet;
  makeCommonPackHeader(packet, &body, static_cast<int8_t>(type));
  request.set("seqID", session_->synID);
  request.set("reqRetainCount", 1);
  request.set("packageData", Value::data(std::move(packet)));
  if (isTradeLogined()) startProtectTimerIfNeeded();
  return true;
}

// ---- checking and reading ----

bool YRKTradeDataManagement::isRecviveValidPackage(const Bytes& packet) {
  // The size test also protects the subtraction below, which would wrap around for fewer than 4
  // bytes.
  if (packet.size() < static_cast<size_t>(kHeaderLength)) return false;
  uint32_t crc = 0;
  std::memcpy(&crc, packet.data(), 4);
  return crc == DLCommonFunc::getCrcValue(packet.data() + 4, packet.size() - 4);
}

// The sequence id at offset 10, where makeCommonPackHeader writes it. In new-station mode it is
// also the first part of the IV.
int32_t YRKTradeDataManagement::packageTag(const Bytes& packet) { return intAt(packet, 10); }

bool YRKTradeDataManagement::IsEmptyPack(const Bytes& packet, int32_t headerLen) {
  return packet.size() < static_cast<size_t>(headerLen) || intAt(packet, 18) <= 0;
}

bool YRKTradeDataManagement::setEmptyPackageHeader(const Bytes& packet, const Value& rspData, int32_t headerLen) {
  // True means there is a body to read. False means the reply has been marked empty and the caller
  // should stop.
  if (!IsEmptyPack(packet, headerLen)) return true;
  Value response = rspData;
  response.set("isEmptyData", true);
  return false;
}

std::optional<Bytes> YRKTradeDataManagement::_getSubPackageData(const Bytes& packet) {
  const int32_t length = intAt(packet, 18);
  // The end is clipped to the bytes that arrived: a header that announces 100 body bytes in a
  // packet carrying 80 yields 80. A negative length counts as 0, so the end never falls before the
  // start.
  const size_t end = std::min(packet.size(), static_cast<size_t>(kHeaderLength) + static_cast<size_t>(std::max(0, length)));
  Bytes body(packet.begin() + std::min<std::ptrdiff_t>(kHeaderLength, static_cast<std::ptrdiff_t>(packet.size())),
             packet.begin() + static_cast<std::ptrdiff_t>(end));
  if (packet.size() <= 4 || packet[4] == 0) return body;
  return DLCommonFunc::uncompressZippedData(body);
}

std::optional<Bytes> YRKTradeDataManagement::_getCProtocolBodyData(const Bytes& body, bool* lengthError) {
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  // Ciphertext must be whole blocks. Together with the minimum of 16 + 13 = 29 plain bytes below,
  // the smallest body that can pass is 32 bytes.
  if (!session_->aesPrivatePwd || body.empty() || body.size() % kBlockLength != 0) return std::nullopt;
  auto plain = Crypto::aes(Crypto::AESOperation::Decrypt, body, *session_->aesPrivatePwd, {}, Crypto::kECBMode);
  if (!plain || plain->size() < kMainPrefix + kInnerHeader) return std::nullopt;
  const std::span<const uint8_t> rest(plain->data() + kMainPrefix, plain->size() - kMainPrefix);
  // The digest runs over the record with its padding, as makeCProtocolData computed it. A
  // mismatch, which a wrong key also causes, returns nullopt and leaves lengthError untouched.
  const Bytes digest = Crypto::md5(rest);
  if (!Crypto::constantTimeEquals(digest, std::span<const uint8_t>(plain->data(), kMainPrefix))) return std::nullopt;
  return innerBody(*plain, kMainPrefix, lengthError);
}

std::optional<Bytes> YRKTradeDataManagement::getNewCprotocolBodyData(const Bytes& body, int32_t sequenceId,
                                                                     bool* lengthError) {
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  if (!session_->aesPrivatePwd || session_->serverRandomString.size() < 16 || body.empty() ||
      body.size() % kBlockLength != 0)
    return std::nullopt;
  const Bytes& key = *session_->aesPrivatePwd;
  auto plain = Crypto::aes(Crypto::AESOperation::Decrypt, body, key,
                           newStationIv(sequenceId, session_->serverRandomString), 0);
  if (!plain || plain->size() < kNewStationPrefix + kInnerHeader) return std::nullopt;
  Bytes expected = Crypto::hmac(Crypto::DigestKind::MD5, key,
                                std::span<const uint8_t>(plain->data() + kNewStationPrefix,
                                                         plain->size() - kNewStationPrefix));
  // Adding the four zeros to the expected value makes the comparison cover the whole 20-byte
  // prefix, so nonzero bytes there are refused too.
  expected.insert(expected.end(), 4, 0);
  if (!Crypto::constantTimeEquals(expected, std::span<const uint8_t>(plain->data(), kNewStationPrefix)))
    return std::nullopt;
  return innerBody(*plain, kNewStationPrefix, lengthError);
}

std::shared_ptr<TRDPackageDataDProtocol> YRKTradeDataManagement::_parseDProtocolData(const Bytes& body) {
  auto reply = std::make_shared<TRDPackageDataDProtocol>();
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  if (body.empty()) {
    reply->result = 2;
    reply->errorMessage = "验证应答为空";
    return reply;
  }
  // A first byte of 0 is a refusal, and its message runs from byte 37 to the next NUL or the end
  // of the body.
  if (body[0] == 0) {
    reply->result = 2;
    std::string text;
    for (size_t i = 37; i < body.size() && body[i] != 0; ++i) text.push_back(static_cast<char>(body[i]));
    reply->errorMessage = fnd::text::decodeUtf8OrLatin1(text);
    return reply;
  }
  // One status byte, the 16-byte challenge and the 16-byte sealed block make 33 bytes. The three
  // numbers at 33, 37 and 41 are optional: intAt reads them as 0 when they are absent.
  if (body.size() < 1 + 2 * kBlockLength) {
    reply->result = 2;
    reply->errorMessage = "验证应答数据不完整";
    return reply;
  }
  const std::span<const uint8_t> challenge(body.data() + 1, kBlockLength);
  const std::span<const uint8_t> sealed(body.data() + 1 + kBlockLength, kBlockLength);
  session_->seqNumber = intAt(body, 33);
  reply->crc = intAt(body, 37);
  reply->isnoyyb = intAt(body, 41);
  // The key mixes the server's challenge, the verification code and the random block sent with the
  // request. It counts only if it decrypts the sealed block back to the challenge, so a wrong code
  // ends in result 1 and no key is stored.
  Bytes key = Crypto::md5OfSecrets({challenge, session_->verifyCodeData, session_->randStringData});
  auto opened = Crypto::aes(Crypto::AESOperation::Decrypt, sealed, key, {}, Crypto::kECBMode);
  if (opened && Crypto::constantTimeEquals(*opened, challenge)) {
    session_->wipeKey();
    session_->aesPrivatePwd = std::move(key);
    reply->result = 0;
  } else {
    Session::wipe(key);
    reply->result = 1;
  }
  return reply;
}

std::shared_ptr<TRDPackageDataEProtocol> YRKTradeDataManagement::_parseEProtocolData(const Bytes& body) {
  auto reply = std::make_shared<TRDPackageDataEProtocol>();
  const Value fields = handshakeFields(body, reply->requestType);
  if (reply->requestType % 2 == 1) {
    reply->cert = fieldValue(fields, "9030");
    // The reply carries the certificate either way, but the session takes it over only when
    // acceptCertificate agrees.
    if (reply->cert && acceptCertificate(*reply->cert)) setCert(*reply->cert);
  } else {
    reply->errorMessage = fieldValue(fields, "21009");
  }
  return reply;
}

std::shared_ptr<TRDPackageData0Protocol> YRKTradeDataManagement::_parse0ProtocolData(const Bytes& body) {
  auto reply = std::make_shared<TRDPackageData0Protocol>();
  const Value fields = handshakeFields(body, reply->requestType);
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  // The new-station sequence restarts on any 0 reply, a refused one included.
  session_->bProSeq = 0;
  if (reply->requestType % 2 != 1) {
    reply->errorMessage = fieldValue(fields, "21009");
    return reply;
  }
  reply->cookieData = fieldValue(fields, "1208");
  reply->dictionaryFile = fieldValue(fields, "9030");
  reply->departmentFile = fieldValue(fields, "9031");
  reply->loginType = fieldValue(fields, "9032");
  reply->serverRandomStr = fieldValue(fields, "9033");
  reply->algorithmType = fieldValue(fields, "9034");
  // This replaces the cookie parseResponseDataToMeta took from the packet header just before.
  if (reply->cookieData) session_->cookie = fnd::text::intValue(*reply->cookieData);
  if (reply->serverRandomStr) {
    Session::wipe(session_->serverRandomString);
    session_->serverRandomString = *reply->serverRandomStr;
  }
  const bool hasFields = fields.count() > 0 && !(fields.count() == 1 && fields[0].str().empty());
  // The IV needs 12 bytes of the server random after its fourth: a shorter one gives no key.
  if (hasFields && session_->serverRandomString.size() >= 16) {
    session_->wipeKey();
    // The random and the factor from make0ProtocolData are combined with the server random. The
    // order of the three is part of the result, so changing it gives a different key.
    session_->aesPrivatePwd = Crypto::md5OfSecrets({Crypto::bytesOf(session_->clientRandomString),
                                                    Crypto::bytesOf(session_->passwordFactor),
                                                    Crypto::bytesOf(session_->serverRandomString)});
  } else {
    CMLOG(CMLogLevelWarn, "握手应答不完整, 没有会话密钥");
  }
  return reply;
}

// ---- parsing ----

void YRKTradeDataManagement::parseResponseDataToMeta(const Bytes& packet, const Value& msg) {
  Value request = msg["ReqData"];
  Value response = msg["RspData"];
  if (!setEmptyPackageHeader(packet, response)) return;
  // When no parsing is asked for, the caller receives the whole packet, header included and body
  // still encrypted or compressed.
  if (!request["NeedParserRspData"].boolValue()) {
    response.set("RspMetaData", Value::data(packet));
    response.set("responseFlag", 1);
    return;
  }
  response.set("FuncID", msg["FuncID"]);
  // A flagged body that does not inflate counts as empty: a session answer is still read (its
  // parser reports the failure and the header's cookie is kept); C and F answers write nothing.
  std::optional<Bytes> body = _getSubPackageData(packet);
  if (!body) body = Bytes();
  // The index is in range: a positive length at offset 18 was found above, which takes at least 22
  // bytes.
  const int8_t type = static_cast<int8_t>(packet[5]);
  switch (type) {
    case kPackageHandshake:
    case kPackageD:
    case kPackageE: {
      {
        std::lock_guard<std::recursive_mutex> lock(session_->mutex);
        // The header cookie is stored before the body is parsed. The other way round it would
        // overwrite the cookie a 0 reply delivers in field 1208.
        session_->cookie = intAt(packet, 6);
      }
      Value reply;
      if (type == kPackageD) reply = Value(_parseDProtocolData(*body));
      if (type == kPackageE) reply = Value(_parseEProtocolData(*body));
      if (type == kPackageHandshake) reply = Value(_parse0ProtocolData(*body));
      response.set("RspMetaData", reply);
      response.set("responseFlag", 1);
      return;
    }
    case kPackageC: {
      bool lengthError = false;
      body = isNewMasterStationTag_ ? getNewCprotocolBodyData(*body, packageTag(packet), &lengthError)
                                    : _getCProtocolBodyData(*body, &lengthError);
      if (lengthError) {
        CMLOG(CMLogLevelError, "交易应答的内部长度超出记录");
        response.set("responseFlag", 0);
        response.set("errorMsg", kBadInnerLengthMsg);
        return;
      }
      // A reply that fails the key, size or digest checks ends here without a responseFlag, unlike
      // a bad inner length, which is reported with a message.
      if (!body) return;
      [[fallthrough]];
    }
    case kPackageF: {
      // F bodies arrive here as they came and C bodies already decrypted; from this point both are
      // handled alike.
      if (body->empty()) return;
      const std::string className = request["RspClass"].stringValue();
      if (className.empty()) {
        response.set("responseFlag", 0);
        return;
      }
      auto reply = fnd::ClassRegistry::shared().createAs<YRKTradeResponseDataBase>(className);
      if (!reply) {
        response.set("responseFlag", 0);
        return;
      }
      const uint32_t headerLen = isNewMasterStationTag_ ? kNewStationReplyHeaderLen : kMainReplyHeaderLen;
      reply->setIsNewMasterStationTag(isNewMasterStationTag_);
      reply->setTradeDataManagement(sharedAs<YRKTradeDataManagement>());
      uint32_t result = 0;
      try {
        // The error dictionary and the request parameters are in place before parseFromData runs,
        // and its return value becomes the responseFlag.
        reply->parseErrorDictFromData(*body, headerLen);
        reply->setRequestParams(request["ReqParam"]);
        result = reply->parseFromData(*body, headerLen);
      } catch (const std::exception& e) {
        CMLOG(CMLogLevelError, "交易应答%@无法解析: %@", className, e.what());
        result = 0;
      }
      // The object is handed over even after an exception, then with responseFlag 0, so receivers
      // must look at the flag before using it.
      response.set("RspMetaData", Value(std::static_pointer_cast<fnd::Object>(reply)));
      response.set("responseFlag", result);
      return;
    }
    default:
      return;
  }
}

}  // namespace yrk
