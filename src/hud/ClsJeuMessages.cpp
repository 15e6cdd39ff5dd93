/*
 * Keeps the message log drawn over the map, and finds what to write in it by comparing the
 * character's present state with the one remembered from the last comparison. Texts and switches
 * come from the language's settings; Init then sizes the memory, and Actualiser_Messages turns
 * differences into lines. Lines wait in one queue: the oldest ordinary line leaves when its time
 * runs out or room is short, a block of held end-of-game lines stays, and a chrono line is put
 * back in front at each drawing. The block's start and count must follow every change of the
 * queue.
 */
#include "hud/ClsJeuMessages.h"

#include <algorithm>
#include <cmath>

#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Hasard.h"
#include "base/Horloge.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "engine/JournalMessages.h"
#include "platform/display/Surface.h"
#include "platform/script/Operations.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace {

using ostra::Val;

// A whole amount as the log writes it: the whole part, rounded down (kept within 64 bits).
std::string Entier(double x) {
    // Rounding goes towards minus infinity: 12.9 gives "12", -0.5 would give "-1". The callers
    // here pass amounts of at least 1, so for them it simply drops the fraction.
    const double n = std::floor(x);
    // Only NaN differs from itself. It is caught first because converting it to an integer is
    // undefined.
    if (!(n == n)) return "0";
    // Both limits lie just inside the 64-bit range (about 9.22e18): the cast below is undefined
    // for a double outside it. Infinities stop here too.
    if (n >= 9.2e18) return "9200000000000000000";
    if (n <= -9.2e18) return "-9200000000000000000";
    return std::to_string(static_cast<int64_t>(n));
}

std::string MinusculesJeuMessages(const std::string& texte) { return ostra::script::MinusculesTexte(texte); }
std::string Majuscules(const std::string& texte) { return ostra::script::MajusculesTexte(texte); }

// Separators go between elements only: "3 bois" and "2 fer" give "3 bois, 2 fer". An empty list
// gives an empty string, so callers test the list before writing a line.
std::string Joindre(const std::vector<std::string>& elements) {
    std::string t;
    for (size_t k = 0; k < elements.size(); ++k) t += (k > 0 ? ", " : "") + elements[k];
    return t;
}

}  // namespace

// The folder strings and the file name are joined as they stand, so the folders must bring their
// own separators. The resulting path is kept because the switches are written back to the same
// file later.
ClsJeuMessages::ClsJeuMessages(const std::string& dossierDonnees, const std::string& dossierLangue)
    : fichier_(dossierDonnees + dossierLangue + "Messages") {
    ClsFicINI ini(ClsFicINI::Journal::Garder);
    ini.Fichier = fichier_;
    ini.Section = "Messages";
    const auto texte = [&ini](const char* cle) { return ini.Parametre(cle); };
    const auto interrupteur = [&ini](const char* cle) { return ostra::ValBooleen(ini.Parametre(cle)); };
    fichierConseil_ = dossierDonnees + dossierLangue + texte("FichierConseil");
    prefixeConseil_ = texte("PrefixeConseil");
    afficher_ = interrupteur("Afficher");
    nombreMaxMessages_ = ostra::VersEntier16(Val(texte("NombreMaxMessages")));
    afficherConseil_ = interrupteur("AfficherConseil");
    afficherVie_ = interrupteur("AfficherVie");
    afficherBestiaire_ = interrupteur("AfficherBestiaire");
    afficherArgent_ = interrupteur("AfficherArgent");
    afficherRessources_ = interrupteur("AfficherRessources");
    afficherObjets_ = interrupteur("AfficherObjets");
    afficherSoldats_ = interrupteur("AfficherSoldats");
    afficherExperience_ = interrupteur("AfficherExperience");
    afficherEmpereur_ = interrupteur("AfficherEmpereur");
    Duree = Val(texte("Duree"));
    Couleur = ostra::VersEntier32(Val(texte("Couleur")));
    PositionX = ostra::VersEntier16(Val(texte("PositionX")));
    PositionY = ostra::VersEntier16(Val(texte("PositionY")));
    DecalageX = ostra::VersEntier16(Val(texte("DecalageX")));
    DecalageY = ostra::VersEntier16(Val(texte("DecalageY")));
    // The spaces between words are built in here, after a word that opens a line and before one
    // that follows an amount, so that messages are plain concatenations: prefix + gain + "5" +
    // money needs no further spacing.
    prefixeMessage_ = texte("PrefixeMessage") + " ";
    prefixeExperience_ = texte("PrefixeExperience") + " ";
    messageVivant_ = texte("MessageVivant");
    messageMort_ = texte("MessageMort");
    messageArgent_ = " " + texte("MessageArgent");
    messageGain_ = texte("MessageGain") + " ";
    messagePerte_ = texte("MessagePerte") + " ";
    messageBestiaire_ = texte("MessageBestiaire") + " ";
    messageVie_ = " " + texte("MessageVie");
    messageEnergie_ = " " + texte("MessageEnergie");
    messageMagie_ = " " + texte("MessageMagie");
    messageMoral_ = " " + texte("MessageMoral");
    messageAttaque_ = " " + texte("MessageAttaque");
    messageDefense_ = " " + texte("MessageDefense");
    messageSoldat_ = " " + texte("MessageSoldat");
    messageSoldats_ = " " + texte("MessageSoldats");
    messageCompetence_ = " " + texte("MessageCompetence") + " ";
    messageEmpereurVieM_ = texte("MessageEmpereurVieM");
    messageEmpereurVieF_ = texte("MessageEmpereurVieF");
    messageEmpereurMortM_ = texte("MessageEmpereurMortM");
    messageEmpereurMortF_ = texte("MessageEmpereurMortF");
    messageSauvegardeMonde_ = texte("MessageSauvegardeMonde");
    messageSauvegardeClient_ = texte("MessageSauvegardeClient");
    messageSauvegardeScenario_ = texte("MessageSauvegardeScenario");
    messageSauvegardeCampagne_ = texte("MessageSauvegardeCampagne");
    messageSansEnnemi_ = texte("MessageVictoireSansEnnemi");
    messageFiefTombe_ = texte("MessageDefaiteFiefTombe");
    // Files without these words tell the moves as gains and losses, as they did.
    const auto ou = [&texte](const char* cle, const std::string& sinon) {
        const std::string t = texte(cle);
        return t.empty() ? sinon : t + " ";
    };
    // These two must come after messagePerte_ and messageGain_ are set, since those are the
    // fallbacks. A fallback already ends with its space and is returned unchanged; a word found in
    // the file gets its own.
    messageDepotMaison_ = ou("MessageDepotMaison", messagePerte_);
    messageRetraitMaison_ = ou("MessageRetraitMaison", messageGain_);
    messageVictoire_ = texte("MessageVictoire");
    // A missing singular stays truly empty, without the leading space: the comparison tests
    // empty() to fall back on the plural word, and a lone space would defeat that test.
    const auto un = [&texte](const char* cle) {
        const std::string t = texte(cle);
        return t.empty() ? t : " " + t;
    };
    messageArgentUn_ = un("MessageArgentUn");
    // The order life, energy, magic, morale, attack, defence is shared with the maxima arrays in
    // Memoriser and Actualiser_Messages. All must change together, or a gain would be told under
    // another's name.
    const char* maxUn[6] = {"MessageVieUn", "MessageEnergieUn", "MessageMagieUn", "MessageMoralUn", "MessageAttaqueUn", "MessageDefenseUn"};
    for (int k = 0; k < 6; ++k) messageMaxUn_[k] = un(maxUn[k]);
    messageDefaite_ = texte("MessageDefaite");
}

