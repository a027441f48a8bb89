// The trade packet and the session crypto in memory: request dictionaries and headers by package
// type, the D body, C bodies both ways on both connections (opened and sealed by the gateway's
// own implementation of the formats), what the packet layer writes for each kind of reply, and what
// the login builders send and leave behind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "Foundation/Bundle.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Text.h"
#include "TradeGatewayCertificates.h"
#include "TradeWire.h"
#include "testing/TradeGatewayTestSupport.h"
#include "testing/TradeSessionTestSupport.h"

namespace yrk {
namespace TradePacket_test {

namespace wire = quillon::tradegateway;
using wire::Bytes;

// Both conversions copy byte for byte with no change of character set, and embedded zero bytes
// survive. The comparisons of padded fields below depend on that.
std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }
Bytes bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

using test::tradeMessage;

// The packet a request dictionary becomes, read back by the gateway's cutter.
struct Built {
  // Stays false when the manager refuses the request. The other members then keep their defaults
  // and say nothing about a packet.
  bool made = false;
  Bytes raw;
  wire::Packet packet;
  bool crcOk = false;
};

// Wraps the request in a trade message, lets makeReqData write the packet and its sequence number
// into that message, and cuts the packet open again with the gateway's code. Each call uses the
// manager's real counters, so the order of calls on one manager affects the sequence numbers.
Built build(YRKTradeDataManagement& manager, const fnd::Value& request) {
  Built b;
  fnd::Value msg = tradeMessage(request);
  b.made = manager.makeReqData(msg);
  if (!b.made) return b;
  b.raw = msg["ReqData"]["packageData"].bytes();
  // cutPackets consumes the buffer it is given, so it works on a copy and raw keeps the whole
  // packet for the tests that look at header bytes.
  Bytes buffer = b.raw;
  std::vector<wire::Packet> packets;
  std::vector<bool> crc;
  EXPECT_TRUE(wire::cutPackets(buffer, packets, &crc));
  EXPECT_EQ(packets.size(), 1u);
  EXPECT_TRUE(buffer.empty());
  // The EXPECT lines above record a failure but do not stop, so this guard keeps packets[0] and
  // crc[0] from being read when nothing was cut.
  if (!packets.empty()) {
    b.packet = packets[0];
    b.crcOk = crc[0];
  }
  // The number noted in the message has to be the one in the header, since the message is where
  // the caller finds it.
  EXPECT_EQ(msg["ReqData"]["seqID"].intValue(), b.packet.sequence);
  return b;
}

std::shared_ptr<MobileAccountInfo> mobile(const std::string& broker, const std::string& phone, const std::string& code) {
  auto a = std::make_shared<MobileAccountInfo>();
  a->setQsName(broker);
  a->setCellPhone(phone);
  a->setVerifyCode(code);
  return a;
}

// A D exchange in memory (first inner sequence 77, cookie 99); answers the session key.
Bytes verify(YRKTradeDataManagement& manager, const std::string& password) {
  // The gateway's side of the exchange uses a fixed code. A password equal to it completes the
  // verification and any other leaves the manager without a session key, which lets a test choose
  // the outcome through one argument.
  return test::verifyInMemory(manager, password, "246810", 77, 99);
}

class TradePacketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::quietSharedDataManagement();
    // A reply's class is found through the name in RspClass. Without the registration, the rows
    // below that expect a parsed object would end like the row with an unknown class.
    registerTradeReplyClasses();
  }
  // GoogleTest creates a new fixture object for each test, so each starts with a manager that has
  // no key and untouched counters.
  std::shared_ptr<YRKTradeDataManagement> manager = YRKTradeDataManagement::create();
};

