#pragma once
// A name drawn at random into a name box, until the player's first change of it: letters typed into
// the drawn name replace it whole, wherever the caret stood (a click into the box leaves no
// selection for the typing to replace); any other change (a letter taken out, the whole text
// replaced through its selection) is the player's own edit and is kept as it is.
#include <string>

class NomPropose {
public:
    // The box now holds Nom, drawn for the player.
    void Proposer(const std::string& Nom) { propose_ = Nom; }
    void Oublier() { propose_.clear(); }
    // The box's text after a change to Texte, the caret at Caret (in the toolkit's units): the letters
    // typed alone when the change inserted them before the caret into the drawn name, Texte otherwise.
    // The drawn name is forgotten at its first change.
    std::string Apres_Changement(const std::string& Texte, int Caret);

private:
    std::string propose_;
};
