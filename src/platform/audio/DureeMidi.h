#pragma once
// Length of a Standard MIDI File, from its tempo changes and its last event. The music device uses
// it where the decoder cannot tell a MIDI piece's length.
#include <optional>
#include <string_view>

namespace ostra {

// Seconds, or nothing when the bytes are not a readable MIDI file.
std::optional<double> DureeMidi(std::string_view octets);

}  // namespace ostra
