// The chat line of a head-up display: a one-line editor whose cursor is the boundary between
// DialogueTexte1 and DialogueTexte2, a history of the last ten lines sent, and the sending. A line
// sent makes the player's character say it (through the command queue, so a client's line reaches the
// server like any order) and shows it to the players: in a network game as a chat message to every
// peer, on this machine in the local players' message logs.
//
// Three hidden words of a local game are not said but act, through the command queue, on the game:
// "_plavo=H" sets the world's hour, "_kolvem trid basoune" makes the character found a fief of its
// own, "_mubo" gives it money, resources and objects. In a network game they are ordinary words.
//
// Texts are UTF-8: the editing moves, erases and counts whole characters.
#include <cmath>

#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/EtatJeu.h"
#include "engine/ModCommandes.h"
#include "hud/ClsInterface.h"
#include "net/ClsComMessages.h"
#include "net/ClsComReseau.h"

// The server refuses a network player's line longer than this one can be.
static_assert(ClsInterface::LongueurMaxDialogue == ModCommandes::LongueurMaxParole);

namespace {

constexpr size_t TailleHistorique = 10;
constexpr std::string_view MotHeure = "_plavo=";
constexpr std::string_view MotFief = "_kolvem trid basoune";
constexpr std::string_view MotRichesse = "_mubo";

bool Suite(unsigned char c) { return (c & 0xC0) == 0x80; }

// The number of bytes of the last character of t.
size_t Dernier(const std::string& t) {
    size_t debut = t.size() - 1;
    while (debut > 0 && Suite(static_cast<unsigned char>(t[debut]))) --debut;
    return t.size() - debut;
}

int32_t Caracteres(std::string_view t) { return ostra::Borner32(ostra::NombreCaracteres(t)); }

// The first `max` characters of t.
std::string Couper(const std::string& t, int32_t max) {
    int32_t n = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (Suite(static_cast<unsigned char>(t[i]))) continue;
        if (n == max) return t.substr(0, i);
        ++n;
    }
    return t;
}

// ASCII letters in lower case: the hidden words are ASCII.
std::string Minuscules(std::string t) {
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return t;
}

bool PartieReseau() {
    const auto& e = ostra::Etat();
    return e.Reseau && e.Reseau->Connecte;
}

// The hidden words of a local game. True when the line was one of them (it is then not said).
bool Mot_Cache(const std::string& ligne, int32_t n) {
    const std::string m = Minuscules(ligne);
    if (m.compare(0, MotHeure.size(), MotHeure) == 0) {
        // Anything after the word that is not a number sets nothing.
        if (const auto h = ostra::ReelStrict(std::string_view(ligne).substr(MotHeure.size())))
            ModCommandes::Commande_Heure(n, ostra::VersEntier16(*h));
        return true;
    }
    if (m == MotFief) {
        ModCommandes::Commande_Fonder_Fief(n);
        return true;
    }
    if (m == MotRichesse) {
        ModCommandes::Commande_Richesse(n);
        return true;
    }
    return false;
}

// The line as the players read it: the speaker between angle brackets, as in the lobby; shown in the
// message logs of this machine's players through the HUD's link.
void Montrer(const LiensInterface& Liens, const std::string& nom, const std::string& ligne) {
    auto& e = ostra::Etat();
    const std::string texte = "<" + nom + "> " + ligne;
    if (PartieReseau() && e.ComMessages) e.ComMessages->MessageChat(texte);
    if (Liens.AjouterMessageJoueurs) Liens.AjouterMessageJoueurs(texte);
}

}  // namespace

