// Fuzz target of the room's frame decoder (IMBaseMessage::serializationMessage): one received IM
// message as the room server or a member sends it. The first input byte picks the form:
//   0  text elements, 1  custom elements (the rest split at NUL bytes, one element each; bit 2
//      alternates the two kinds), 2  a "GetRoomMember" response whose "MemberList" is the rest
//      gzipped and in Base64 (the plain member list), 3  the same with the rest itself in Base64
//      (the packed stream).
// Besides memory safety it checks that a message without elements decodes to nothing, that a
// member list never holds more members than its inflated text has bytes, and that the decoded
// object is a chat line, a response or a push.

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "Base64.h"
#include "IMResponseMessages.h"

namespace IMFrames_fuzz {

void check(bool ok) {
  if (!ok) std::abort();
}

fnd::Bytes gzip(const uint8_t* data, size_t size) {
  z_stream zs{};
  if (deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) std::abort();
  fnd::Bytes out(deflateBound(&zs, static_cast<uLong>(size)) + 32);
  zs.next_in = const_cast<Bytef*>(data);
  zs.avail_in = static_cast<uInt>(size);
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  check(deflate(&zs, Z_FINISH) == Z_STREAM_END);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

sdk::IMMessage memberResponse(const fnd::Bytes& packed) {
  const std::string frame = R"({"FrameType":"rsp","Frame":{"Service":"GetRoomMember","Err":0,"Data":{"MemberList":")" +
                            yrk::Base64::base64EncodedString(packed) + "\"}}}";
  sdk::IMMessage m;
  m.addElem(sdk::IMElem::customElem(fnd::Bytes(frame.begin(), frame.end())));
  return m;
}

}  // namespace IMFrames_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace IMFrames_fuzz;
  if (size == 0) return 0;
  const uint8_t form = data[0];
  const uint8_t* rest = data + 1;
  const size_t restSize = size - 1;

  sdk::IMMessage message;
  switch (form & 3) {
    case 0:
    case 1: {
      bool custom = (form & 3) == 1;
      size_t start = 0;
      for (size_t i = 0; i <= restSize; ++i) {
        if (i < restSize && rest[i] != 0) continue;
        if (custom) message.addElem(sdk::IMElem::customElem(fnd::Bytes(rest + start, rest + i)));
        else message.addElem(sdk::IMElem::textElem(std::string(reinterpret_cast<const char*>(rest) + start, i - start)));
        if (form & 4) custom = !custom;
        start = i + 1;
      }
      break;
    }
    case 2: message = memberResponse(gzip(rest, restSize)); break;
    case 3: message = memberResponse(fnd::Bytes(rest, rest + restSize)); break;
  }

  if ((form & 3) >= 2 && message.elems()[0].data.size() > yrk::kMaxElementBytes) return 0;
  const auto decoded = yrk::IMBaseMessage::serializationMessage(message);
  if (message.elemCount() == 0) check(decoded == nullptr);
  if (!decoded) return 0;
  check(std::dynamic_pointer_cast<yrk::IMTextMessage>(decoded) || std::dynamic_pointer_cast<yrk::IMResponseMessage>(decoded) ||
        std::dynamic_pointer_cast<yrk::IMPushMessage>(decoded));
  if ((form & 3) >= 2) {
    // The frame fits one element, so it decodes.
    auto members = std::dynamic_pointer_cast<yrk::IMGetRoomMemberRspMessage>(decoded);
    check(members != nullptr);
    check(members->errorcode() == 0);
    // Every member takes at least "{}" of the inflated text.
    check(members->toplist().size() <= yrk::kMaxInflatedMemberList / 2);
    if ((form & 3) == 2) check(members->toplist().size() <= restSize / 2);
  }
  return 0;
}