// Gives nullptr for a number out of range, an empty entry or an entry of another type, so callers
// must test the result. The log stays owned by the game state.
ClsJeuMessages* ClsJeuMessages::Joueur(int16_t p) {
    auto& journaux = ostra::Etat().MessagesJoueurs;
    if (p < 0 || static_cast<size_t>(p) >= journaux.size()) return nullptr;
    return dynamic_cast<ClsJeuMessages*>(journaux[static_cast<size_t>(p)].get());
}

// Sizes the memory from the game's parameters; the comparison loops run over these sizes, so a
// kind without an entry here is never compared. The shift is added to the position already held:
// call it once after construction, as a second call would shift the log again.
void ClsJeuMessages::Init(const ClsJeuParam& Parametres, int16_t DeltaX, int16_t DeltaY) {
    const auto taille = [](int32_t n) { return static_cast<size_t>(std::max<int32_t>(0, n)); };
    memoireRessources_.assign(taille(Parametres.NombreRessources), 0);
    memoireObjets_.assign(taille(Parametres.NombreObjets), 0);
    memoireObjetsMaison_.assign(taille(Parametres.NombreObjets), 0);
    memoireBestiaire_.assign(taille(Parametres.NombreRaces), 0);
    memoireNiveauxSpeciales_.assign(taille(Parametres.NombreCompetencesSpeciales), 0);
    memoireNiveauxRessources_.assign(taille(Parametres.NombreRessources), 0);
    // Service 0 is "no service": the skill of service i + 1 is entry i.
    memoireNiveauxServices_.assign(taille(int32_t{Parametres.NombreServices} - 1), 0);
    memoireNiveauxObjets_.assign(taille(Parametres.NombreCompetencesObjets), 0);
    // No character is remembered yet, so the first comparison for a character numbered 0 or more
    // only memorises it. Without this, all that it already owns would be announced as gains
    // against the zeros above.
    memoireNumeroPerso_ = -1;
    memoireEmpereur_ = -1;
    memoireArgent_ = 0;
    decalageX_ = DeltaX;
    // The sum is made in 64 bits and then clamped, so a large shift stops at the 16-bit limit
    // instead of wrapping round.
    PositionX = ostra::Borner16(int64_t{PositionX} + DeltaX);
    PositionY = ostra::Borner16(int64_t{PositionY} + DeltaY);
}

// True only with a game present, a titled chrono and time left. Afficher_Messages relies on the
// first of these when it dereferences the game.
bool ClsJeuMessages::ChronoEnCours() {
    const ClsJeu* jeu = ostra::Etat().Jeu.get();
    return jeu != nullptr && !jeu->IntituleChrono.empty() && jeu->Chrono > 0;
}

// --- Lines coming and going ---

std::string ClsJeuMessages::Couper(const std::string& Ligne) {
    // A line wider than the player's share of the screen is cut into lines that fit, the log's margin
    // kept on the right as on the left; it keeps at most the lines the log can hold with the slots
    // they take below.
    if (LargeurZone > 0) {
        // Init added the shift to PositionX, so subtracting it gives back the margin inside the
        // player's own zone. With a setting of 10 and a shift of 400, PositionX is 410 and the
        // margin 10; a zone 400 wide then leaves 380 for the text.
        const int64_t marge = std::max<int64_t>(0, int64_t{PositionX} - decalageX_);
        const int64_t largeur = int64_t{LargeurZone} - 2 * marge;
        if (largeur > 0) {
            // A message of n lines, n being 2 or more, takes n + 1 slots in Ajouter_Lignes.
            // Allowing one line less than the maximum makes the longest message fit exactly: with
            // 10 slots, 9 lines take 10. At least one line is always allowed.
            const int32_t lignesMax = std::max<int32_t>(1, int32_t{nombreMaxMessages_} - 1);
            return intMessageLocal_.Couper_Lignes(Ligne, ostra::Borner32(largeur), lignesMax);
        }
    }
    return Ligne;
}

