#pragma once
// The trade packet as the loopback trade gateway writes and reads it, from the formats alone (no
// client code is shared, so a layout error on either side fails a test):
//
//   offset 0  uint32 CRC-32 (IEEE: reflected 0xEDB88320) of every byte from offset 4 on
//          4  uint8  compress flag (a reply body may be zlib-compressed)
//          5  int8   package type: 0 handshake, 1 keep-alive, 12 C, 13 D, 14 E, 15 F
//          6  int32  cookie          10 int32 sequence id
//          14 int32  body length     18 int32 body length again (the one readers take)
//   all little-endian; then the body.
//
// Bodies are "tag=value" fields, each closed by 0x01. The C body is encrypted: an inner record
// (int32 inner sequence, flag byte, int32 length twice, the text, zero padding) behind a prefix
// (MD5 of the record on the main connection; HMAC-MD5 under the key and four zero bytes on the
// account-analysis connection), AES-128 over the whole (ECB on the main connection; CBC with
// IV = the packet's sequence id and bytes 5-16 of the server random on the other).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillon::tradegateway {

using Bytes = std::vector<uint8_t>;

inline constexpr size_t kHeaderLength = 22;
inline constexpr size_t kMaxBodyLength = size_t(16) << 20;
inline constexpr char kSeparator = '\x01';

enum PackageType : int8_t { kHandshake = 0, kKeepAlive = 1, kCommon = 12, kVerify = 13, kCertificate = 14, kRaw = 15 };

// Little-endian writer and reader of our own.
class ByteWriter {
 public:
  void u8(uint8_t v) { out_.push_back(v); }
  void i32(int32_t v);
  void bytes(const Bytes& b) { out_.insert(out_.end(), b.begin(), b.end()); }
  void text(std::string_view s) { out_.insert(out_.end(), s.begin(), s.end()); }
  void zeros(size_t n) { out_.insert(out_.end(), n, 0); }
  Bytes& data() { return out_; }

 private:
  Bytes out_;
};

class ByteReader {
 public:
  explicit ByteReader(const Bytes& data, size_t pos = 0) : data_(data), pos_(pos) {}
  bool has(size_t n) const { return pos_ + n <= data_.size(); }
  uint8_t u8() { return has(1) ? data_[pos_++] : 0; }
  int32_t i32();
  Bytes take(size_t n);
  size_t position() const { return pos_; }

 private:
  const Bytes& data_;
  size_t pos_;
};

uint32_t crc32(const uint8_t* data, size_t size);

struct Packet {
  uint8_t compress = 0;
  int8_t type = 0;
  int32_t cookie = 0;
  int32_t sequence = 0;
  Bytes body;
};

// A whole packet with its CRC.
Bytes framePacket(const Packet& packet);
// Cuts the whole packets at the front of `buffer` (removing them). Answers false when the front
// cannot be a packet: a length beyond kMaxBodyLength or below 0.
bool cutPackets(Bytes& buffer, std::vector<Packet>& out, std::vector<bool>* crcOk = nullptr);

// ---- tag=value text ----
using Fields = std::vector<std::pair<std::string, std::string>>;
// "tag=value" 0x01 for every field.
std::string joinFields(const Fields& fields);
// The fields of a body in order; a field without "=" has an empty value and tag = the text.
// Empty fields (two 0x01 in a row) are kept with an empty tag.
Fields splitFields(std::string_view text);
std::optional<std::string> valueOf(const Fields& fields, std::string_view tag);
// A request's parameter: the value of the last field of `tag`, "" when there is none.
std::string paramOf(const Fields& fields, std::string_view tag);
// A gateway's answer to `function`: the protocol ("YRK1.0"), the answer's number (function + 1),
// then `rest`.
Fields answerFields(int function, Fields rest);
// A refusal of `function`: its own number, the error code (21008) and the error text (21009).
Fields refusalFields(int function, const std::string& code, const std::string& text);
// One list: start, the total (1289) when given, one record per entry, end.
void appendList(Fields& out, const std::vector<Fields>& records, std::optional<size_t> total = std::nullopt);
// One page of a list: the records [first, first + count) of `all`, with the total of `all`. A
// count of 0 sets no limit: every record from `first` (clients that page by themselves send it).
void appendPage(Fields& out, const std::vector<Fields>& all, size_t first, size_t count);
// An answer to `function` that holds one page of `all` (appendPage).
Fields pageAnswer(int function, const std::vector<Fields>& all, size_t first, size_t count);
// An answer read back, as a peer in front of the gateway reads the book's answers: a refusal's
// code (21008) and text (21009), or the records of its list (tag -> value, between 21002 and
// 21003).
struct AnswerRecords {
  bool refused = false;
  std::string code, message;
  std::vector<std::map<std::string, std::string>> records;
};
AnswerRecords readAnswer(const Fields& fields);
// An answer to `function` that holds a list of one record.
Fields recordAnswer(int function, Fields record);

// ---- numbers of a request ----
// Fields come from the client: these read only plain decimal digits, so that no "nan", "inf",
// sign, exponent, spaces or trailing text passes as a number.
// A decimal text ("12", "12.5", "12.50") in units of 10^-decimals (at most 9 whole digits and
// 24 characters); none when it is no plain decimal or has a digit other than 0 finer than
// 10^-decimals.
std::optional<int64_t> parsePrice(std::string_view text, int decimals);
// A whole count of at most 12 digits; none for anything else.
std::optional<int64_t> parseCount(std::string_view text);

// ---- crypto and compression ----
Bytes md5(const Bytes& data);
Bytes hmacMd5(const Bytes& key, const Bytes& data);
std::optional<Bytes> aes128(bool encrypt, const Bytes& data, const Bytes& key, const Bytes* iv);
bool randomBytes(uint8_t* out, size_t n);
uint32_t randomNumber();
// `n` characters drawn at random from `alphabet`.
std::string randomText(size_t n, std::string_view alphabet);
inline constexpr std::string_view kDigits = "0123456789";
inline constexpr std::string_view kHexDigits = "0123456789abcdef";
// RSA (PKCS #1 v1.5) decryption under a PEM private key.
std::optional<Bytes> rsaOpen(const std::string& keyPem, const Bytes& sealed);
Bytes deflate(const Bytes& data);
std::optional<Bytes> inflate(const Bytes& data);
std::string base64(const Bytes& data);
std::optional<Bytes> unbase64(std::string_view text);

// ---- the C inner record ----
Bytes innerRecord(int32_t sequence, const Bytes& body, size_t prefixLength, uint8_t flag = 0);
struct InnerRecord {
  int32_t sequence = 0;
  uint8_t flag = 0;
  Bytes body;
};
enum class OpenError { None, BadCipher, BadPrefix, BadLength };
// Opens an encrypted C body of the main connection.
std::optional<InnerRecord> openMain(const Bytes& cipher, const Bytes& key, OpenError& error);
Bytes sealMain(const Bytes& record, const Bytes& key);
// The account-analysis forms (IV from the sequence id and the server random).
Bytes newStationIv(int32_t sequence, const std::string& serverRandom);
std::optional<InnerRecord> openNewStation(const Bytes& cipher, const Bytes& key, const Bytes& iv, OpenError& error);
Bytes sealNewStation(const Bytes& record, const Bytes& key, const Bytes& iv);

}  // namespace quillon::tradegateway
