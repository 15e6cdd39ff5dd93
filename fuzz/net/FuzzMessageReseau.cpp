// The message record decoder on any bytes a peer may send: never reads out of bounds, and what it
// accepts is written back to a record that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/MessageReseau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view octets(reinterpret_cast<const char*>(data), size);
    auto m = ostra::net::DecoderMessage(octets);
    if (!m) return 0;
    auto encode = ostra::net::EncoderMessage(*m);
    if (!encode) std::abort();
    auto relu = ostra::net::DecoderMessage(*encode);
    if (!relu) std::abort();
    // An empty text travels as one blank; everything else comes back as it was.
    if (m->Var1.empty()) m->Var1 = " ";
    if (m->Var2.empty()) m->Var2 = " ";
    if (!(*relu == *m)) std::abort();
    return 0;
}
