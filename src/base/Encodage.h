#pragma once
// Text encodings of the game's files: UTF-8, or Windows-1252 for files that are not valid UTF-8.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ostra {

// Melee: a line of bytes that is not valid UTF-8 but holds UTF-8 sequences, each read as UTF-8 and
// every other byte as Windows-1252 (see DecoderLignes); it is written in UTF-8.
enum class Encodage { Utf8, Windows1252, Melee };

bool EstUtf8Valide(std::string_view octets);
std::string Cp1252VersUtf8(std::string_view octets);
// Characters Windows-1252 cannot hold become '?'.
std::string Utf8VersCp1252(std::string_view texte);

// Bytes of a file as UTF-8 text, with the encoding they were in (a UTF-8 byte-order mark is dropped
// and remembered as UTF-8).
struct TexteDecode {
    std::string texte;
    Encodage encodage = Encodage::Utf8;
    bool bom = false;
};
TexteDecode Decoder(std::string_view octets);
// The same into `r`, whose text keeps its storage when the bytes are UTF-8.
void Decoder(std::string_view octets, TexteDecode& r);
std::string Encoder(std::string_view texte, Encodage encodage, bool bom = false);

// The same, each line by itself: a line that is valid UTF-8 is taken as it stands, any other is read
// as Windows-1252 but for its UTF-8 sequences of characters Windows-1252 holds too, read as UTF-8 (an
// editor in Windows-1252 that typed on a line of a file in UTF-8 left both): a byte that is not UTF-8
// changes the reading of no other character, on its line or another. Line ends stay as they are.
// `r.encodage` is UTF-8 when every line is, else Windows-1252; `encodages` gets the encoding of each
// line as DecouperLignes splits the text (Melee for a line read both ways), or is emptied when every
// line is UTF-8.
void DecoderLignes(std::string_view octets, TexteDecode& r, std::vector<Encodage>& encodages);
// What DecoderLignes reads one line's bytes as.
std::string LireLigne(std::string_view octets);
// One line of text appended to `octets` in `encodage`, unless its bytes there would not read back as
// the same text (a character Windows-1252 cannot hold, or Windows-1252 bytes that happen to be UTF-8):
// it then goes in UTF-8. A line read both ways (Melee) goes in UTF-8, the encoding of its file that an
// editor in Windows-1252 typed into. Returns the encoding written.
Encodage EcrireLigne(std::string_view texte, Encodage encodage, std::string& octets);

// Characters of a UTF-8 text, as the screen shows and measures them: every byte that does not
// continue a character counts one (an accented letter is one character, a stray byte one too).
int64_t NombreCaracteres(std::string_view texte);
// Bytes of the first character of a UTF-8 text: its first byte and the continuation bytes after it
// (a stray byte counts as a character of its own); 0 for an empty text.
size_t OctetsPremierCaractere(std::string_view texte);

// Splits at LF, CR LF or a lone CR. A final line ending does not make an extra empty line.
std::vector<std::string> DecouperLignes(std::string_view texte);
// The same into `lignes`, whose first strings are written over (keeping their storage).
void DecouperLignes(std::string_view texte, std::vector<std::string>& lignes);

}  // namespace ostra