TEST_F(TradePacketTest, RequestDictionariesAndHeadersByPackageType) {
  struct Case {
    const char* what;
    fnd::Value request;
    bool made;
    int8_t type;
    // Counts the bytes after the 22-byte header.
    size_t bodyLength;
    int32_t sequence;  // D and E reset the session: their packets carry 0
  };
  // The expected length must be taken after the conversion. The four Chinese characters need 8
  // bytes in GB18030 but 12 in UTF-8, so measuring the unconverted text would give a body 4 bytes
  // too long.
  const std::string e = *fnd::text::utf8ToGb18030(wire::joinFields(
      {{"21004", "10000"}, {"1205", "10"}, {"1202", YRKTradeDataInterface::clientVersion()}, {"1750", "2"}, {"9030", "云澄测试"}}));
  const std::string f = wire::joinFields({{"8", "YRK1.0"}, {"21004", "13028"}, {"2002", "13800138000"}});
  // The rows share one manager and their order matters. Keep-alive takes sequence 1 after D, E
  // sets the count back, and so F gets 1 again. The last two rows are refused because the
  // fixture's manager has neither a session key nor a certificate.
  const Case cases[] = {
      {"D", YRKTradeBaseInterface::makeRequestDProtocol(mobile("Q", "1", "c")), true, 13, 64, 0},
      {"keep-alive", YRKTradeBaseInterface::makeRequest1Protocol(), true, 1, 0, 1},
      {"E", YRKTradeBaseInterface::makeRequestEProtocol("云澄测试"), true, 14, e.size(), 0},
      {"F", YRKTradeDataInterface::makeRequestRegistCellPhone("13800138000"), true, 15, f.size(), 1},
      {"C before a session key", YRKTradeDataInterface::makeRequestSupportLoginType(), false, 12, 0, 0},
      {"0 without a certificate", YRKTradeBaseInterface::makeRequest0Protocol(), false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.request["PackageType"].intValue(), c.type);
    Built b = build(*manager, c.request);
    EXPECT_EQ(b.made, c.made);
    if (!c.made) continue;
    EXPECT_TRUE(b.crcOk);
    EXPECT_EQ(b.packet.type, c.type);
    EXPECT_EQ(b.packet.compress, 0);
    EXPECT_EQ(b.packet.cookie, 0);
    EXPECT_EQ(b.packet.sequence, c.sequence);
    // For D this is 22 + 64 = 86 bytes. The header ends with two length fields, at offsets 14 and
    // 18, and the body starts at 22.
    EXPECT_EQ(b.raw.size(), 22 + c.bodyLength);
    // The body length is written twice in the header, and both copies must agree in a packet that
    // the client sends.
    EXPECT_EQ(text(Bytes(b.raw.begin() + 14, b.raw.begin() + 18)), text(Bytes(b.raw.begin() + 18, b.raw.begin() + 22)));
    if (c.type == 14) {
      EXPECT_EQ(text(b.packet.body), e);
    }
    if (c.type == 15) {
      EXPECT_EQ(text(b.packet.body), f);
    }
  }
  EXPECT_TRUE(YRKTradeBaseInterface::makeRequest1Protocol()["isNoResponse"].boolValue());
  const fnd::Value heartbeat = YRKTradeDataInterface::makeRequestHeartBeat();
  EXPECT_EQ(text(heartbeat["ReqNSData"].bytes()), wire::joinFields({{"8", "CTRL1.0"}, {"21004", "10"}}));
  // The absence of the key is tested with hasKey, because reading it as a number could not tell a
  // missing entry from a zero.
  EXPECT_FALSE(heartbeat.hasKey(fnd::Value("kReqProID")));
  EXPECT_FALSE(heartbeat["NeedParserRspData"].boolValue());
}

// The 64 bytes are 24 for the broker, 20 for the phone, 16 random ones and 4 zeros. Text shorter
// than its field is filled up with zero bytes: ABC is followed by 21 of them and the 11-digit
// phone by 9.
TEST_F(TradePacketTest, VerificationBodyLayout) {
  Built d = build(*manager, YRKTradeBaseInterface::makeRequestDProtocol(mobile("ABC", "13800138000", "x")));
  const Bytes& body = d.packet.body;
  ASSERT_EQ(body.size(), 64u);
  EXPECT_EQ(text(Bytes(body.begin(), body.begin() + 24)), std::string("ABC") + std::string(21, '\0'));
  EXPECT_EQ(text(Bytes(body.begin() + 24, body.begin() + 44)), std::string("13800138000") + std::string(9, '\0'));
  EXPECT_NE(Bytes(body.begin() + 44, body.begin() + 60), Bytes(16, 0));  // the random client block
  EXPECT_EQ(Bytes(body.begin() + 60, body.end()), Bytes(4, 0));
  // A fresh block each time.
  Built again = build(*manager, YRKTradeBaseInterface::makeRequestDProtocol(mobile("ABC", "13800138000", "x")));
  EXPECT_NE(Bytes(body.begin() + 44, body.begin() + 60), Bytes(again.packet.body.begin() + 44, again.packet.body.begin() + 60));
}

