#pragma once
// The message log of one local player: a short list of lines drawn at a fixed place of that player's
// view, each leaving after a display time proportional to its length, the oldest first. Lines come
// from the comparison, once a game second, of the followed character and its fief with what was
// remembered the second before (life, kills, soldiers, money, resources, objects, maxima and skill
// levels, the fief's emperor), from a random tip at the start of a game, from the world saves, the
// network, the chat and the scenario script's errors; while a scenario chrono runs, its line comes
// first. Settings and texts are read from the language file "Messages" (section Messages); the tips
// from the file it names in the language folder.
//
// The game state keeps one per local player (EtatJeu::MessagesJoueurs): start-up makes player 0's,
// each game start makes them anew. The rest of the game adds lines with ostra::Ajouter_Message_Joueur.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JournalMessages.h"
#include "hud/widgets/ClsIntMessage.h"

class ClsJeuBatiment;
class ClsJeuFief;
class ClsJeuParam;
class ClsJeuPerso;
namespace ostra {
class Surface;
}

class ClsJeuMessages : public ostra::JournalMessages {
public:
    // Reads <data folder><language folder>Messages through a settings reader of its own.
    ClsJeuMessages(const std::string& dossierDonnees, const std::string& dossierLangue);

    // Local player p's log in the game state, or null.
    static ClsJeuMessages* Joueur(int16_t p);

    double Duree = 0;         // seconds of display per character of a line
    int32_t Couleur = 0;      // red low byte, then green, then blue
    int16_t PositionX = 0;    // the first line; Init adds the player's offset
    int16_t PositionY = 0;
    int16_t DecalageX = 0;    // step from one line to the next
    int16_t DecalageY = 0;
    // The lines; the first is drawn first: the oldest line, or the chrono line while a chrono runs.
    std::deque<std::string> Messages;
    // The width of the player's share of the screen (the whole screen, or half of it with two local
    // players), set by the game when it makes the log; 0 leaves the lines as they come. A line longer
    // than the share less the log's margin on both sides is cut into lines as it is added.
    int32_t LargeurZone = 0;

    // Sizes the remembered tables from the rules, forgets the character compared last, and shifts the
    // log by (DeltaX, DeltaY): the second of two local players draws half a screen to the right.
    void Init(const ClsJeuParam& Parametres, int16_t DeltaX, int16_t DeltaY);
    // The comparison with the values remembered: one line per change whose kind is switched on. A
    // character new to the log is only remembered.
    void Actualiser_Messages(const ClsJeuPerso& Perso, const ClsJeuFief& Fief, const ClsJeuParam& Parametres);
    // Expiry, the chrono line, then the lines at their places in the colour Couleur.
    void Afficher_Messages(ostra::Surface& SurfBack);
    // A tip picked at random (every tip alike) from the tips file, after its heading.
    void Afficher_Conseil();
    // The tips of a tips file's bytes: the first line is the heading (Titre); empty lines and lines
    // starting with "#" are left out; a line starting with Prefixe starts a tip, the others continue the
    // latest one after the writer's line break (those before the first tip are left out). A tip whose
    // first line has "[en campagne]" or "[hors campagne]" right after the prefix is for that kind of
    // game only (the mark is not shown): given Campagne, only the tips for that kind are kept.
    static std::vector<std::string> Lire_Conseils(std::string_view Octets, const std::string& Prefixe, std::string& Titre,
                                                  std::optional<bool> Campagne = std::nullopt);
    void Ajouter_Message(const std::string& Message) override;
    void Ajouter_Message_SauvegardeMonde(const std::string& Nom) override;
    // What a save asked for on a network client keeps: its player's character file, not the world,
    // which is the server's.
    void Ajouter_Message_SauvegardeClient();
    // Why the save key saves nothing in a campaign: each scenario's progress is the campaign's own.
    void Ajouter_Message_SauvegardeCampagne();
    // Why a game is won as it opens: the world holds no fief of another team. Held as the end's words.
    void Ajouter_Message_SansEnnemi();
    // Why a game is lost by the standard defeat: the player's castle fell and every citizen of its fief
    // died. Held as the end's words.
    void Ajouter_Message_FiefTombe();
    // The end line is held as Ajouter_Message_Fin holds its lines.
    void Ajouter_Message_FinPartie(bool Victoire) override;
    // A line of the game's end (what ended it, then the end line): added as any line, but held for the
    // rest of the game, while the banner is up: it neither expires nor leaves to make room. The lines
    // before it leave in turn, so the held lines rise to the head of the log; the lines after them
    // come and go in the slots left. At most all slots but one are held (the oldest held line goes).
    void Ajouter_Message_Fin(const std::string& Ligne);
    // How many of Messages are held, from which index (the chrono line counted).
    size_t NombreLignesFin() const { return nombreFin_; }
    size_t DebutLignesFin() const { return debutFin_; }
    void Effacer() override;
    // The close-all key: every line goes but the end's held lines, which stay until the player leaves
    // the game (the chrono line comes back at the next drawing while a chrono runs).
    void Effacer_Sauf_Fin();

