#include "platform/forms/Pilote.h"

#include <stdexcept>

#include "base/Valeurs.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"

namespace ostra::forms {

Controle& ControleNomme(const std::string& chemin) {
    size_t point = chemin.find('.');
    if (point == std::string::npos) throw std::invalid_argument("Nom de contrôle sans form : " + chemin);
    std::string nomForm = chemin.substr(0, point);
    std::string reste = chemin.substr(point + 1);
    int index = -1;
    size_t parenthese = reste.find('(');
    if (parenthese != std::string::npos) {
        auto n = EntierStrict(reste.substr(parenthese + 1, reste.size() - parenthese - 2));
        if (!n || reste.back() != ')') throw std::invalid_argument("Index de contrôle invalide : " + chemin);
        index = *n;
        reste = reste.substr(0, parenthese);
    }
    Form* f = Formulaires::Trouver(nomForm);
    if (f == nullptr) throw std::invalid_argument("Form non chargée : " + nomForm);
    Controle* c = f->Trouver(reste, index);
    if (c == nullptr) throw std::invalid_argument("Contrôle introuvable : " + chemin);
    return *c;
}

void Clic(const std::string& chemin) {
    ControleNomme(chemin).ClicUtilisateur();
    DoEvents();
}

void Choisir(const std::string& chemin, int i) {
    Controle& c = ControleNomme(chemin);
    if (auto* l = dynamic_cast<ListBox*>(&c)) {
        l->Choisir(i);
    } else if (auto* cb = dynamic_cast<ComboBox*>(&c)) {
        cb->Choisir(i);
    } else if (auto* t = dynamic_cast<TabStrip*>(&c)) {
        t->Choisir(i);
    } else if (auto* a = dynamic_cast<TreeView*>(&c)) {
        a->Choisir(i);
    } else {
        throw std::invalid_argument("Rien à choisir dans " + chemin);
    }
    DoEvents();
}

void Taper(const std::string& chemin, const std::string& texte) {
    auto* t = dynamic_cast<TextBox*>(&ControleNomme(chemin));
    if (t == nullptr) throw std::invalid_argument("Pas une zone de texte : " + chemin);
    t->Taper(texte);
    DoEvents();
}

void Deplacer(const std::string& chemin, int valeur) {
    auto& c = ControleNomme(chemin);
    if (auto* barre = dynamic_cast<ScrollBar*>(&c)) {
        barre->Deplacer(valeur);
    } else if (auto* s = dynamic_cast<Slider*>(&c)) {
        s->Deplacer(valeur);
    } else {
        throw std::invalid_argument("Pas un curseur : " + chemin);
    }
    DoEvents();
}

bool Capturer(const std::string& nomForm, const std::filesystem::path& png) {
    Form* f = Formulaires::Trouver(nomForm);
    return f != nullptr && f->Capturer(png);
}

}  // namespace ostra::forms