// Inserts one message with the slots it needs. The queue is drawn at one fixed step per slot, so a
// message of several lines is followed by as many empty slots as it has lines, which keep the next
// message from being drawn over it: three lines take four slots, one line takes one.
void ClsJeuMessages::Ajouter_Lignes(const std::string& Message, size_t Position) {
    Position = std::min(Position, Messages.size());
    const int16_t lignes = intMessageLocal_.Nombre_Lignes(Message);
    const size_t vides = lignes >= 2 ? static_cast<size_t>(lignes) : 0;
    // The empty slots go in first, then the message at the same position, which pushes them behind
    // it.
    Messages.insert(Messages.begin() + static_cast<std::ptrdiff_t>(Position), vides, std::string());
    Messages.insert(Messages.begin() + static_cast<std::ptrdiff_t>(Position), Message);
    // An insertion at or before the held block pushes the whole block down. One made behind its
    // first slot, as when Ajouter_Message_Fin extends the block, leaves its start alone.
    if (nombreFin_ > 0 && Position <= debutFin_) debutFin_ += 1 + vides;
}

// Index of the oldest line that may leave. The held block matters only when it stands at the very
// front; the answer is then the slot just after it. When nothing but held lines remain, the result
// equals the queue's size, so callers must compare before using it.
size_t ClsJeuMessages::Premiere_Ordinaire() const {
    if (nombreFin_ == 0 || debutFin_ > 0) return 0;
    return std::min(nombreFin_, Messages.size());
}

// Takes out one slot and keeps the held block's bounds true: a slot before the block moves its
// start back by one, a slot inside it shortens it, a slot after it changes neither. An index past
// the end does nothing.
void ClsJeuMessages::Retirer(size_t i) {
    if (i >= Messages.size()) return;
    Messages.erase(Messages.begin() + static_cast<std::ptrdiff_t>(i));
    if (nombreFin_ == 0) return;
    if (i < debutFin_)
        --debutFin_;
    else if (i < debutFin_ + nombreFin_)
        --nombreFin_;
}

// Adds an ordinary line at the back, after the held lines if there are any. Actualiser_Messages,
// the tips and the save notices all come through here.
void ClsJeuMessages::Ajouter_Message(const std::string& Ligne) {
    const std::string Message = Couper(Ligne);
    // A line's time counts from its arrival in a log where no line waits before it: an empty log, the
    // chrono line alone, or the end's held lines alone (they never leave, so no departure would start it).
    const size_t fixes = nombreFin_ + (ligneChrono_ ? 1 : 0);
    // In the other cases lines are already waiting, and the front one must keep its running time:
    // restarting the clock at each arrival would let a steady flow of messages hold it there for
    // ever.
    if (Messages.empty() || (ChronoEnCours() && Messages.size() == 1) || (nombreFin_ > 0 && Messages.size() == fixes))
        tempsDernierMessage_ = ostra::Horloge::Timer();
    Ajouter_Lignes(Message, Messages.size());
    // While the log is not drawn, the lines beyond what it holds leave now, as the next drawing would
    // make them, so that a log switched off does not grow for the whole game.
    if (!afficher_) {
        // A negative maximum counts as 0. The second condition of the loop ends it when only held
        // lines are left, even if they exceed the maximum.
        const size_t max = static_cast<size_t>(std::max<int16_t>(0, nombreMaxMessages_));
        while (Messages.size() > max && Premiere_Ordinaire() < Messages.size()) {
            Retirer(Premiere_Ordinaire());
            tempsDernierMessage_ = ostra::Horloge::Timer();
        }
    }
}

// Adds a line that time and crowding never remove. It leaves the clock alone, so the ordinary
// lines keep their own pace.
void ClsJeuMessages::Ajouter_Message_Fin(const std::string& Ligne) {
    const std::string Message = Couper(Ligne);
    // The held lines stay together, after the lines there before them.
    if (nombreFin_ == 0) debutFin_ = Messages.size();
    // The block is counted in slots, not messages, so the growth of the queue is measured: a
    // message of three lines adds four.
    const size_t avant = Messages.size();
    Ajouter_Lignes(Message, debutFin_ + nombreFin_);
    nombreFin_ += Messages.size() - avant;
    // One slot is left to the other lines (the chrono line among them).
    const size_t max = static_cast<size_t>(std::max<int16_t>(0, nombreMaxMessages_));
    // With a maximum of 8, at most 7 slots are held. With a maximum of 1 the single slot may be
    // held, and with 0 nothing is.
    const size_t tenues = max > 1 ? max - 1 : max;
    while (nombreFin_ > tenues) {
        // The oldest held slot goes first. Erasing at the block's start leaves that start in
        // place, so only the count changes.
        Messages.erase(Messages.begin() + static_cast<std::ptrdiff_t>(debutFin_));
        --nombreFin_;
    }
}

// The notice names the save, as the saved-games list will show it: two saves of one minute have names
// of their own. A world file has no place for a scenario's script: the player learns, as the save is
// made, what the saved world will not keep.
void ClsJeuMessages::Ajouter_Message_SauvegardeMonde(const std::string& Nom) {
    // An empty name gives the bare notice, without a trailing space.
    Ajouter_Message(Nom.empty() ? messageSauvegardeMonde_ : messageSauvegardeMonde_ + " " + Nom);
    if (!ostra::Etat().TexteScriptScenario.empty() && !messageSauvegardeScenario_.empty())
        Ajouter_Message(messageSauvegardeScenario_);
}
// A language file of an earlier version has no such line: nothing is said.
void ClsJeuMessages::Ajouter_Message_SauvegardeClient() {
    if (!messageSauvegardeClient_.empty()) Ajouter_Message(messageSauvegardeClient_);
}
void ClsJeuMessages::Ajouter_Message_SauvegardeCampagne() {
    if (!messageSauvegardeCampagne_.empty()) Ajouter_Message(messageSauvegardeCampagne_);
}
// Held like the result of the game itself, so that the reason stays readable beside it. A missing
// text adds nothing.
void ClsJeuMessages::Ajouter_Message_SansEnnemi() {
    if (!messageSansEnnemi_.empty()) Ajouter_Message_Fin(prefixeMessage_ + messageSansEnnemi_);
}
// A language file of an earlier version has no such line: the defeat line comes alone, as it did.
void ClsJeuMessages::Ajouter_Message_FiefTombe() {
    if (!messageFiefTombe_.empty()) Ajouter_Message_Fin(prefixeMessage_ + messageFiefTombe_);
}
// One held line, for victory or for defeat; a language file without the text leaves the log as it
// was.
void ClsJeuMessages::Ajouter_Message_FinPartie(bool Victoire) {
    const std::string& texte = Victoire ? messageVictoire_ : messageDefaite_;
    if (!texte.empty()) Ajouter_Message_Fin(prefixeMessage_ + texte);
}

