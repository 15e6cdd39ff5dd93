#include "windows/ClsIntFenetre.h"

void ClsIntFenetre::Init(int16_t Numero, const ClsJeuParam&) { numero_ = Numero; }

std::string ClsIntFenetre::NomPage() const {
    static constexpr const char* Noms[] = {"bâtiment", "ressources", "caractéristiques", "compétences",
                                           "inventaire", "bestiaire", "carte", "objectifs"};
    if (numero_ < 0 || numero_ >= 8) return "fenêtre " + std::to_string(numero_ + 1);
    return Noms[numero_];
}