TEST_F(TradePacketTest, CommonBodiesOnTheMainConnection) {
  // The exchange has to come first, since it supplies the key, the cookie 99 and the first inner
  // sequence, all of which the C packets below use.
  const Bytes key = verify(*manager, "246810");
  ASSERT_TRUE(manager->hasDProtocolVerified());
  EXPECT_EQ(manager->cookie(), 99);
  struct Case {
    size_t bodyLength;
    size_t encrypted;
  };
  // The inner sequence continues from the number given in the verification and grows by one with
  // each C packet, so the three bodies carry 77, 78 and 79. It is separate from the sequence in
  // the packet header.
  int32_t inner = 77;
  // The sizes sit on the edge of an AES block of 16 bytes. A body of 3 bytes still fits into two
  // blocks, one more byte opens a third, and 300 bytes take 21 blocks, which is 336.
  for (const Case& c : {Case{3, 32}, Case{4, 48}, Case{300, 336}}) {
    SCOPED_TRACE(c.bodyLength);
    const Bytes body(c.bodyLength, 'x');
    Built b = build(*manager, fnd::Value::dictionary({{"PackageType", 12}, {"ReqNSData", fnd::Value::data(body)}}));
    EXPECT_EQ(b.packet.cookie, 99);
    ASSERT_EQ(b.packet.body.size(), c.encrypted);
    wire::OpenError error;
    auto record = wire::openMain(b.packet.body, key, error);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->body, body);
    EXPECT_EQ(record->sequence, inner++);
  }
  // Replies: sealed by the gateway, opened here; a damaged prefix opens to nothing; an inner
  // length past the record is told apart.
  const Bytes reply = bytes("8=YRK1.0\x01" "21004=11101\x01");
  EXPECT_EQ(manager->_getCProtocolBodyData(wire::sealMain(wire::innerRecord(1, reply, 16), key)), reply);
  const Bytes packed = wire::deflate(reply);
  // The record's own flag says that its body is compressed, so the caller gets the inflated bytes
  // and the same result as for the plain reply.
  EXPECT_EQ(manager->_getCProtocolBodyData(wire::sealMain(wire::innerRecord(1, packed, 16, 1), key)), reply);
  // The record is preceded by its MD5 digest. One flipped bit in the digest with the record left
  // intact shows that the digest is compared. The pieces are joined and encrypted by hand here
  // because sealMain would write a matching digest.
  Bytes plain = wire::md5(wire::innerRecord(1, reply, 16));
  plain[0] ^= 1;
  const Bytes recordBytes = wire::innerRecord(1, reply, 16);
  plain.insert(plain.end(), recordBytes.begin(), recordBytes.end());
  bool lengthError = false;
  EXPECT_FALSE(manager->_getCProtocolBodyData(*wire::aes128(true, plain, key, nullptr), &lengthError));
  // A digest mismatch must leave the flag alone, as the flag is how a caller tells a wrong length
  // from other failures.
  EXPECT_FALSE(lengthError);
  Bytes longRecord = wire::innerRecord(1, reply, 16);
  // Byte 9 belongs to the inner length, and 0xFF makes it reach past the end of the record.
  // sealMain computes the digest over the altered record, so the digest check passes and the
  // length is what fails.
  longRecord[9] = 0xFF;
  EXPECT_FALSE(manager->_getCProtocolBodyData(wire::sealMain(longRecord, key), &lengthError));
  EXPECT_TRUE(lengthError);
}

TEST_F(TradePacketTest, VerificationWithAWrongPasswordSetsNoKey) {
  verify(*manager, "135790");
  EXPECT_FALSE(manager->hasDProtocolVerified());
  // Without a key a C request is refused outright and not sent unencrypted.
  EXPECT_FALSE(build(*manager, YRKTradeDataInterface::makeRequestSupportLoginType()).made);
}