// The chrono mark and the block's bounds describe the queue, so they are reset with it. The clock
// needs no reset: the next line finds an empty log and restarts it.
void ClsJeuMessages::Effacer() {
    Messages.clear();
    ligneChrono_ = false;
    debutFin_ = nombreFin_ = 0;
}

// Keeps only the held block, which then starts at 0. With no block, or with bounds that no longer
// fit the queue, everything is cleared.
void ClsJeuMessages::Effacer_Sauf_Fin() {
    if (nombreFin_ == 0 || debutFin_ + nombreFin_ > Messages.size()) {
        Effacer();
        return;
    }
    const auto debut = Messages.begin() + static_cast<std::ptrdiff_t>(debutFin_);
    // The range is copied into a new queue before the old one is replaced, so the iterators stay
    // valid while they are read.
    Messages = std::deque<std::string>(debut, debut + static_cast<std::ptrdiff_t>(nombreFin_));
    // The chrono line stood outside the block and is gone. Were the mark left set, the next
    // drawing would remove the first held line in its place.
    ligneChrono_ = false;
    debutFin_ = 0;
}

// Each drawing also ages the log, in a fixed order: take out the old chrono line, make room, let
// at most one line expire, put the new chrono line in front, draw. Making room before the chrono
// line returns keeps that line from being the one thrown out.
void ClsJeuMessages::Afficher_Messages(ostra::Surface& SurfBack) {
    if (!afficher_) return;
    // Lines taken out from outside (a test) take the held ones with them.
    if (debutFin_ + nombreFin_ > Messages.size()) debutFin_ = nombreFin_ = 0;
    const float maintenant = ostra::Horloge::Timer();
    const bool chrono = ChronoEnCours();
    const size_t max = static_cast<size_t>(std::max<int16_t>(0, nombreMaxMessages_));
    // The chrono line of the previous frame goes first: only when there is one, so that the line in
    // front when a chrono starts is not taken for it (once the chrono stops, its last line stays as an
    // ordinary line).
    if (chrono && ligneChrono_ && !Messages.empty()) Retirer(0);
    ligneChrono_ = false;
    // The chrono line about to come counts among the lines held. The end's held lines never leave: the
    // first line that is not held goes in their place.
    const size_t garde = chrono && max > 0 ? max - 1 : max;
    while (Messages.size() > garde && Premiere_Ordinaire() < Messages.size()) {
        Retirer(Premiere_Ordinaire());
        // The next line's time counts from this departure, not from its own arrival, so a line
        // that waited behind others still gets its full reading time.
        tempsDernierMessage_ = maintenant;
    }
    const size_t premiere = Premiere_Ordinaire();
    // Reading time grows with length: with Duree at 0.1, a line of 40 characters stays 4 units of
    // the timer. An empty slot has no characters and leaves as soon as the timer has moved on. The
    // absolute difference lets a line go when the timer has jumped far back, instead of waiting
    // for it to catch up.
    if (premiere < Messages.size() &&
        std::fabs(static_cast<double>(maintenant) - tempsDernierMessage_) >
            Duree * static_cast<double>(ostra::NombreCaracteres(Messages[premiere]))) {
        Retirer(premiere);
        tempsDernierMessage_ = maintenant;
    }
    if (chrono) {
        const ClsJeu& jeu = *ostra::Etat().Jeu;
        Messages.push_front(jeu.IntituleChrono + jeu.Definir_Chrono());
        // The new front line moves the held block one slot down. Retirer(0) undoes this at the
        // next drawing if the chrono still runs.
        if (nombreFin_ > 0) ++debutFin_;
        ligneChrono_ = true;
    }
    if (Messages.empty()) return;
    SurfBack.SetForeColor(static_cast<uint32_t>(Couleur));
    for (size_t i = 0; i < Messages.size(); ++i) {
        // Positions are computed in 64 bits and clamped when drawn, so many lines or a large step
        // cannot overflow.
        const int64_t x = PositionX + static_cast<int64_t>(i) * DecalageX;
        const int64_t y = PositionY + static_cast<int64_t>(i) * DecalageY;
        // Over the map: a castle's bars, snow or sand under the line would swallow its light letters.
        intMessageLocal_.Afficher_Ombre(ostra::Borner32(x), ostra::Borner32(y), Messages[i], SurfBack, 0, false);
    }
    // The surface is shared with other drawing, so the log's colour is not left on it.
    SurfBack.SetForeColor(0);
}

// --- Tips ---

