// The codec not built yet: each entry point says so loudly.
#include "base/Erreurs.h"
#include "net/CodecMessages.h"

namespace ostra::net {

// Every function here hands PasEncoreConstruit its own qualified name and the part it belongs to,
// so a call tells which entry point was reached. The parameters stay unnamed because no body reads
// them. No body has a return statement either, so all of them count on PasEncoreConstruit not
// coming back: if it did, control would run off the end of a non-void function, which is undefined
// behaviour.
std::span<const DefinitionCode> Definitions() { PasEncoreConstruit("ostra::net::Definitions", "the message codec"); }
const DefinitionCode* Definition(int16_t, int16_t) { PasEncoreConstruit("ostra::net::Definition", "the message codec"); }
std::optional<std::string> EcrireValeur(TypeValeur, const Valeur&) { PasEncoreConstruit("ostra::net::EcrireValeur", "the message codec"); }
std::optional<Valeur> LireValeur(TypeValeur, std::string_view) { PasEncoreConstruit("ostra::net::LireValeur", "the message codec"); }
std::optional<MessageReseau> EncoderCode(int16_t, int16_t, const ValeursMessage&) { PasEncoreConstruit("ostra::net::EncoderCode", "the message codec"); }
std::optional<ValeursMessage> DecoderCode(const MessageReseau&, std::string*) { PasEncoreConstruit("ostra::net::DecoderCode", "the message codec"); }
int64_t Entier(const Valeur&) { PasEncoreConstruit("ostra::net::Entier", "the message codec"); }
double Reel(const Valeur&) { PasEncoreConstruit("ostra::net::Reel", "the message codec"); }
bool Booleen(const Valeur&) { PasEncoreConstruit("ostra::net::Booleen", "the message codec"); }
std::string Texte(const Valeur&) { PasEncoreConstruit("ostra::net::Texte", "the message codec"); }

}  // namespace ostra::net
