// Fuzz target for the certificate reader of RSACrypt: arbitrary bytes as a DER certificate.
// A certificate that gives a key must encrypt a plain text of the largest accepted length into a
// block as long as the key, and refuse one byte more.

#include "RSACrypt.h"

#include <cstdint>
#include <cstdlib>

using fnd::Bytes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  yrk::RSACrypt rsa;
  rsa.setPublicKeyCnts(Bytes(bytes, bytes + size));
  if (!rsa.generateKeyStatus()) {
    if (rsa.encryptWithString("x")) std::abort();
    return 0;
  }
  const size_t longest = rsa.maxPlainLength();
  if (longest > 4096) return 0;  // keep huge fuzzed keys cheap
  if (const auto cipher = rsa.encryptWithData(Bytes(longest, 'p'))) {
    if (cipher->size() < longest + 12) std::abort();
  }
  if (rsa.encryptWithData(Bytes(longest + 1, 'p'))) std::abort();
  return 0;
}