std::vector<std::string> ClsJeuMessages::Lire_Conseils(std::string_view Octets, const std::string& Prefixe, std::string& Titre,
                                                       std::optional<bool> Campagne) {
    // The first line of the file is the title. After it, a line starting with the prefix opens a
    // tip, and other lines continue the tip above them; blank lines and lines starting with # are
    // skipped without ending it. An empty prefix opens no tip, so the result is then empty.
    const auto lignes = ostra::DecouperLignes(ostra::Decoder(Octets).texte);
    std::vector<std::string> conseils;
    Titre = lignes.empty() ? std::string() : lignes.front();
    const std::string retour = ClsIntMessage().Caractere_RetourLigne();
    // The tip being read is left out (its lines with it): it is for the other kind of game.
    bool ecarte = false;
    for (size_t k = 1; k < lignes.size(); ++k) {
        const std::string& ligne = lignes[k];
        if (ligne.empty() || ligne[0] == '#') continue;
        if (!Prefixe.empty() && ligne.compare(0, Prefixe.size(), Prefixe) == 0) {
            std::string conseil = ligne;
            // Each new tip starts as kept; only its own mark can leave it out.
            ecarte = false;
            for (const auto& [marque, campagne] : {std::pair<std::string_view, bool>{"[en campagne]", true},
                                                   std::pair<std::string_view, bool>{"[hors campagne]", false}}) {
                // The comparison above proved that the line is at least as long as the prefix, so
                // this substr cannot throw; a line too short for the mark simply does not match.
                if (!ostra::EgalSansCasse(std::string_view(ligne).substr(Prefixe.size(), marque.size()), marque)) continue;
                // The mark is removed whether or not the tip is kept: with the prefix "-", "-[en
                // campagne] Texte" becomes "- Texte". When the caller gives no kind of game, tips
                // of both kinds are kept.
                conseil = Prefixe + ligne.substr(Prefixe.size() + marque.size());
                ecarte = Campagne.has_value() && *Campagne != campagne;
            }
            if (!ecarte) conseils.push_back(conseil);
        } else if (!conseils.empty() && !ecarte) {
            // The test on ecarte matters here: without it, the lines of a tip left out would be
            // joined to the last tip kept.
            conseils.back() += retour + ligne;
        }
        // A line before the first tip belongs to none: it is left out.
    }
    return conseils;
}

// Adds one tip, drawn at random, as an ordinary line. A missing file or one without tips is noted
// in the journal and leaves the log unchanged.
void ClsJeuMessages::Afficher_Conseil() {
    if (!afficherConseil_) return;
    const auto chemin = ostra::ResoudreChemin(fichierConseil_);
    std::string octets;
    if (!chemin || !ostra::LireFichier(*chemin, octets)) {
        ostra::JournaliserUneFois("Journal des messages : le fichier des conseils " + fichierConseil_ + " manque");
        return;
    }
    std::string titre;
    // The save key saves nothing in a campaign: its tip is not told there, a campaign's is.
    const ClsJeu* jeu = ostra::Etat().Jeu.get();
    // Without a game the argument is false, not absent, so tips marked for campaigns are left out
    // then as well.
    const std::vector<std::string> conseils = Lire_Conseils(octets, prefixeConseil_, titre, jeu && jeu->Campagne);
    if (conseils.empty()) {
        ostra::JournaliserUneFois("Journal des messages : le fichier des conseils " + fichierConseil_ + " n'a aucun conseil");
        return;
    }
    // Every tip alike: the whole part of u × count.
    const double u = ostra::Hasard::Rnd();
    // With 20 tips, a draw of 0.37 gives 7.4 and so index 7. The upper bound guards against a
    // product that reaches the count; the list is known not to be empty here.
    const size_t i = std::min(static_cast<size_t>(u * static_cast<double>(conseils.size())), conseils.size() - 1);
    Ajouter_Message(titre + " " + conseils[i]);
}

// --- The comparison ---

int32_t ClsJeuMessages::Compte_Objet(const ClsJeuPerso& Perso, int16_t Type) {
    // The selected object counts as one more of its type, so an object that leaves the counted
    // ones to become the selected one makes no difference: 3 becomes 2 + 1, and no loss is told.
    return int32_t{Perso.Objet_NombreType(Type)} + (Perso.ObjetSelectionne == Type ? 1 : 0);
}

// The house is looked up under the character's own number. The pointer leads into the game state
// and is nullptr when there is no such house; callers must test it.
const ClsJeuBatiment* ClsJeuMessages::Maison(const ClsJeuPerso& Perso) {
    const auto& maisons = ostra::Etat().Maisons;
    return maisons.Contient(Perso.Numero) ? &maisons(Perso.Numero) : nullptr;
}

// Adds the objects of this type in the house's inventory to those in its stock of made goods: 2 in
// the inventory and 3 in stock give 5. No house counts as 0.
int32_t ClsJeuMessages::Compte_Objet_Maison(const ClsJeuBatiment* Maison, int16_t Type, const ClsJeuParam& Parametres) {
    if (!Maison) return 0;
    int32_t n = 0;
    for (int16_t i = 0; i < Maison->Definir_Nombre_Objet_Inventaire(); ++i)
        if (Maison->Definir_ObjetsInventaire(i) == Type) ++n;
    const int16_t t = Maison->TypeBatiment;
    if (t < 0 || t >= Parametres.NombreTypeBatiments) return n;
    // The stock is read by position in the list of objects this type of building makes, so both
    // limits apply. The second is inclusive: Definir_Nombre_Stock_Objet serves as the last index.
    for (int32_t k = 0; k < Parametres.Batiment_NombreObjetsFabriques(t) && k <= Maison->Definir_Nombre_Stock_Objet(); ++k)
        if (Parametres.Batiment_ObjetFabrique(t, static_cast<int16_t>(k)) == Type)
            n += ostra::VersEntier32(Maison->Stock_Objets(k));
    return n;
}

