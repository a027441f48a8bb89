#include "TradeWire.h"

#include <cstring>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/md5.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <zlib.h>

namespace quillon::tradegateway {

std::optional<int64_t> parsePrice(std::string_view text, int decimals) {
  if (text.empty() || text.size() > 24) return std::nullopt;
  int64_t whole = 0, frac = 0;
  int fracDigits = 0;
  bool dot = false, digits = false;
  for (char ch : text) {
    if (ch == '.' && !dot) {
      dot = true;
      continue;
    }
    if (ch < '0' || ch > '9') return std::nullopt;
    digits = true;
    if (!dot) {
      if (whole > 100000000) return std::nullopt;
      whole = whole * 10 + (ch - '0');
    } else if (fracDigits < decimals) {
      frac = frac * 10 + (ch - '0');
      ++fracDigits;
    } else if (ch != '0') {
      return std::nullopt;  // finer than the price step
    }
  }
  if (!digits) return std::nullopt;
  int64_t unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  while (fracDigits < decimals) {
    frac *= 10;
    ++fracDigits;
  }
  return whole * unit + frac;
}

std::optional<int64_t> parseCount(std::string_view text) {
  if (text.empty() || text.size() > 12) return std::nullopt;
  int64_t v = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    v = v * 10 + (ch - '0');
  }
  return v;
}

void ByteWriter::i32(int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

int32_t ByteReader::i32() {
  if (!has(4)) return 0;
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
  pos_ += 4;
  return static_cast<int32_t>(u);
}

Bytes ByteReader::take(size_t n) {
  if (!has(n)) return {};
  Bytes out(data_.begin() + static_cast<std::ptrdiff_t>(pos_), data_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
  pos_ += n;
  return out;
}

uint32_t crc32(const uint8_t* data, size_t size) {
  static const auto table = [] {
    std::vector<uint32_t> t(256);
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  if (size == 0) return 0;
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

Bytes framePacket(const Packet& p) {
  ByteWriter w;
  w.i32(0);
  w.u8(p.compress);
  w.u8(static_cast<uint8_t>(p.type));
  w.i32(p.cookie);
  w.i32(p.sequence);
  w.i32(static_cast<int32_t>(p.body.size()));
  w.i32(static_cast<int32_t>(p.body.size()));
  w.bytes(p.body);
  Bytes& out = w.data();
  const uint32_t crc = crc32(out.data() + 4, out.size() - 4);
  for (int i = 0; i < 4; ++i) out[static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
  return out;
}

bool cutPackets(Bytes& buffer, std::vector<Packet>& out, std::vector<bool>* crcOk) {
  size_t pos = 0;
  bool ok = true;
  while (buffer.size() - pos >= kHeaderLength) {
    ByteReader r(buffer, pos);
    const uint32_t crc = static_cast<uint32_t>(r.i32());
    Packet p;
    p.compress = r.u8();
    p.type = static_cast<int8_t>(r.u8());
    p.cookie = r.i32();
    p.sequence = r.i32();
    r.i32();
    const int32_t length = r.i32();
    if (length < 0 || static_cast<size_t>(length) > kMaxBodyLength) {
      ok = false;
      break;
    }
    if (buffer.size() - pos < kHeaderLength + static_cast<size_t>(length)) break;
    p.body = r.take(static_cast<size_t>(length));
    if (crcOk) crcOk->push_back(crc == crc32(buffer.data() + pos + 4, kHeaderLength - 4 + static_cast<size_t>(length)));
    out.push_back(std::move(p));
    pos += kHeaderLength + static_cast<size_t>(length);
  }
  buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(pos));
  return ok;
}

std::string joinFields(const Fields& fields) {
  std::string out;
  for (const auto& [tag, value] : fields) {
    out += tag;
    out += '=';
    out += value;
    out += kSeparator;
  }
  return out;
}

Fields splitFields(std::string_view text) {
  Fields out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(kSeparator, start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view field = text.substr(start, end - start);
    const size_t eq = field.find('=');
    if (eq == std::string_view::npos)
      out.emplace_back(std::string(field), std::string());
    else
      out.emplace_back(std::string(field.substr(0, eq)), std::string(field.substr(eq + 1)));
    start = end + 1;
  }
  return out;
}

std::optional<std::string> valueOf(const Fields& fields, std::string_view tag) {
  for (const auto& [t, v] : fields)
    if (t == tag) return v;
  return std::nullopt;
}

std::string paramOf(const Fields& fields, std::string_view tag) {
  for (auto it = fields.rbegin(); it != fields.rend(); ++it)
    if (it->first == tag) return it->second;
  return "";
}

Bytes md5(const Bytes& data) {
  Bytes out(16);
  unsigned int n = 0;
  EVP_Digest(data.data(), data.size(), out.data(), &n, EVP_md5(), nullptr);
  return out;
}

Bytes hmacMd5(const Bytes& key, const Bytes& data) {
  Bytes out(16);
  unsigned int n = 16;
  HMAC(EVP_md5(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), out.data(), &n);
  return out;
}

std::optional<Bytes> aes128(bool encrypt, const Bytes& data, const Bytes& key, const Bytes* iv) {
  if (key.size() != 16 || data.size() % 16 != 0 || (iv && iv->size() != 16)) return std::nullopt;
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  if (!ctx) return std::nullopt;
  Bytes out(data.size() + 16);
  int n1 = 0;
  int n2 = 0;
  const bool ok = EVP_CipherInit_ex(ctx, iv ? EVP_aes_128_cbc() : EVP_aes_128_ecb(), nullptr, key.data(),
                                    iv ? iv->data() : nullptr, encrypt ? 1 : 0) == 1 &&
                  EVP_CIPHER_CTX_set_padding(ctx, 0) == 1 &&
                  EVP_CipherUpdate(ctx, out.data(), &n1, data.data(), static_cast<int>(data.size())) == 1 &&
                  EVP_CipherFinal_ex(ctx, out.data() + n1, &n2) == 1;
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) return std::nullopt;
  out.resize(static_cast<size_t>(n1 + n2));
  return out;
}

std::optional<Bytes> rsaOpen(const std::string& keyPem, const Bytes& sealed) {
  BIO* bio = BIO_new_mem_buf(keyPem.data(), static_cast<int>(keyPem.size()));
  EVP_PKEY* key = bio ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr) : nullptr;
  BIO_free(bio);
  if (!key) return std::nullopt;
  std::optional<Bytes> out;
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key, nullptr);
  size_t length = 0;
  if (ctx && EVP_PKEY_decrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) == 1 &&
      EVP_PKEY_decrypt(ctx, nullptr, &length, sealed.data(), sealed.size()) == 1) {
    Bytes plain(length);
    if (EVP_PKEY_decrypt(ctx, plain.data(), &length, sealed.data(), sealed.size()) == 1) {
      plain.resize(length);
      out = std::move(plain);
    }
  }
  EVP_PKEY_CTX_free(ctx);
  EVP_PKEY_free(key);
  return out;
}