TEST_F(TradePacketTest, CommonBodiesOnTheAccountAnalysisConnection) {
  auto station = WTAccountAnalysisDataManagement::create();
  // The certificate must be set before the 0 request is built, because the request encrypts its
  // random factor with it. Without one makeReqData answers false.
  station->setCert(wire::kGatewayCertificatePem);
  Built zero = build(*station, YRKTradeBaseInterface::makeRequest0Protocol());
  ASSERT_TRUE(zero.made);
  const auto fields = wire::splitFields(*fnd::text::gb18030ToUtf8(text(zero.packet.body)));
  const std::string client = wire::valueOf(fields, "9030").value_or("");
  EXPECT_EQ(client.size(), 16u);
  EXPECT_EQ(client, station->clientRandomString());
  // The factor travels as Base64 text around an RSA block, and the private key that belongs to the
  // certificate opens it. This proves that the client encrypted for the certificate it was given.
  auto factor = wire::rsaOpen(wire::kGatewayPrivateKeyPem, *wire::unbase64(wire::valueOf(fields, "9032").value_or("")));
  ASSERT_TRUE(factor);
  EXPECT_EQ(factor->size(), 16u);
  const std::string server = "Srv0123456789abc";
  // The session key is the MD5 of the client's random text, the factor and the server's random
  // text in that order, here 16 + 16 + 16 bytes. Neither side sends the key itself, so both must
  // join the parts alike.
  const Bytes key = wire::md5(bytes(client + text(*factor) + server));
  wire::Packet reply;
  reply.type = wire::kHandshake;
  // The header cookie differs from the 31 in field 1208 on purpose for the check below: the
  // connection has to take the field's value and not the 7.
  reply.cookie = 7;
  reply.sequence = zero.packet.sequence;
  reply.body = bytes(*fnd::text::utf8ToGb18030(
      wire::joinFields({{"8", "YRK1.0"}, {"21004", "10001"}, {"1208", "31"}, {"9033", server}, {"9034", "1"}})));
  station->parseResponseDataToMeta(wire::framePacket(reply), tradeMessage(fnd::Value::dictionary({{"NeedParserRspData", true}})));
  ASSERT_TRUE(station->hasDProtocolVerified());
  EXPECT_EQ(station->cookie(), 31);
  EXPECT_EQ(station->bProSeq(), 0);

  // Two C packets back to back: each under the IV of its own sequence id.
  for (size_t length : {size_t(3), size_t(3)}) {
    Built b = build(*station, fnd::Value::dictionary({{"PackageType", 12}, {"ReqNSData", fnd::Value::data(Bytes(length, 'y'))}}));
    // The same 3-byte body took 32 bytes on the main connection. The two record formats differ, so
    // their sizes and open functions cannot be exchanged.
    ASSERT_EQ(b.packet.body.size(), 48u);
    wire::OpenError error;
    auto record = wire::openNewStation(b.packet.body, key, wire::newStationIv(b.packet.sequence, server), error);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->body, Bytes(length, 'y'));
    const Bytes answer = bytes(*fnd::text::utf8ToGb18030("8=YRK1.0\x01" "21004=11101\x01" "1037=浦发银行\x01"));
    const Bytes sealed = wire::sealNewStation(wire::innerRecord(0, answer, 20), key, wire::newStationIv(b.packet.sequence, server));
    // The reply is sealed under the IV of the request's sequence and must be opened with that same
    // number. With the next number the IV is another one and the body does not open, so a caller
    // has to pass on the sequence of the packet it is handling.
    EXPECT_EQ(station->getNewCprotocolBodyData(sealed, b.packet.sequence), answer);
    EXPECT_FALSE(station->getNewCprotocolBodyData(sealed, b.packet.sequence + 1));
  }
  // A failed 0 reply still restarts the inner sequence.
  reply.body = bytes(*fnd::text::utf8ToGb18030(wire::joinFields({{"8", "YRK1.0"}, {"21004", "10000"}, {"21009", "失败"}})));
  station->parseResponseDataToMeta(wire::framePacket(reply), tradeMessage(fnd::Value::dictionary({{"NeedParserRspData", true}})));
  EXPECT_EQ(station->bProSeq(), 0);
}