// Takes a full snapshot without writing any line. It must cover all that Actualiser_Messages
// compares: a value forgotten here would be compared with the previous character's and told as a
// gain or loss.
void ClsJeuMessages::Memoriser(const ClsJeuPerso& Perso, const ClsJeuFief& Fief) {
    memoireNumeroPerso_ = Perso.Numero;
    memoireVivant_ = Perso.Vivant();
    memoireArgent_ = Perso.Definir_Argent();
    const ClsJeuBatiment* maison = Maison(Perso);
    memoireArgentMaison_ = maison ? maison->Argent : 0;
    memoireStockMaison_ = maison ? maison->Definir_Stock() : 0;
    // The parameters are not an argument here and come from the game state; without them the
    // house's object counts keep their former values.
    if (const ClsJeuParam* p = ostra::Etat().Parametres.get())
        for (size_t t = 0; t < memoireObjetsMaison_.size(); ++t)
            memoireObjetsMaison_[t] = Compte_Objet_Maison(maison, static_cast<int16_t>(t), *p);
    for (size_t r = 0; r < memoireRessources_.size(); ++r) memoireRessources_[r] = Perso.Definir_ressources(static_cast<int32_t>(r));
    for (size_t r = 0; r < memoireBestiaire_.size(); ++r) memoireBestiaire_[r] = Perso.Definir_Bestiaire(static_cast<int16_t>(r));
    memoireNombreSoldats_ = Perso.NombreSoldats;
    const int32_t maxima[6] = {Perso.MaxVie, Perso.MaxEnergie, Perso.MaxMagie, Perso.MaxMoral, Perso.MaxAttaque, Perso.MaxDefense};
    std::copy(std::begin(maxima), std::end(maxima), memoireMax_);
    for (size_t i = 0; i < memoireNiveauxSpeciales_.size(); ++i)
        memoireNiveauxSpeciales_[i] = Perso.Niveau_CompetenceSpeciales(static_cast<int32_t>(i));
    for (size_t i = 0; i < memoireNiveauxRessources_.size(); ++i)
        memoireNiveauxRessources_[i] = Perso.Niveau_CompetenceRessources(static_cast<int32_t>(i));
    for (size_t i = 0; i < memoireNiveauxServices_.size(); ++i)
        memoireNiveauxServices_[i] = Perso.Niveau_CompetenceServices(static_cast<int32_t>(i));
    for (size_t i = 0; i < memoireNiveauxObjets_.size(); ++i)
        memoireNiveauxObjets_[i] = Perso.Niveau_CompetenceObjets(static_cast<int32_t>(i));
    for (size_t t = 0; t < memoireObjets_.size(); ++t) memoireObjets_[t] = Compte_Objet(Perso, static_cast<int16_t>(t));
    memoireEmpereur_ = Fief.Empereur;
}