void ClsInterface::Dialogue_Valider(const ClsJeuPerso& Perso) {
    // A line can only have been typed up to the limit; a longer one (a history entry of an older
    // limit, a letter table of long texts) is cut before it becomes a command.
    const std::string ligne = Couper(DialogueTexte1 + DialogueTexte2, LongueurMaxDialogue);
    if (!ligne.empty()) {
        const int32_t n = Perso.Numero;
        if (PartieReseau() || !Mot_Cache(ligne, n)) {
            // The speech bubble is sized by its text: the spaces widen it to the time it stays.
            ModCommandes::Commande_Dire_Texte(n, ligne + std::string(static_cast<size_t>(Caracteres(ligne)), ' '));
            const auto& e = ostra::Etat();
            Montrer(Liens, PartieReseau() && e.Reseau && !e.Reseau->NomJoueur.empty() ? e.Reseau->NomJoueur : Perso.Nom, ligne);
        }
        // The history: the line goes last; a recalled line moves there instead of being copied.
        DialogueHistorique.push_back(ligne);
        if (DialogueHistoriqueActif && DialogueHistoriqueIndice >= 1 &&
            static_cast<size_t>(DialogueHistoriqueIndice) <= DialogueHistorique.size())
            DialogueHistorique.erase(DialogueHistorique.begin() + (DialogueHistoriqueIndice - 1));
        DialogueHistoriqueIndice = static_cast<int16_t>(DialogueHistorique.size() + 1);
        if (DialogueHistorique.size() > TailleHistorique) DialogueHistorique.erase(DialogueHistorique.begin());
    }
    Dialogue_Annuler();
}

void ClsInterface::Dialogue_Annuler() {
    AfficherDialogue = false;
    DialogueHistoriqueActif = false;
    DialogueTexte1.clear();
    DialogueTexte2.clear();
}

void ClsInterface::Dialogue_Message(bool Suivant) {
    const int16_t n = static_cast<int16_t>(DialogueHistorique.size());
    if (n == 0) return;
    if (Suivant) {
        DialogueHistoriqueIndice = DialogueHistoriqueIndice < n ? static_cast<int16_t>(DialogueHistoriqueIndice + 1) : n;
    } else {
        if (DialogueHistoriqueIndice < 2) return;
        --DialogueHistoriqueIndice;
        if (DialogueHistoriqueIndice > n) DialogueHistoriqueIndice = n;
    }
    // The position stays within the history, whatever brought it there.
    if (DialogueHistoriqueIndice < 1) DialogueHistoriqueIndice = 1;
    DialogueTexte1 = DialogueHistorique[static_cast<size_t>(DialogueHistoriqueIndice - 1)];
    DialogueTexte2.clear();
    DialogueHistoriqueActif = true;
}

void ClsInterface::Dialogue_Effacer(bool Suivant) {
    if (Suivant) {
        if (!DialogueTexte2.empty()) DialogueTexte2.erase(0, ostra::OctetsPremierCaractere(DialogueTexte2));
    } else if (!DialogueTexte1.empty()) {
        DialogueTexte1.erase(DialogueTexte1.size() - Dernier(DialogueTexte1));
    }
}

void ClsInterface::Dialogue_Curseur(int16_t Position) {
    switch (Position) {
        case 0:
            DialogueTexte2 = DialogueTexte1 + DialogueTexte2;
            DialogueTexte1.clear();
            break;
        case 1:
            if (!DialogueTexte1.empty()) {
                const size_t l = Dernier(DialogueTexte1);
                DialogueTexte2.insert(0, DialogueTexte1, DialogueTexte1.size() - l, l);
                DialogueTexte1.erase(DialogueTexte1.size() - l);
            }
            break;
        case 2:
            if (!DialogueTexte2.empty()) {
                const size_t l = ostra::OctetsPremierCaractere(DialogueTexte2);
                DialogueTexte1.append(DialogueTexte2, 0, l);
                DialogueTexte2.erase(0, l);
            }
            break;
        case 3:
            DialogueTexte1 += DialogueTexte2;
            DialogueTexte2.clear();
            break;
        default: break;
    }
}

// Letters beyond the line's limit are not taken: the line stops growing there.
void ClsInterface::Dialogue_AjouterLettre(const std::string& Lettre) {
    if (Lettre.empty()) return;
    const int32_t place = LongueurMaxDialogue - Caracteres(DialogueTexte1) - Caracteres(DialogueTexte2);
    if (place <= 0) return;
    DialogueTexte1 += Couper(Lettre, place);
}
