// The readers of what ENet peers send under the game's messages: frames, listing questions and answers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/network/TramesENet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ostra::trames;
    const std::string_view octets(reinterpret_cast<const char*>(data), size);
    if (auto t = Decoder(octets)) {
        if (!Decoder(Encoder(*t))) std::abort();
    }
    (void)LireQuestion(octets);
    (void)LireReponse(octets, "{7F26304A-5D74-406F-B0A9-0C78FDB6156F}");
    return 0;
}
