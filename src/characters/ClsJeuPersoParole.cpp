// Speech and bestiary of a character.
#include "base/Horloge.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"

// A pending comment is kept: new text is dropped until an empty string clears it, and clearing
// leaves the timer as it was. With Parole false, even clearing is ignored.
void ClsJeuPerso::Definir_Commentaires(const std::string& Texte) {
    if (!Parole) return;
    if (!Texte.empty() && !commentaire_.empty()) return;
    commentaire_ = Texte;
    if (!Texte.empty()) TempsDernierCommentaire = ostra::Horloge::Timer();
}

int32_t ClsJeuPerso::Definir_Bestiaire(int16_t Index) const {
    if (Index < 0 || static_cast<size_t>(Index) >= bestiaire_.size()) return 0;
    return bestiaire_[static_cast<size_t>(Index)];
}

void ClsJeuPerso::Definir_Bestiaire(int16_t Index, int32_t Valeur) {
    if (Index >= 0 && static_cast<size_t>(Index) < bestiaire_.size()) bestiaire_[static_cast<size_t>(Index)] = Valeur;
}

// The sum runs in 64 bits, so large counts cannot overflow before Borner32 limits it.
int32_t ClsJeuPerso::Definir_Bestiaire_Total() const {
    int64_t total = 0;
    for (int32_t n : bestiaire_) total += n;
    return ostra::Borner32(total);
}