// Tells what changed since the last call, one family after another. Each family compares with its
// memory, adds its lines, then updates that memory, so a change is told once.
void ClsJeuMessages::Actualiser_Messages(const ClsJeuPerso& Perso, const ClsJeuFief& Fief, const ClsJeuParam& Parametres) {
    // The memory stands still while the log is off, as it does for a family whose own switch is
    // off. The first comparison afterwards covers the whole time between.
    if (!afficher_) return;
    // Another character is now followed: its state is memorised and nothing is told, since
    // differences between two characters are no events.
    if (Perso.Numero != memoireNumeroPerso_) {
        Memoriser(Perso, Fief);
        return;
    }
    const bool vivant = Perso.Vivant();

    if (afficherVie_ && vivant != memoireVivant_) {
        Ajouter_Message(prefixeMessage_ + (vivant ? messageVivant_ : messageMort_));
        memoireVivant_ = vivant;
    }

    if (afficherBestiaire_) {
        for (size_t r = 0; r < memoireBestiaire_.size(); ++r) {
            const double tues = Perso.Definir_Bestiaire(static_cast<int16_t>(r));
            const double n = tues - memoireBestiaire_[r];
            if (n >= 1) {
                const std::string nom = Parametres.Race_Nom(static_cast<int16_t>(r), false, n > 1);
                Ajouter_Message(prefixeMessage_ + messageBestiaire_ + Entier(n) + " " + MinusculesJeuMessages(nom) + ".");
            }
            memoireBestiaire_[r] = tues;
        }
    }

    if (afficherSoldats_) {
        const int64_t d = int64_t{Perso.NombreSoldats} - memoireNombreSoldats_;
        if (d >= 1)
            Ajouter_Message(prefixeMessage_ + messageGain_ + std::to_string(d) + (d == 1 ? messageSoldat_ : messageSoldats_));
        else if (-d >= 1)
            Ajouter_Message(prefixeMessage_ + messagePerte_ + std::to_string(-d) + (-d == 1 ? messageSoldat_ : messageSoldats_));
        memoireNombreSoldats_ = Perso.NombreSoldats;
    }

    if (afficherArgent_) {
        // The character's own income of the second is not news.
        const double g = vivant ? Perso.Definir_GenerationArgent() : 0;
        const double delta = Perso.Definir_Argent() - memoireArgent_;
        const auto montant = [this](double x) {
            const std::string n = Entier(x);
            // The singular depends on the written amount, so 1.7, written as "1", takes it too.
            // Without a singular word the usual one serves.
            return n + (n == "1" && !messageArgentUn_.empty() ? messageArgentUn_ : messageArgent_);
        };
        // What the house gained of what the character lost was put there, and the reverse.
        const ClsJeuBatiment* maison = Maison(Perso);
        const double dansMaison = maison ? maison->Argent - memoireArgentMaison_ : 0;
        // With an income of 2, money falling from 500 to 402 gives a delta of -98, so 100 went
        // out. If the house gained 100, all of it is a deposit and no loss remains; if it gained
        // 60, the deposit is 60 and the loss 40. The lower bound of 0 discards movements in the
        // same direction.
        const double depose = std::max(0.0, std::min(g - delta, dansMaison));
        const double repris = std::max(0.0, std::min(delta - g, -dansMaison));
        if (depose >= 1) Ajouter_Message(prefixeMessage_ + messageDepotMaison_ + montant(depose));
        if (repris >= 1) Ajouter_Message(prefixeMessage_ + messageRetraitMaison_ + montant(repris));
        // What the house does not explain is an ordinary gain or loss. With 50 received beyond the
        // income and 30 fewer in the house, 30 is told as taken back and 20 as gained. Amounts
        // under 1 are not told.
        if (delta - g - repris >= 1)
            Ajouter_Message(prefixeMessage_ + messageGain_ + montant(delta - g - repris));
        else if (g - delta - depose >= 1)
            Ajouter_Message(prefixeMessage_ + messagePerte_ + montant(g - delta - depose));
        memoireArgent_ = Perso.Definir_Argent();
        // Updated only after the deposit and the withdrawal are worked out, since both need the
        // house's former amount.
        memoireArgentMaison_ = maison ? maison->Argent : 0;
    }

    if (afficherRessources_) {
        const int32_t courante = Perso.RessourceCourante;
        // The raw material of the resource being worked is used up as it should: no loss is told.
        const int32_t matiere = courante >= 0 ? Parametres.Ressources_TypeMatierePremiere(courante) : -1;
        std::vector<std::string> gains, pertes, deposes, repris;
        // The house's stock holds the one resource it makes.
        const ClsJeuBatiment* maison = Maison(Perso);
        const int16_t type = maison ? maison->TypeBatiment : int16_t{-1};
        // The value -1 stands for no house or an unknown building type. It matches no resource,
        // which is also what allows the loop to use the house pointer without testing it.
        const int32_t stocke = type >= 0 && type < Parametres.NombreTypeBatiments ? Parametres.Batiment_RessourceFabrique(type) : -1;
        for (size_t k = 0; k < memoireRessources_.size(); ++k) {
            const int32_t r = static_cast<int32_t>(k);
            const double gr = vivant ? Perso.Definir_GenerationRessource(r) : 0;
            const double dr = Perso.Definir_ressources(r) - memoireRessources_[k];
            const std::string nom = MinusculesJeuMessages(Parametres.Ressources_Nom(r));
            const double dansMaison = r == stocke ? maison->Definir_Stock() - memoireStockMaison_ : 0;
            // Same split as for money, per resource: income removed, then the part that matches
            // the house's stock, then the rest.
            const double depose = std::max(0.0, std::min(gr - dr, dansMaison));
            const double reprisMaison = std::max(0.0, std::min(dr - gr, -dansMaison));
            if (depose >= 1) deposes.push_back(Entier(depose) + " " + nom);
            if (reprisMaison >= 1) repris.push_back(Entier(reprisMaison) + " " + nom);
            // The gain of the resource being worked is not told, though its withdrawal from the
            // house is. The raw material is likewise left out of the losses only, so a deposit of
            // it still appears.
            if (r != courante && dr - gr - reprisMaison >= 1) gains.push_back(Entier(dr - gr - reprisMaison) + " " + nom);
            if (gr - dr - depose >= 1 && !(courante >= 0 && r == matiere))
                pertes.push_back(Entier(gr - dr - depose) + " " + nom);
        }
        // The elements are gathered into at most four lines, moves before gains and losses, so
        // that several resources changing together do not flood the log.
        if (!deposes.empty()) Ajouter_Message(prefixeMessage_ + messageDepotMaison_ + Joindre(deposes) + ".");
        if (!repris.empty()) Ajouter_Message(prefixeMessage_ + messageRetraitMaison_ + Joindre(repris) + ".");
        if (!gains.empty()) Ajouter_Message(prefixeMessage_ + messageGain_ + Joindre(gains) + ".");
        if (!pertes.empty()) Ajouter_Message(prefixeMessage_ + messagePerte_ + Joindre(pertes) + ".");
        for (size_t k = 0; k < memoireRessources_.size(); ++k) memoireRessources_[k] = Perso.Definir_ressources(static_cast<int32_t>(k));
        // The loop above compares with the former stock, so this waits until all resources are
        // done.
        memoireStockMaison_ = maison ? maison->Definir_Stock() : 0;
    }

    if (afficherObjets_) {
        std::vector<std::string> gains, pertes, deposes, repris;
        const auto element = [&Parametres](int32_t n, int16_t t) {
            return std::to_string(n) + " " + (n >= 2 ? Parametres.Objet_NomPluriel(t) : Parametres.Objet_Nom(t));
        };
        const ClsJeuBatiment* maison = Maison(Perso);
        for (size_t k = 0; k < memoireObjets_.size(); ++k) {
            const int16_t t = static_cast<int16_t>(k);
            // Objects are whole numbers without income, so the change is used directly. If the
            // character has 5 fewer and the house 3 more, 3 are told as deposited and 2 as lost.
            const int32_t n = Compte_Objet(Perso, t) - memoireObjets_[k];
            const int32_t dansMaison =
                k < memoireObjetsMaison_.size() ? Compte_Objet_Maison(maison, t, Parametres) - memoireObjetsMaison_[k] : 0;
            const int32_t depose = std::max(0, std::min(-n, dansMaison));
            const int32_t reprisMaison = std::max(0, std::min(n, -dansMaison));
            if (depose >= 1) deposes.push_back(element(depose, t));
            if (reprisMaison >= 1) repris.push_back(element(reprisMaison, t));
            if (n - reprisMaison >= 1) gains.push_back(element(n - reprisMaison, t));
            if (-n - depose >= 1) pertes.push_back(element(-n - depose, t));
        }
        if (!deposes.empty()) Ajouter_Message(prefixeMessage_ + messageDepotMaison_ + Joindre(deposes) + ".");
        if (!repris.empty()) Ajouter_Message(prefixeMessage_ + messageRetraitMaison_ + Joindre(repris) + ".");
        if (!gains.empty()) Ajouter_Message(prefixeMessage_ + messageGain_ + Joindre(gains) + ".");
        if (!pertes.empty()) Ajouter_Message(prefixeMessage_ + messagePerte_ + Joindre(pertes) + ".");
        // Both counts are remembered together. If only one moved on, the next comparison would see
        // half of a transfer and take it for a gain or a loss.
        for (size_t k = 0; k < memoireObjets_.size(); ++k) memoireObjets_[k] = Compte_Objet(Perso, static_cast<int16_t>(k));
        for (size_t k = 0; k < memoireObjetsMaison_.size(); ++k)
            memoireObjetsMaison_[k] = Compte_Objet_Maison(maison, static_cast<int16_t>(k), Parametres);
    }

    if (afficherExperience_) {
        // Same order as noms below, the singular words of the constructor and the snapshot in
        // Memoriser.
        const int32_t maxima[6] = {Perso.MaxVie, Perso.MaxEnergie, Perso.MaxMagie, Perso.MaxMoral, Perso.MaxAttaque, Perso.MaxDefense};
        const std::string* noms[6] = {&messageVie_, &messageEnergie_, &messageMagie_, &messageMoral_, &messageAttaque_, &messageDefense_};
        for (int k = 0; k < 6; ++k) {
            // Only rises are told. A fall is remembered in silence, so climbing back is told
            // again: from 100 to 95 says nothing, then from 95 to 100 tells 5. The 64-bit
            // difference cannot overflow.
            const int64_t n = int64_t{maxima[k]} - memoireMax_[k];
            if (n > 0)
                Ajouter_Message(prefixeExperience_ + messageGain_ + std::to_string(n) +
                                (n == 1 && !messageMaxUn_[k].empty() ? messageMaxUn_[k] : *noms[k]));
            memoireMax_[k] = maxima[k];
        }
        // One comparison for the four skill families: the memory's size sets how many are read,
        // and the two functions give the level and the name for an index. As with the maxima, only
        // rises are told.
        const auto famille = [this](std::vector<int32_t>& memoire, auto niveau, auto nom) {
            for (size_t i = 0; i < memoire.size(); ++i) {
                const int32_t v = niveau(static_cast<int32_t>(i));
                const int64_t n = int64_t{v} - memoire[i];
                if (n > 0)
                    Ajouter_Message(prefixeExperience_ + messageGain_ + std::to_string(n) + messageCompetence_ +
                                    MinusculesJeuMessages(nom(static_cast<int32_t>(i))) + ".");
                memoire[i] = v;
            }
        };
        famille(memoireNiveauxSpeciales_, [&Perso](int32_t i) { return int32_t{Perso.Niveau_CompetenceSpeciales(i)}; },
                [&Parametres](int32_t i) { return Parametres.Speciales_NomCompetences(static_cast<int16_t>(i)); });
        famille(memoireNiveauxRessources_, [&Perso](int32_t i) { return int32_t{Perso.Niveau_CompetenceRessources(i)}; },
                [&Parametres](int32_t i) { return Parametres.Ressources_NomCompetence(i); });
        // The level takes the memory's index, while the name takes the service number, one higher
        // because service 0 has no skill.
        famille(memoireNiveauxServices_, [&Perso](int32_t i) { return int32_t{Perso.Niveau_CompetenceServices(i)}; },
                [&Parametres](int32_t i) { return Parametres.Service_NomCompetence(static_cast<int16_t>(i + 1)); });
        famille(memoireNiveauxObjets_, [&Perso](int32_t i) { return int32_t{Perso.Niveau_CompetenceObjets(i)}; },
                [&Parametres](int32_t i) { return Parametres.CompetenceObjet_Nom(static_cast<int16_t>(i)); });
    }

    if (afficherEmpereur_ && Fief.Empereur != memoireEmpereur_) {
        const auto& persos = ostra::Etat().Persos;
        const int32_t e = Fief.Empereur;
        // The value -1 means that no emperor reigns, so the line is about the one remembered. When
        // one emperor directly replaces another, only the new one is told.
        if (e == -1) {
            const int32_t m = memoireEmpereur_;
            // The former emperor may no longer be among the characters: the line then has no name
            // and takes the masculine forms.
            const bool feminin = persos.Contient(m) && persos(m).Feminin;
            const std::string nom = persos.Contient(m) ? persos(m).Nom : std::string();
            Ajouter_Message(prefixeMessage_ + Majuscules(Parametres.Epoque_EmpereurNom(Fief.Epoque, feminin) + " " + nom +
                                                         (feminin ? messageEmpereurMortF_ : messageEmpereurMortM_)));
        } else {
            const bool feminin = persos.Contient(e) && persos(e).Feminin;
            const std::string nom = persos.Contient(e) ? persos(e).Nom : std::string();
            Ajouter_Message(prefixeMessage_ + Majuscules(nom + (feminin ? messageEmpereurVieF_ : messageEmpereurVieM_) +
                                                         Parametres.Epoque_EmpereurNom(Fief.Epoque, feminin)));
        }
        memoireEmpereur_ = e;
    }
}