    // The tips file, below the program folder.
    const std::string& Fichier_Conseil() const { return fichierConseil_; }
    // The switches; setting one writes it back ("1" or "0") to the language file.
    bool Definir_Afficher() const { return afficher_; }
    void Definir_Afficher(bool Valeur);
    bool Definir_AfficherConseil() const { return afficherConseil_; }
    void Definir_AfficherConseil(bool Valeur);
    bool Definir_AfficherVie() const { return afficherVie_; }
    void Definir_AfficherVie(bool Valeur);
    bool Definir_AfficherBestiaire() const { return afficherBestiaire_; }
    void Definir_AfficherBestiaire(bool Valeur);
    bool Definir_AfficherArgent() const { return afficherArgent_; }
    void Definir_AfficherArgent(bool Valeur);
    bool Definir_AfficherRessources() const { return afficherRessources_; }
    void Definir_AfficherRessources(bool Valeur);
    bool Definir_AfficherObjets() const { return afficherObjets_; }
    void Definir_AfficherObjets(bool Valeur);
    bool Definir_AfficherSoldats() const { return afficherSoldats_; }
    void Definir_AfficherSoldats(bool Valeur);
    bool Definir_AfficherExperience() const { return afficherExperience_; }
    void Definir_AfficherExperience(bool Valeur);
    bool Definir_AfficherEmpereur() const { return afficherEmpereur_; }
    void Definir_AfficherEmpereur(bool Valeur);
    // Options: after a language change the switches are written into the new language's file.
    void Changer_Fichier(std::string cheminFichier) { fichier_ = std::move(cheminFichier); }
    int16_t NombreMaxMessages() const { return nombreMaxMessages_; }

private:
    void Ecrire(const char* cle, bool Valeur);
    void Memoriser(const ClsJeuPerso& Perso, const ClsJeuFief& Fief);
    static bool ChronoEnCours();
    // The line cut to the player's share of the screen, and the slots it takes.
    std::string Couper(const std::string& Ligne);
    void Ajouter_Lignes(const std::string& Message, size_t Position);
    // Index of the first line that is not held (Messages.size() when there is none).
    size_t Premiere_Ordinaire() const;
    // Removes line i, keeping the held lines' place.
    void Retirer(size_t i);
    static int32_t Compte_Objet(const ClsJeuPerso& Perso, int16_t Type);
    // The character's own house (its money, its objects of each type, in its slots and its stock), or
    // nothing. What goes from the character to it, or back, is no gain and no loss: it is told as moved.
    static const ClsJeuBatiment* Maison(const ClsJeuPerso& Perso);
    static int32_t Compte_Objet_Maison(const ClsJeuBatiment* Maison, int16_t Type, const ClsJeuParam& Parametres);

    std::string fichier_;
    std::string fichierConseil_;
    std::string prefixeConseil_;
    int16_t nombreMaxMessages_ = 0;
    bool afficher_ = false, afficherConseil_ = false, afficherVie_ = false, afficherBestiaire_ = false,
         afficherArgent_ = false, afficherRessources_ = false, afficherObjets_ = false, afficherSoldats_ = false,
         afficherExperience_ = false, afficherEmpereur_ = false;
    // The texts, with the spaces they are stored with.
    std::string prefixeMessage_, prefixeExperience_, messageVivant_, messageMort_, messageArgent_, messageGain_,
        messagePerte_, messageBestiaire_, messageVie_, messageEnergie_, messageMagie_, messageMoral_,
        messageAttaque_, messageDefense_, messageSoldat_, messageSoldats_, messageCompetence_,
        messageEmpereurVieM_, messageEmpereurVieF_, messageEmpereurMortM_, messageEmpereurMortF_,
        messageSauvegardeMonde_, messageSauvegardeClient_, messageSauvegardeScenario_, messageVictoire_,
        messageDefaite_, messageDepotMaison_, messageRetraitMaison_, messageSauvegardeCampagne_, messageSansEnnemi_,
        messageFiefTombe_;
    // The words after an amount of exactly 1 (money and the six maxima), with their leading space; an
    // empty one leaves the words of any amount.
    std::string messageArgentUn_, messageMaxUn_[6];

    double tempsDernierMessage_ = 0;
    int32_t decalageX_ = 0;  // the player's offset given to Init
    // The first line is the chrono line this log put there at its last drawing.
    bool ligneChrono_ = false;
    // The end's held lines: nombreFin_ lines of Messages from index debutFin_.
    size_t debutFin_ = 0;
    size_t nombreFin_ = 0;
    ClsIntMessage intMessageLocal_;

    // What the last comparison remembered.
    int32_t memoireNumeroPerso_ = -1;
    bool memoireVivant_ = false;
    double memoireArgent_ = 0;
    double memoireArgentMaison_ = 0;
    double memoireStockMaison_ = 0;  // of the resource the house makes
    std::vector<int32_t> memoireObjetsMaison_;
    std::vector<double> memoireRessources_;
    std::vector<int32_t> memoireObjets_;
    std::vector<double> memoireBestiaire_;
    int32_t memoireNombreSoldats_ = 0;
    int32_t memoireMax_[6] = {};
    std::vector<int32_t> memoireNiveauxSpeciales_, memoireNiveauxRessources_, memoireNiveauxServices_,
        memoireNiveauxObjets_;
    int32_t memoireEmpereur_ = -1;
};