bool randomBytes(uint8_t* out, size_t n) { return RAND_bytes(out, static_cast<int>(n)) == 1; }

uint32_t randomNumber() {
  uint32_t v = 0;
  randomBytes(reinterpret_cast<uint8_t*>(&v), sizeof v);
  return v;
}

std::string randomText(size_t n, std::string_view alphabet) {
  std::string out;
  while (out.size() < n) out.push_back(alphabet[randomNumber() % alphabet.size()]);
  return out;
}

Bytes deflate(const Bytes& data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  Bytes out(size);
  if (compress(out.data(), &size, data.data(), static_cast<uLong>(data.size())) != Z_OK) return {};
  out.resize(size);
  return out;
}

std::optional<Bytes> inflate(const Bytes& data) {
  z_stream zs{};
  if (inflateInit2(&zs, 15 + 32) != Z_OK) return std::nullopt;
  zs.next_in = const_cast<Bytef*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  Bytes out;
  uint8_t chunk[4096];
  int status = Z_OK;
  while (status == Z_OK) {
    zs.next_out = chunk;
    zs.avail_out = sizeof chunk;
    status = ::inflate(&zs, Z_NO_FLUSH);
    out.insert(out.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
    if (out.size() > kMaxBodyLength) status = Z_MEM_ERROR;
  }
  inflateEnd(&zs);
  if (status != Z_STREAM_END) return std::nullopt;
  return out;
}

std::string base64(const Bytes& data) {
  std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(), static_cast<int>(data.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::optional<Bytes> unbase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  Bytes out(3 * text.size() / 4 + 1);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  size_t size = static_cast<size_t>(n);
  if (!text.empty() && text.back() == '=') --size;
  if (text.size() > 1 && text[text.size() - 2] == '=') --size;
  out.resize(size);
  return out;
}

Bytes innerRecord(int32_t sequence, const Bytes& body, size_t prefixLength, uint8_t flag) {
  ByteWriter w;
  w.i32(sequence);
  w.u8(flag);
  w.i32(static_cast<int32_t>(body.size()));
  w.i32(static_cast<int32_t>(body.size()));
  w.bytes(body);
  const size_t total = prefixLength + w.data().size();
  w.zeros((16 - total % 16) % 16);
  return w.data();
}

Fields answerFields(int function, Fields rest) {
  Fields out = {{"8", "YRK1.0"}, {"21004", std::to_string(function + 1)}};
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

Fields refusalFields(int function, const std::string& code, const std::string& text) {
  return {{"8", "YRK1.0"}, {"21004", std::to_string(function)}, {"21008", code}, {"21009", text}};
}

void appendList(Fields& out, const std::vector<Fields>& records, std::optional<size_t> total) {
  out.emplace_back("21000", "");
  if (total) out.emplace_back("1289", std::to_string(*total));
  for (const Fields& r : records) {
    out.emplace_back("21002", "");
    out.insert(out.end(), r.begin(), r.end());
    out.emplace_back("21003", "");
  }
  out.emplace_back("21001", "");
}

void appendPage(Fields& out, const std::vector<Fields>& all, size_t first, size_t count) {
  std::vector<Fields> page;
  for (size_t i = first; i < all.size() && (count == 0 || page.size() < count); ++i) page.push_back(all[i]);
  appendList(out, page, all.size());
}

Fields pageAnswer(int function, const std::vector<Fields>& all, size_t first, size_t count) {
  Fields rest;
  appendPage(rest, all, first, count);
  return answerFields(function, std::move(rest));
}

Fields recordAnswer(int function, Fields record) {
  Fields rest;
  appendList(rest, {std::move(record)});
  return answerFields(function, std::move(rest));
}

namespace trade_wire {

std::optional<InnerRecord> readInner(const Bytes& plain, size_t prefix, OpenError& error) {
  ByteReader r(plain, prefix);
  InnerRecord rec;
  rec.sequence = r.i32();
  rec.flag = r.u8();
  r.i32();
  const int32_t length = r.i32();
  if (length < 0 || !r.has(static_cast<size_t>(length))) {
    error = OpenError::BadLength;
    return std::nullopt;
  }
  rec.body = r.take(static_cast<size_t>(length));
  return rec;
}

}  // namespace trade_wire

std::optional<InnerRecord> openMain(const Bytes& cipher, const Bytes& key, OpenError& error) {
  error = OpenError::None;
  auto plain = aes128(false, cipher, key, nullptr);
  if (!plain || plain->size() < 16 + 13) {
    error = OpenError::BadCipher;
    return std::nullopt;
  }
  const Bytes rest(plain->begin() + 16, plain->end());
  if (md5(rest) != Bytes(plain->begin(), plain->begin() + 16)) {
    error = OpenError::BadPrefix;
    return std::nullopt;
  }
  return trade_wire::readInner(*plain, 16, error);
}

Bytes sealMain(const Bytes& record, const Bytes& key) {
  Bytes plain = md5(record);
  plain.insert(plain.end(), record.begin(), record.end());
  return aes128(true, plain, key, nullptr).value_or(Bytes());
}

Bytes newStationIv(int32_t sequence, const std::string& serverRandom) {
  ByteWriter w;
  w.i32(sequence);
  w.text(std::string_view(serverRandom).substr(4, 12));
  return w.data();
}

std::optional<InnerRecord> openNewStation(const Bytes& cipher, const Bytes& key, const Bytes& iv, OpenError& error) {
  error = OpenError::None;
  auto plain = aes128(false, cipher, key, &iv);
  if (!plain || plain->size() < 20 + 13) {
    error = OpenError::BadCipher;
    return std::nullopt;
  }
  const Bytes rest(plain->begin() + 20, plain->end());
  Bytes expected = hmacMd5(key, rest);
  expected.insert(expected.end(), 4, 0);
  if (expected != Bytes(plain->begin(), plain->begin() + 20)) {
    error = OpenError::BadPrefix;
    return std::nullopt;
  }
  return trade_wire::readInner(*plain, 20, error);
}

Bytes sealNewStation(const Bytes& record, const Bytes& key, const Bytes& iv) {
  Bytes plain = hmacMd5(key, record);
  plain.insert(plain.end(), 4, 0);
  plain.insert(plain.end(), record.begin(), record.end());
  return aes128(true, plain, key, &iv).value_or(Bytes());
}

AnswerRecords readAnswer(const Fields& fields) {
  AnswerRecords out;
  std::optional<std::map<std::string, std::string>> current;
  for (const auto& [tag, value] : fields) {
    if (tag == "21008") {
      out.refused = true;
      out.code = value;
    } else if (tag == "21009") {
      out.message = value;
    } else if (tag == "21002") {
      current.emplace();
    } else if (tag == "21003") {
      if (current) out.records.push_back(*current);
      current.reset();
    } else if (current) {
      (*current)[tag] = value;
    }
  }
  return out;
}

}  // namespace quillon::tradegateway