TEST_F(TradePacketTest, WhatEachKindOfReplyWrites) {
  auto rsp = [](const fnd::Value& msg) { return msg["RspData"]; };
  auto raw = [](wire::Packet p) { return wire::framePacket(p); };
  // The literals are split after each separator because a hexadecimal escape in C++ takes in all
  // the hex digits that follow it. Written in one piece, the escape would swallow the digits of
  // the next tag.
  const Bytes listBody = bytes("8=YRK1.0\x01" "21004=12011\x01" "21000=\x01" "21002=\x01" "1021=0\x01" "21003=\x01" "21001=\x01");
  struct Case {
    const char* what;
    Bytes packet;
    fnd::Value request;
    const char* expected;  // isEmptyData/responseFlag/class of RspMetaData
  };
  wire::Packet empty;
  empty.type = wire::kRaw;
  wire::Packet f;
  f.type = wire::kRaw;
  f.body = listBody;
  wire::Packet packed = f;
  packed.compress = 1;
  packed.body = wire::deflate(listBody);
  // The header claims compression while the body is still plain text, so inflating it must fail.
  wire::Packet badPack = f;
  badPack.compress = 1;
  // A verification answer whose body does not inflate: its parser sees an empty body.
  wire::Packet badVerify;
  badVerify.type = wire::kVerify;
  badVerify.compress = 1;
  badVerify.cookie = 55;
  badVerify.body = bytes("no zlib stream");
  // The first length field says 3 bytes, the repeated one (which counts) the whole body.
  Bytes shortFirstLength = raw(f);
  // The length is stored with its lowest byte first, so a 3 in byte 14 and zeros in the next three
  // make it read 3.
  shortFirstLength[14] = 3;
  shortFirstLength[15] = shortFirstLength[16] = shortFirstLength[17] = 0;
  // The checksum fills the first four bytes and covers all that follows. It has to be recomputed
  // after the length was changed, otherwise the packet would be refused as damaged and the length
  // rule never reached.
  const uint32_t crc = wire::crc32(shortFirstLength.data() + 4, shortFirstLength.size() - 4);
  for (int i = 0; i < 4; ++i) shortFirstLength[static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
  const fnd::Value parsed = fnd::Value::dictionary({{"NeedParserRspData", true}, {"RspClass", "TRDPackageData12010"}});
  // In the expected text a dash in the second place means that no responseFlag was written, and 0
  // means that one was written as zero. A body that does not inflate leaves no flag, while a
  // missing or unknown reply class leaves a 0.
  const Case cases[] = {
      {"empty reply", raw(empty), parsed, "1/-/-"},
      {"raw delivery", raw(f), fnd::Value::dictionary({{"NeedParserRspData", false}}), "-/1/data"},
      {"F reply", raw(f), parsed, "-/1/TRDPackageData12010"},
      {"compressed F reply", raw(packed), parsed, "-/1/TRDPackageData12010"},
      {"compressed body that does not inflate", raw(badPack), parsed, "-/-/-"},
      {"verification answer that does not inflate", raw(badVerify), parsed, "-/1/TRDPackageDataDProtocol"},
      {"first length field differs from the repeated one", shortFirstLength, parsed, "-/1/TRDPackageData12010"},
      {"no reply class", raw(f), fnd::Value::dictionary({{"NeedParserRspData", true}}), "-/0/-"},
      {"unknown reply class", raw(f), fnd::Value::dictionary({{"NeedParserRspData", true}, {"RspClass", "TRDNone"}}), "-/0/-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The parser writes its result into the message and several rows share one request value, so
    // each row works on a copy and cannot see what an earlier one left.
    fnd::Value msg = tradeMessage(c.request.copy());
    // This check looks at the frame and its checksum, not at the contents, so it also accepts the
    // bodies that cannot be inflated.
    EXPECT_TRUE(YRKTradeDataManagement::isRecviveValidPackage(c.packet));
    manager->parseResponseDataToMeta(c.packet, msg);
    const fnd::Value r = rsp(msg);
    const fnd::Value meta = r["RspMetaData"];
    std::string got = std::string(r["isEmptyData"].boolValue() ? "1" : "-") + "/" +
                      (r.hasKey(fnd::Value("responseFlag")) ? std::to_string(r["responseFlag"].intValue()) : "-") + "/" +
                      (meta.isData() ? "data" : meta.isObject() ? std::string(meta.object()->className()) : "-");
    EXPECT_EQ(got, c.expected);
    // Only the verification row gets here. Its empty body gives a result other than 0 and no key,
    // yet the cookie 55 is taken over, because it comes from the packet header.
    if (auto d = meta.objectAs<TRDPackageDataDProtocol>()) {
      EXPECT_NE(d->result, 0);
      EXPECT_EQ(manager->cookie(), 55);
      EXPECT_FALSE(manager->hasDProtocolVerified());
    }
  }
  Bytes damaged = raw(f);
  // One changed bit in the body no longer matches the checksum.
  damaged.back() ^= 1;
  EXPECT_FALSE(YRKTradeDataManagement::isRecviveValidPackage(damaged));
  EXPECT_EQ(YRKTradeDataManagement::packageTag(raw(f)), 0);
}

TEST_F(TradePacketTest, CommonBlockFormsAndTheirSpecialCases) {
  // The builders are static and read the login from this shared connection. The fixture's own
  // manager plays no part in the test.
  auto& connection = DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement();
  const std::string uuid = WTUIUtil::getUUID();
  // The identifier must be the same on each call, since the expected bodies contain it under 6130
  // and 6131 and are compared in full.
  EXPECT_EQ(WTUIUtil::getUUID(), uuid);
  auto session = [&](int loginType, const std::string& guid) {
    auto info = std::make_shared<TradeLoginInfo>();
    info->update([&](TradeLoginInfo::Fields& f) {
      // All fields go back to their defaults first, so that the common block can only contain what
      // is set here. One-letter values show which login field feeds which tag, such as
      // departmentCode under 1005.
      f = TradeLoginInfo::Fields{};
      f.currentLoginType = loginType;
      f.guid = guid;
      f.clientType = "10";
      f.checkNumber = "C";
      f.macAddress = "P";
      f.departmentCode = "B";
      f.accountID = "A";
      f.password = "W";
      f.funVersion = "2";
    });
    connection.setTradeLoginInfo(info);
  };
  const std::string v = YRKTradeDataInterface::clientVersion();
  // Holds the block up to 1202 and leaves out 1552, which depends on the case.
  const std::string common = "21010=G\x01" "1205=10\x01" "1207=C\x01" "1203=P\x01" "1005=B\x01" "1016=A\x01" "1030=W\x01" "1750=2\x01" "6129=10000\x01" "6130=" +
                             uuid + "\x01" "6131=" + uuid + "\x01" "1202=" + v + "\x01";
  struct Case {
    const char* what;
    int loginType;
    std::string guid;
    int function;
    fnd::Value params;
    std::string expected;
  };
  const fnd::Value one = fnd::Value::dictionary({{"1036", "600000"}});
  // An empty field, seen as two separators in a row, divides the common block from the parameters.
  // An empty guid means no block at all. Login type 3 drops 1207, 1005, 1750 and 1552. For 12350
  // the 1552 in the block comes from the parameters, 7 in place of the login type's 1, and no
  // empty field follows it.
  const Case cases[] = {
      {"no session: head and parameters only", 0, "", 11106, one, "8=YRK1.0\x01" "21004=11106\x01" "1036=600000\x01"},
      {"ordinary account", 0, "G", 11106, one, "8=YRK1.0\x01" "21004=11106\x01" + common + "1552=0\x01\x01" "1036=600000\x01"},
      {"margin account", 1, "G", 11106, one, "8=YRK1.0\x01" "21004=11106\x01" + common + "1552=1\x01\x01" "1036=600000\x01"},
      {"Hong Kong account", 3, "G", 11106, one,
       "8=YRK1.0\x01" "21004=11106\x01" "21010=G\x01" "1205=10\x01" "1203=P\x01" "1016=A\x01" "1030=W\x01" "6129=10000\x01" "6130=" + uuid +
           "\x01" "6131=" + uuid + "\x01" "1202=" + v + "\x01\x01" "1036=600000\x01"},
      {"11146 for another account", 0, "G", 11146, fnd::Value::dictionary({{"1016", "X"}}),
       "8=YRK1.0\x01" "21004=11146\x01" "21010=G\x01\x01" "1016=X\x01"},
      {"12350 with its own 1552", 1, "G", 12350, fnd::Value::dictionary({{"1552", "7"}}),
       "8=YRK1.0\x01" "21004=12350\x01" + common + "1552=7\x01" "1552=7\x01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The session must be in place before the request is built, because the builder copies it into
    // the body at once.
    session(c.loginType, c.guid);
    const fnd::Value request = YRKTradeDataInterface::makeCProtocolSendData(c.function, c.params, "TRDSimplyResult");
    EXPECT_EQ(text(request["ReqNSData"].bytes()), c.expected);
    EXPECT_EQ(request["RspClass"].stringValue(), "TRDSimplyResult");
    EXPECT_EQ(request["kReqProID"].intValue(), c.function);
  }
  // The log line masks the secrets.
  session(0, "G");
  const std::string logged = YRKTradeBaseInterface::loggableBody(
      text(YRKTradeDataInterface::makeCProtocolSendData(11106, fnd::Value::dictionary({{"1032", "NEW"}}), "TRDSimplyResult")["ReqNSData"].bytes()));
  EXPECT_EQ(logged.find("NEW"), std::string::npos);
  EXPECT_EQ(logged.find("1030=W"), std::string::npos);
  EXPECT_NE(logged.find("1032=******"), std::string::npos);
  // The connection outlives the test, so the session is removed to keep its fields out of bodies
  // built later.
  connection.setTradeLoginInfo(nullptr);
}

// The logins replace the session as they are built: a login built while another account is
// logged in carries no common block, and leaves a fresh login state and no shareholders. Their
// optional tags follow the form and the login type; C requests reset the time-out protection
// count, the raw ones and the heartbeat leave it.
TEST_F(TradePacketTest, LoginBuildersReplaceTheSessionAndCarryTheirOwnTags) {
  auto& connection = DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement();
  // Sets up the three things a login has to replace: the login info, the shareholders and the
  // time-out count. Each gets a value other than its fresh state, so a builder that left one alone
  // would be noticed.
  auto loggedIn = [&] {
    auto info = std::make_shared<TradeLoginInfo>();
    info->update([](TradeLoginInfo::Fields& f) {
      f.guid = "G";
      f.accountID = "OLD";
      f.clientType = "10";
      f.departmentCode = "B";
      f.checkNumber = "C";
    });
    connection.setTradeLoginInfo(info);
    connection.setShareholderAccountData(fnd::Value::array({fnd::Value("holder")}));
    connection.setIntervalSeconds(7);
  };
  // Splits the body at each separator and keeps empty fields, which the check on the blank field
  // further down needs. It relies on the body ending with a separator.
  auto fieldsOf = [](const fnd::Value& request) {
    std::vector<std::string> out;
    const std::string body = text(request["ReqNSData"].bytes());
    for (size_t start = 0; start < body.size();) {
      const size_t end = body.find('\x01', start);
      out.push_back(body.substr(start, end - start));
      start = end + 1;
    }
    return out;
  };
  // Each tag is set between spaces and looked up the same way, so a search for a short tag cannot
  // match inside a longer one.
  auto tagsOf = [&](const fnd::Value& request) {
    std::string tags;
    for (const std::string& field : fieldsOf(request)) tags += " " + field.substr(0, field.find('=')) + " ";
    return tags;
  };
  YRKTradeDataInterface::LoginArguments a;
  a.terminalId = "13800138000";
  a.account = "880001";
  a.password = "111111";
  a.funVersion = "2";
  a.extendPassword = "E";
  a.extendPasswordFlag = "F";
  a.withoutextendPassword = "1";
  struct Case {
    const char* what;
    bool automatic;
    int loginType;
    bool extended;
    const char* has;
    const char* lacks;
  };
  // Among these rows 1325 goes with login types 0, 1 and 2 and is missing for type 5. The manual
  // form writes 1324 when an extended password is given, whereas the automatic form never writes
  // it and chooses between 2316 and 2315.
  const Case cases[] = {
      {"manual with an extended password", false, 0, true, "1324 1332 6093 1325", "2316 2315 1552 21010"},
      {"manual without one", false, 0, false, "6093 1325", "1324 1332 2316"},
      {"automatic with the marker", true, 1, true, "2316 1552 1325", "1324 1332 6093 2315"},
      {"automatic without it", true, 2, false, "2315 1325", "2316 1324 1332 6093 1552"},
      {"another login type", false, 5, true, "1324", "1325 2315 1552"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Building a login changes the shared session, so the old account has to be put back before
    // each row.
    loggedIn();
    YRKTradeDataInterface::LoginArguments args = a;
    args.loginType = c.loginType;
    if (!c.extended) args.extendPassword = args.withoutextendPassword = "";
    const fnd::Value request = c.automatic ? YRKTradeDataInterface::makeRequestUserAutoLogin(args)
                                           : YRKTradeDataInterface::makeRequestUserLogin(args);
    const auto fields = fieldsOf(request);
    ASSERT_GT(fields.size(), 2u);
    // The first two fields are the head. With the old session still in use, 21010=G would stand
    // here in place of the first parameter.
    EXPECT_EQ(fields[2], "1205=10");  // the parameters follow the head at once
    const std::string tags = tagsOf(request);
    std::istringstream has(c.has);
    for (std::string tag; has >> tag;) EXPECT_NE(tags.find(" " + tag + " "), std::string::npos) << tag;
    std::istringstream lacks(c.lacks);
    for (std::string tag; lacks >> tag;) EXPECT_EQ(tags.find(" " + tag + " "), std::string::npos) << tag;
    auto info = connection.tradeLoginInfo();
    ASSERT_TRUE(info);
    const auto f = info->fields();
    // The old guid and account must be gone while the password, version and terminal number of the
    // new login are kept. The terminal number ends up in macAddress, from where later common
    // blocks take it for tag 1203.
    EXPECT_EQ(f.guid, "");
    EXPECT_EQ(f.accountID, "");
    EXPECT_EQ(f.currentLoginType, c.loginType);
    EXPECT_EQ(f.password + "|" + f.funVersion + "|" + f.macAddress, "111111|2|13800138000");
    EXPECT_EQ(connection.shareholderAccountData().count(), 0u);
    EXPECT_EQ(connection.intervalSeconds(), 0);
  }

  // The Hong Kong broker's login leaves what its session's block needs.
  loggedIn();
  const auto hk = fieldsOf(YRKTradeDataInterface::makeRequestHKTradeUserLogin("13700137000", "hk8001", "333333", "", 3));
  EXPECT_EQ(hk[2], "1205=10");
  auto info = connection.tradeLoginInfo();
  const auto f = info->fields();
  EXPECT_EQ(f.guid + "|" + f.clientType + "|" + f.accountID + "|" + f.macAddress + "|" + f.password,
            "|10|hk8001|13700137000|333333");
  EXPECT_EQ(f.currentLoginType, 3);
  EXPECT_EQ(connection.shareholderAccountData().count(), 0u);
  // Fills in the guid by hand, as nothing answers the login in this test. Without a guid the next
  // request would carry no common block.
  info->update([](TradeLoginInfo::Fields& g) { g.guid = "H"; });
  const auto next = fieldsOf(YRKTradeDataInterface::makeRequestChangePassword("9"));
  // Two head fields, nine of the Hong Kong block, the empty field that ends it and one parameter
  // make 13. The empty one is therefore at index 11.
  ASSERT_EQ(next.size(), 2u + 9u + 2u);
  EXPECT_EQ(next[2] + "|" + next[3] + "|" + next[4] + "|" + next[5], "21010=H|1205=10|1203=13700137000|1016=hk8001");
  EXPECT_EQ(next[11], "");

  // Only C requests reset the time-out protection count.
  connection.setIntervalSeconds(7);
  // The results are ignored because only the effect on the count matters here. The count is still
  // 7 after these three and drops to 0 with the C request below.
  YRKTradeDataInterface::makeRequestHeartBeat();
  YRKTradeDataInterface::makeRequestRegistCellPhone("13800138000");
  YRKTradeDataInterface::makeRequestPhoneNumberAndContentTPY();
  EXPECT_EQ(connection.intervalSeconds(), 7);
  EXPECT_EQ(YRKTradeDataInterface::makeRequestPhoneNumberAndContentTPY()["RspClass"].stringValue(), "TRDPackageData13056");
  YRKTradeDataInterface::makeRequestSupportLoginType();
  EXPECT_EQ(connection.intervalSeconds(), 0);
  connection.setTradeLoginInfo(nullptr);
  connection.setShareholderAccountData(fnd::Value::array());
}

// The table headers a login asks for come from the trade resource bundle's configuration when it
// ships one; a missing list sends "0", and another login type sends none.
TEST(TradeTableHeaderRequest, ReadsTheTradeBundlesListAndSendsZeroWithoutOne) {
  // mkdtemp replaces the six X in place, so it needs a writable string, and root is copied only
  // after the call.
  std::string pattern = fnd::fs::joinPath(fnd::Sandbox::tmp(), "trade-headers-XXXXXX");
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string root = pattern;
  const char* old = std::getenv("QUILLON_SOURCE_DIR");
  // The old value is copied into a string, because the pointer from getenv may no longer be valid
  // once setenv has run. The optional keeps an unset variable apart from an empty one.
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  const std::string config = fnd::fs::joinPath(root, "Resources/YRKTradeResource.bundle/Config");
  ASSERT_TRUE(fnd::fs::createDirectories(config));
  ASSERT_TRUE(fnd::fs::createDirectories(fnd::fs::joinPath(root, "Config")));
  ASSERT_TRUE(fnd::fs::writeAtomically(fnd::fs::joinPath(root, "Config/Info.plist"),
                                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                                       "<key>CFBundleShortVersionString</key><string>1.0</string></dict></plist>"));
  setenv("QUILLON_SOURCE_DIR", root.c_str(), 1);
  // The main bundle is kept once found, so it must be reset after the variable changes or the
  // lookups would still use the former directory.
  fnd::Bundle::resetMain();
  std::vector<std::string> got;
  for (int loginType : {0, 1, 2, 4}) got.push_back(YRKTradeDataInterface::tableHeaderRequest(loginType).value_or("none"));
  EXPECT_EQ(got, (std::vector<std::string>{"0", "0", "0", "none"}));  // no file at all
  EXPECT_TRUE(fnd::fs::writeAtomically(fnd::fs::joinPath(config, "TradeTableHeader.json"),
                                       R"({"CommonTradeHeader": ["11146", "11142"], "OptionTradeHeader": []})"));
  got.clear();
  for (int loginType : {0, 1, 2, 4}) got.push_back(YRKTradeDataInterface::tableHeaderRequest(loginType).value_or("none"));
  // A list is sent as its length followed by its entries, so two headers become 2,11146,11142. A
  // list that is present but empty gives 0, just like one that is not in the file.
  EXPECT_EQ(got, (std::vector<std::string>{"2,11146,11142", "0", "0", "none"}));
  if (saved)
    setenv("QUILLON_SOURCE_DIR", saved->c_str(), 1);
  else
    unsetenv("QUILLON_SOURCE_DIR");
  // Reset again once the variable is restored, so that later tests do not use a bundle whose
  // directory is removed on the next line.
  fnd::Bundle::resetMain();
  fnd::fs::remove(root);
}

}  // namespace TradePacket_test
}  // namespace yrk