// --- Switches ---

void ClsJeuMessages::Ecrire(const char* cle, bool Valeur) {
    ClsFicINI ini(ClsFicINI::Journal::Garder);
    ini.Fichier = fichier_;
    ini.Section = "Messages";
    ini.Parametre(cle, Valeur ? "1" : "0");
}

// The name given here makes both the method and the key in the file (#Nom), so it must match the
// key the constructor reads. The field changes first and the file is written at once, on each
// call.
#define OSTRA_INTERRUPTEUR(Nom, champ)                  \
    void ClsJeuMessages::Definir_##Nom(bool Valeur) {   \
        champ = Valeur;                                 \
        Ecrire(#Nom, Valeur);                           \
    }
// A new switch needs a line here, its reading in the constructor and a test of its field where the
// lines are made.
OSTRA_INTERRUPTEUR(Afficher, afficher_)
OSTRA_INTERRUPTEUR(AfficherConseil, afficherConseil_)
OSTRA_INTERRUPTEUR(AfficherVie, afficherVie_)
OSTRA_INTERRUPTEUR(AfficherBestiaire, afficherBestiaire_)
OSTRA_INTERRUPTEUR(AfficherArgent, afficherArgent_)
OSTRA_INTERRUPTEUR(AfficherRessources, afficherRessources_)
OSTRA_INTERRUPTEUR(AfficherObjets, afficherObjets_)
OSTRA_INTERRUPTEUR(AfficherSoldats, afficherSoldats_)
OSTRA_INTERRUPTEUR(AfficherExperience, afficherExperience_)
OSTRA_INTERRUPTEUR(AfficherEmpereur, afficherEmpereur_)
#undef OSTRA_INTERRUPTEUR
