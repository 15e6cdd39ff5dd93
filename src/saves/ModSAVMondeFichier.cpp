// The world data file: header, world, fiefs, castles, deposits, treasures, decors, characters, houses, and
// in a network game the players its players' characters are held for.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>
#include <memory>
#include <utility>

#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Tableaux.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/JoueurReseau.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"
#include "saves/ModSAVMonde.h"
#include "world/ClsJeuCartes.h"
#include "saves/ModSAVMondeInterne.h"

namespace ModSAVMonde {

// ---- The day clock and the map library.

int16_t LiensMonde::Heures() const { return heures_; }
float LiensMonde::Minutes() const { return minutes_; }
void LiensMonde::Definir_Temps(int16_t Heures, float Minutes) {
    heures_ = Heures;
    minutes_ = Minutes;
}
// The map's folder is kept only when this game's world came from it and the map has its small picture.
std::string LiensMonde::DossierCarte() const {
    const ClsJeuCartes* cartes = ostra::Etat().Cartes.get();
    if (cartes && cartes->Chargee && cartes->Definir_ImageCarte_Existe()) return cartes->DerniereCarte;
    return {};
}
void LiensMonde::Definir_DossierCarte(const std::string& Dossier) {
    ClsJeuCartes* cartes = ostra::Etat().Cartes.get();
    if (Dossier.empty()) return;
    if (!cartes) {
        ostra::JournaliserUneFois("Pas de bibliothèque de cartes : la carte " + Dossier +
                                  " du monde enregistré est ignorée");
        return;
    }
    cartes->DerniereCarte = Dossier;
    cartes->Chargee = true;
}

LiensMonde& Liens() {
    auto& l = ostra::Etat().LiensSavMonde;
    if (!l) l = std::make_unique<LiensMonde>();
    return *l;
}

void Definir_Liens(std::unique_ptr<LiensMonde> l) { ostra::Etat().LiensSavMonde = std::move(l); }

namespace {

// No world array or collection in a file may hold more records than this.
constexpr int64_t kMaxEnregistrements = 1'000'000;

// The line after the houses of a file this version writes. Its character records mark every character
// a player's roster placed, whoever steered it at the save; a file without the line was written by an
// earlier version, which marked only the characters players held at that moment (its roster found the
// others by their names).
constexpr std::string_view kLigneVersion = "; Ostravane - monde 2";

// A castle record; a house record has its building type after the number.
void Ecrire_Batiment(EcrivainMonde& f, const ClsJeuBatiment& b, bool maison) {
    f.Entier(b.Numero);
    if (maison) f.Entier(b.TypeBatiment);
    f.Entier(b.PositionX);
    f.Entier(b.PositionY);
    f.Entier(b.Largeur);
    f.Entier(b.Hauteur);
    f.Entier(b.EntreePositionX);
    f.Entier(b.EntreePositionY);
    f.Booleen(b.Construit);
    f.Booleen(b.EnConstruction);
    f.Reel(b.Vie);
    f.Reel(b.RecuperationVie);
    f.Entier(b.MaxVie);
}

void Lire_Batiment(LecteurMonde& f, ClsJeuBatiment& b, const TaillesMonde& t) {
    b.Numero = f.Entier32("Numero");
    b.PositionX = Lire_Position(f, "PositionX", t.MinX, t.MaxX);
    b.PositionY = Lire_Position(f, "PositionY", t.MinY, t.MaxY);
    b.Largeur = f.Entier16("Largeur");
    b.Hauteur = f.Entier16("Hauteur");
    b.EntreePositionX = f.Entier16("EntreePositionX");
    b.EntreePositionY = f.Entier16("EntreePositionY");
    b.Construit = f.Booleen("Construit");
    b.EnConstruction = f.Booleen("EnConstruction");
    b.Vie = f.Reel64("Vie");
    b.RecuperationVie = f.Reel64("RecuperationVie");
    b.MaxVie = f.Entier32("MaxVie");
}

// A world read from a file, whole, before it replaces the running one.
struct MondeLu {
    int16_t VitesseEpoque = 0;
    std::string DossierCarte;
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
    std::vector<int16_t> Apparences;
    std::vector<int16_t> Categories;
    int16_t Heures = 0;
    float Minutes = 0;
    int16_t Chrono = 0;
    std::string IntituleChrono;
    ostra::TableauObjets<ClsJeuPerso> Persos{"Persos"};
    ostra::TableauObjets<ClsJeuBatiment> Maisons{"Maisons"};
    ostra::TableauObjets<ClsJeuEffet> EffetsPersos{"EffetsPersos"};
    ostra::TableauObjets<ClsJeuEffet> EffetsMaisons{"EffetsMaisons"};
    ostra::TableauObjets<ClsJeuFief> Fiefs{"Fiefs"};
    ostra::TableauObjets<ClsJeuBatiment> Chateaux{"Chateaux"};
    ostra::TableauObjets<ClsJeuRessources> Ressources{"Ressources"};
    ostra::CollectionObjets<ClsJeuTresors> Tresors{"Tresors"};
    ostra::CollectionObjets<ClsJeuDecors> Decors{"Decors"};
    std::vector<JaugesLues> Jauges;  // one per character
    bool VersionAncienne = true;     // no version line: only the characters held at the save are marked
    // The network players the characters are held for (EtatJeu::JoueursPersosReseau).
    std::map<int32_t, JoueurReseau> JoueursPersosReseau;
    // The computer characters an earlier version's file left open (EtatJeu::PlacesOuvertes).
    std::set<int32_t> PlacesOuvertes;
};

std::string Indexe(const char* tableau, int64_t i) { return std::string(tableau) + "(" + std::to_string(i) + ")"; }

// A chain of leaders that comes back to a character (its own leader, or two leading each other) has
// an order relayed down it for ever: the game never makes one (a creature's leader was there before
// it), and such a file is refused on the leader's line of the first character found in the loop.
void Verifier_Chefs(const ostra::TableauObjets<ClsJeuPerso>& persos, const TaillesMonde& t) {
    const int32_t n = persos.Nombre();
    // 0: not seen; 1: on the chain being walked; 2: leads to no loop.
    std::vector<uint8_t> etat(static_cast<size_t>(n), 0);
    std::vector<int32_t> chaine;
    for (int32_t p = 0; p < n; ++p) {
        chaine.clear();
        int32_t c = p;
        while (c >= 0 && c < n && etat[static_cast<size_t>(c)] == 0) {
            etat[static_cast<size_t>(c)] = 1;
            chaine.push_back(c);
            c = persos(c).NumeroChef;
        }
        if (c >= 0 && c < n && etat[static_cast<size_t>(c)] == 1) {
            const auto k = static_cast<size_t>(c);
            const size_t ligne = k < t.LignesChefs.size() ? t.LignesChefs[k] : 0;
            throw ErreurFichierMonde(ligne, Indexe("Persos", c) + ".NumeroChef");
        }
        for (const int32_t k : chaine) etat[static_cast<size_t>(k)] = 2;
    }
}

void LireSAVMondeFichier(LecteurMonde& f, MondeLu& m, EtatJeu& e) {
    ClsJeuParam& P = *e.Parametres;
    const int16_t R = std::max<int16_t>(P.NombreRessources, 0);
    // Every record takes at least one line: no count may exceed the lines left.
    auto compte = [&](const char* champ) {
        return f.Compte(champ, std::min<int64_t>(kMaxEnregistrements, static_cast<int64_t>(f.Restantes())));
    };
    // Every fief has its castle and every character its house, of the same index, in every world the
    // game makes; the tick reads them so (the castle of each fief, the house of each character), and
    // a world with one without the other is refused on the second count's line.
    const int32_t nFiefs = compte("NombreFiefs");
    const int32_t nChateaux = compte("NombreChateaux");
    if (nChateaux != nFiefs) f.Refuser("NombreChateaux");
    const int32_t nRessources = compte("NombreRessources");
    const int32_t nTresors = compte("NombreTresors");
    const int32_t nDecors = compte("NombreDecors");
    const int32_t nPersos = compte("NombrePersos");
    const int32_t nMaisons = compte("NombreMaisons");
    if (nMaisons != nPersos) f.Refuser("NombreMaisons");
    TaillesMonde tailles;
    tailles.Fiefs = nFiefs;
    tailles.Persos = nPersos;
    tailles.Tresors = nTresors;

    m.VitesseEpoque = f.Entier16("VitesseEpoqueSelectionnee");
    m.DossierCarte = f.Texte("DerniereCarte");
    m.Largeur = f.Indice("Largeur", 0, ClsJeuMonde::kMaxCases);
    m.Hauteur = f.Indice("Hauteur", 0, ClsJeuMonde::kMaxCases);
    const int64_t cases = (static_cast<int64_t>(m.Largeur) + 1) * (static_cast<int64_t>(m.Hauteur) + 1);
    if (cases > ClsJeuMonde::kMaxCases || 2 * cases > static_cast<int64_t>(f.Restantes())) f.Refuser("Hauteur");
    // The file counts the cells from 0 to Largeur and Hauteur.
    Definir_Positions(tailles, int64_t{m.Largeur} + 1, int64_t{m.Hauteur} + 1, e.Monde->LargeurCase, e.Monde->HauteurCase);
    m.Apparences.resize(static_cast<size_t>(cases));
    m.Categories.resize(static_cast<size_t>(cases));
    const int16_t nTerrains = e.Monde->NombreTypesTerrains();
    for (int64_t i = 0; i < cases; ++i) {
        m.Apparences[static_cast<size_t>(i)] = static_cast<int16_t>(f.Indice("TerrainApparence", 0, 15));
        m.Categories[static_cast<size_t>(i)] = static_cast<int16_t>(f.Indice("TerrainCategorie", 0, nTerrains));
    }
    m.Heures = f.Entier16("Heures");
    m.Minutes = f.Reel32("Minutes");
    m.Chrono = f.Entier16("Chrono");
    m.IntituleChrono = f.Texte("IntituleChrono");

    for (int32_t k = 0; k < nFiefs; ++k) {
        f.Contexte(Indexe("Fiefs", k));
        auto fief = std::make_unique<ClsJeuFief>();
        fief->Init(static_cast<int16_t>(std::min<int32_t>(k, INT16_MAX)), P);
        fief->NumeroEquipe = f.Entier32("NumeroEquipe");
        fief->Definir_TypePeuple(static_cast<int16_t>(f.Indice("TypePeuple", 0, P.NombrePeuples - 1)), P);
        fief->Nom = f.Texte("Nom");
        fief->Epoque = static_cast<int16_t>(f.Indice("Epoque", 0, P.NombreEpoques - 1));
        fief->ChangerEpoque = f.Booleen("ChangerEpoque");
        fief->TempsChangementEpoque = f.Entier32("TempsChangementEpoque");
        // A fief counts its citizens among the world's characters, and its dead among them too (a
        // character of a fief made for one player of a confrontation dies in a fief that counted no
        // citizen): a death adds one to the count, which the tick compares and divides by. A count
        // outside that range is brought back into it, not refused: an earlier version's world with a
        // count of -1 (a revival counted twice) loaded and played, and loads still.
        fief->NombreCitoyens = std::clamp(f.Entier32("NombreCitoyens"), 0, nPersos);
        fief->NombreMorts = std::clamp(f.Entier32("NombreMorts"), 0, nPersos);
        fief->Empereur = f.Indice("Empereur", -1, std::max(nPersos - 1, 0));
        fief->Argent = f.Reel64("Argent");
        for (int32_t r = 0; r < R; ++r) fief->Definir_ressources(r, f.Reel64("ressources"));
        m.Fiefs.Ajouter(std::move(fief));
    }
    for (int32_t k = 0; k < nChateaux; ++k) {
        f.Contexte(Indexe("Chateaux", k));
        auto c = e.NouveauBatiment();
        Lire_Batiment(f, *c, tailles);
        m.Chateaux.Ajouter(std::move(c));
    }
    for (int32_t k = 0; k < nRessources; ++k) {
        f.Contexte(Indexe("Ressources", k));
        auto d = std::make_unique<ClsJeuRessources>();
        d->PositionX = Lire_Position(f, "PositionX", tailles.MinX, tailles.MaxX);
        d->PositionY = Lire_Position(f, "PositionY", tailles.MinY, tailles.MaxY);
        d->Nom = f.Texte("Nom");
        d->Apparence = f.Entier32("Apparence");
        d->TypeRessource = f.Indice("TypeRessource", -1, R - 1);
        d->Quantite = f.Reel64("Quantite");
        d->MaxQuantite = f.Reel64("MaxQuantite");
        m.Ressources.Ajouter(std::move(d));
    }
    for (int32_t k = 1; k <= nTresors; ++k) {
        f.Contexte(Indexe("Tresors", k));
        auto t = std::make_unique<ClsJeuTresors>();
        t->Init(P);
        t->X = Lire_Position(f, "X", tailles.MinX, tailles.MaxX);
        t->Y = Lire_Position(f, "Y", tailles.MinY, tailles.MaxY);
        (void)f.Reel64("Fortune");  // rebuilt by the values that follow
        t->Definir_Argent(f.Reel64("Argent"));
        for (int32_t r = 0; r < R; ++r) t->Definir_ressources(r, f.Reel64("ressources"));
        const int32_t n = f.Compte("Nombre_Objets", std::min<int64_t>(INT16_MAX, f.Restantes()));
        for (int32_t j = 1; j <= n; ++j) {
            t->Ajouter_Objet(static_cast<int16_t>(f.Indice("Objet", 0, P.NombreObjets - 1)), P);
        }
        m.Tresors.Add(std::move(t));
    }
    for (int32_t k = 1; k <= nDecors; ++k) {
        f.Contexte(Indexe("Decors", k));
        auto d = std::make_unique<ClsJeuDecors>();
        d->Categorie = static_cast<int16_t>(f.Indice("Categorie", 0, P.NombreDecors - 1));
        d->X = f.Entier32("X");
        d->Y = f.Entier32("Y");
        d->Largeur = f.Entier16("Largeur");
        d->Hauteur = f.Entier16("Hauteur");
        d->EtapeAnimation = f.Entier16("EtapeAnimation");
        d->NombreEtapeAnimation = f.Entier16("NombreEtapeAnimation");
        d->Nom = f.Texte("Nom");
        d->Temporaire = f.Booleen("Temporaire");
        d->Duree = f.Entier16("Duree");
        m.Decors.Add(std::move(d));
    }
    for (int32_t k = 0; k < nPersos; ++k) {
        f.Contexte(Indexe("Persos", k));
        auto perso = std::make_unique<ClsJeuPerso>();
        Lire_Perso(f, *perso, k, P, m.Jauges.emplace_back(), tailles);
        m.Persos.Ajouter(std::move(perso));
        m.EffetsPersos.Ajouter(std::make_unique<ClsJeuEffet>());
    }
    Verifier_Chefs(m.Persos, tailles);
    for (int32_t k = 0; k < nMaisons; ++k) {
        f.Contexte(Indexe("Maisons", k));
        auto h = e.NouveauBatiment();
        h->Numero = f.Entier32("Numero");
        h->TypeBatiment = static_cast<int16_t>(f.Indice("TypeBatiment", 0, P.NombreTypeBatiments - 1));
        h->Regles_Du_Type(P);
        h->PositionX = Lire_Position(f, "PositionX", tailles.MinX, tailles.MaxX);
        h->PositionY = Lire_Position(f, "PositionY", tailles.MinY, tailles.MaxY);
        h->Largeur = f.Entier16("Largeur");
        h->Hauteur = f.Entier16("Hauteur");
        h->EntreePositionX = f.Entier16("EntreePositionX");
        h->EntreePositionY = f.Entier16("EntreePositionY");
        h->Construit = f.Booleen("Construit");
        h->EnConstruction = f.Booleen("EnConstruction");
        h->Vie = f.Reel64("Vie");
        h->RecuperationVie = f.Reel64("RecuperationVie");
        h->MaxVie = f.Entier32("MaxVie");
        h->Argent = f.Reel64("Argent");
        h->MaxStock = f.Reel64("MaxStock");
        const int16_t n = std::max<int16_t>(static_cast<int16_t>(P.Batiment_NombreObjetsFabriques(h->TypeBatiment)), 0);
        h->Definir_Nombre_Stock_Objet(n);
        for (int32_t k2 = 0; k2 < n; ++k2) h->Stock_Objets(k2, f.Reel64("Stock_Objets"));
        h->Definir_Stock(f.Reel64("Stock"));
        for (int32_t s = 0; s < h->Definir_Nombre_Objet_Inventaire(); ++s) {
            h->Definir_ObjetsInventaire(s, static_cast<int16_t>(f.Indice("ObjetsInventaire", -1, P.NombreObjets - 1)));
        }
        h->Magasin = f.Booleen("Magasin");
        h->Fabrique = f.Booleen("Fabrique");
        h->Service = f.Entier16("Service");
        h->Marche = f.Entier16("Marche");
        m.Maisons.Ajouter(std::move(h));
        m.EffetsMaisons.Ajouter(std::make_unique<ClsJeuEffet>());
    }
    m.VersionAncienne = !f.Passer(kLigneVersion);
    // After the houses, in a network game's save: the network players its players' characters are held
    // for, a count, then a character's index and its player's lobby name each; then the same count
    // again and each one's installation's key, in the same order (empty for a player the world knew
    // before keys were kept). A file without them (any other save, or one written before they were
    // kept) ends here; one written before keys were kept ends after the lobby names. Last, in a world
    // that came from an earlier version's file: the characters that file left open, a count then each
    // one's index (the two parts before are then written, with counts of 0 where empty).
    if (f.Restantes() == 0) return;
    f.Contexte("JoueursPersosReseau");
    const int32_t n = f.Compte("NombreJoueursPersos", std::min<int64_t>(m.Persos.Nombre(), static_cast<int64_t>(f.Restantes() / 2)));
    std::vector<int32_t> ordre;
    for (int32_t k = 0; k < n; ++k) {
        const int32_t i = f.Indice("IndicePerso", 0, int64_t{m.Persos.Nombre()} - 1);
        m.JoueursPersosReseau[i] = JoueurReseau{f.Texte("NomJoueur"), {}};
        ordre.push_back(i);
    }
    if (f.Restantes() == 0) return;
    f.Contexte("ClesJoueursPersos");
    if (f.Compte("NombreClesJoueurs", n) != n) f.Refuser("NombreClesJoueurs");
    for (const int32_t i : ordre) {
        const std::string texte = f.Texte("CleInstallation");
        const std::string cle = ostra::LireCleJoueur(texte);
        if (cle.empty() && !texte.empty()) f.Refuser("CleInstallation");
        m.JoueursPersosReseau[i].Cle = cle;
    }
    if (f.Restantes() == 0) return;
    f.Contexte("PlacesOuvertes");
    const int32_t ouvertes = f.Compte("NombrePlacesOuvertes", std::min<int64_t>(m.Persos.Nombre(), static_cast<int64_t>(f.Restantes())));
    for (int32_t k = 0; k < ouvertes; ++k) m.PlacesOuvertes.insert(f.Indice("IndicePerso", 0, int64_t{m.Persos.Nombre()} - 1));
}

// The world read becomes the running one; nothing here can fail on the file's account.
void Installer(MondeLu& m, EtatJeu& e) {
    e.Parametres->VitesseEpoqueSelectionnee = m.VitesseEpoque;
    if (!m.DossierCarte.empty()) Liens().Definir_DossierCarte(m.DossierCarte);
    ClsJeuMonde& monde = *e.Monde;
    monde.Largeur = m.Largeur;
    monde.Hauteur = m.Hauteur;
    monde.Calculer_Diagonale();
    monde.NombreCases(static_cast<int32_t>(m.Apparences.size()) - 1);  // the setter takes the last index
    for (size_t i = 0; i < m.Apparences.size(); ++i) {
        monde.Param_TerrainApparence(static_cast<int32_t>(i), m.Apparences[i]);
        monde.Param_TerrainCategorie(static_cast<int32_t>(i), m.Categories[i]);
    }
    Liens().Definir_Temps(m.Heures, m.Minutes);
    e.Jeu->Chrono = m.Chrono;
    e.Jeu->IntituleChrono = m.IntituleChrono;
    std::swap(e.Fiefs, m.Fiefs);
    std::swap(e.Chateaux, m.Chateaux);
    std::swap(e.Ressources, m.Ressources);
    std::swap(e.Tresors, m.Tresors);
    std::swap(e.Decors, m.Decors);
    std::swap(e.Persos, m.Persos);
    std::swap(e.EffetsPersos, m.EffetsPersos);
    std::swap(e.Maisons, m.Maisons);
    std::swap(e.EffetsMaisons, m.EffetsMaisons);
    std::swap(e.JoueursPersosReseau, m.JoueursPersosReseau);
    std::swap(e.PlacesOuvertes, m.PlacesOuvertes);
    e.MondeVersionAncienne = m.VersionAncienne;
    // Effects caused by others take their owners' skills: the world read is now the one they are in.
    for (int32_t k = 0; k < e.Persos.Nombre() && static_cast<size_t>(k) < m.Jauges.size(); ++k)
        Terminer_Perso(e.Persos(k), m.Jauges[static_cast<size_t>(k)], *e.Parametres);
}

}  // namespace

std::string Ecrire_Donnees_Monde() {
    auto& e = ostra::Etat();
    const ClsJeuParam& P = *e.Parametres;
    const ClsJeuMonde& monde = *e.Monde;
    const int16_t R = std::max<int16_t>(P.NombreRessources, 0);
    EcrivainMonde f;
    f.Reserver(static_cast<size_t>(monde.NombreCases()) * 8 + static_cast<size_t>(e.Persos.Nombre()) * 3000 + 4096);

    f.Entier(e.Fiefs.Nombre());
    f.Entier(e.Chateaux.Nombre());
    f.Entier(e.Ressources.Nombre());
    f.Entier(e.Tresors.Count());
    f.Entier(e.Decors.Count());
    f.Entier(e.Persos.Nombre());
    f.Entier(e.Maisons.Nombre());

    f.Entier(P.VitesseEpoqueSelectionnee);
    f.Texte(Liens().DossierCarte());
    f.Entier(monde.Largeur);
    f.Entier(monde.Hauteur);
    // The grid as the file stores it: (W + 1) × (H + 1) cells, whatever the grid's own size.
    const int64_t cases = (static_cast<int64_t>(monde.Largeur) + 1) * (static_cast<int64_t>(monde.Hauteur) + 1);
    for (int64_t i = 0; i < cases; ++i) {
        f.Entier(monde.Param_TerrainApparence(static_cast<int32_t>(i)));
        f.Entier(monde.Param_TerrainCategorie(static_cast<int32_t>(i)));
    }
    f.Entier(Liens().Heures());
    f.Reel(Liens().Minutes());
    f.Entier(e.Jeu->Chrono);
    f.Texte(e.Jeu->IntituleChrono);

    for (const ClsJeuFief& fief : e.Fiefs) {
        f.Entier(fief.NumeroEquipe);
        f.Entier(fief.Definir_TypePeuple());
        f.Texte(fief.Nom);
        f.Entier(fief.Epoque);
        f.Booleen(fief.ChangerEpoque);
        f.Entier(fief.TempsChangementEpoque);
        f.Entier(fief.NombreCitoyens);
        f.Entier(fief.NombreMorts);
        f.Entier(fief.Empereur);
        f.Reel(fief.Argent);
        for (int32_t r = 0; r < R; ++r) f.Reel(fief.Definir_ressources(r));
    }
    for (const ClsJeuBatiment& c : e.Chateaux) Ecrire_Batiment(f, c, false);
    for (const ClsJeuRessources& d : e.Ressources) {
        f.Entier(d.PositionX);
        f.Entier(d.PositionY);
        f.Texte(d.Nom);
        f.Entier(d.Apparence);
        f.Entier(d.TypeRessource);
        f.Reel(d.Quantite);
        f.Reel(d.MaxQuantite);
    }
    for (int32_t k = 1; k <= e.Tresors.Count(); ++k) {
        const ClsJeuTresors& t = e.Tresors(k);
        f.Entier(t.X);
        f.Entier(t.Y);
        f.Reel(t.Definir_Fortune());
        f.Reel(t.Definir_Argent());
        for (int32_t r = 0; r < R; ++r) f.Reel(t.Definir_ressources(r));
        f.Entier(t.Nombre_Objets());
        for (int32_t j = 1; j <= t.Nombre_Objets(); ++j) f.Entier(t.Definir_Objet(j));
    }
    for (int32_t k = 1; k <= e.Decors.Count(); ++k) {
        const ClsJeuDecors& d = e.Decors(k);
        f.Entier(d.Categorie);
        f.Entier(d.X);
        f.Entier(d.Y);
        f.Entier(d.Largeur);
        f.Entier(d.Hauteur);
        f.Entier(d.EtapeAnimation);
        f.Entier(d.NombreEtapeAnimation);
        f.Texte(d.Nom);
        f.Entier(d.Temporaire ? 1 : 0);
        f.Entier(d.Duree);
    }
    for (const ClsJeuPerso& perso : e.Persos) Ecrire_Perso(f, perso, P);
    for (const ClsJeuBatiment& h : e.Maisons) {
        Ecrire_Batiment(f, h, true);
        f.Reel(h.Argent);
        f.Reel(h.MaxStock);
        const int16_t n = std::max<int16_t>(static_cast<int16_t>(P.Batiment_NombreObjetsFabriques(h.TypeBatiment)), 0);
        for (int32_t k = 0; k < n; ++k) f.Reel(h.Stock_Objets(k));
        f.Reel(h.Definir_Stock());
        for (int32_t s = 0; s < h.Definir_Nombre_Objet_Inventaire(); ++s) f.Entier(h.Definir_ObjetsInventaire(s));
        f.Booleen(h.Magasin);
        f.Booleen(h.Fabrique);
        f.Entier(h.Service);
        f.Entier(h.Marche);
    }
    // What this version's marks mean (kLigneVersion), then the network players the characters are held
    // for, when there are any: never one of the machine's own players (the server's), whose characters
    // its roster takes back.
    f.Texte(kLigneVersion);
    std::vector<std::pair<int32_t, const JoueurReseau*>> joueurs;
    for (const auto& [i, joueur] : e.JoueursPersosReseau) {
        if (!e.Persos.Contient(i)) continue;
        const ClsJeuPerso& c = e.Persos(i);
        if (c.Joueur != 0 && c.Joueur == e.JoueurLocal()) continue;
        if (c.ControleJoueur && !c.Invocation() && !c.Projectile) joueurs.emplace_back(i, &joueur);
    }
    // The characters an earlier version's file left open and nobody took back: still a computer's,
    // unmarked and nobody's network player's. A client's copy keeps none (the server's world does).
    std::vector<int32_t> ouvertes;
    if (!e.ReseauClient()) {
        for (const int32_t i : e.PlacesOuvertes) {
            if (!e.Persos.Contient(i) || e.JoueursPersosReseau.count(i) != 0) continue;
            const ClsJeuPerso& c = e.Persos(i);
            if (c.Joueur == 0 && !c.ControleJoueur && !c.Invocation() && !c.Projectile) ouvertes.push_back(i);
        }
    }
    if (!joueurs.empty() || !ouvertes.empty()) {
        f.Entier(static_cast<int64_t>(joueurs.size()));
        for (const auto& [i, joueur] : joueurs) {
            f.Entier(i);
            f.Texte(joueur->Nom);
        }
        f.Entier(static_cast<int64_t>(joueurs.size()));
        for (const auto& [i, joueur] : joueurs) f.Texte(joueur->Cle);
    }
    if (!ouvertes.empty()) {
        f.Entier(static_cast<int64_t>(ouvertes.size()));
        for (const int32_t i : ouvertes) f.Entier(i);
    }
    return std::move(f.Texte());
}

bool Lire_Donnees_Monde(std::string_view Octets, const std::string& Nom) {
    auto& e = ostra::Etat();
    // Line by line, as the settings and character files: a byte that is not UTF-8 (a name typed or
    // received in another encoding) changes the reading of no other line.
    ostra::TexteDecode texte;
    std::vector<ostra::Encodage> encodages;
    ostra::DecoderLignes(Octets, texte, encodages);
    LecteurMonde f(texte.texte);
    MondeLu m;
    try {
        LireSAVMondeFichier(f, m, e);
    } catch (const ErreurFichierMonde& err) {
        const std::string message = "Le fichier de monde " + Nom + " est invalide\n" + err.what();
        ostra::Journaliser(message);
        ostra::Dialogues().Message(message, ostra::TitreJeu, ostra::Icone::Critique);
        return false;
    }
    Installer(m, e);
    return true;
}

bool Sauvegarder_Donnees_Monde(const std::filesystem::path& Chemin) {
    return ostra::EcrireFichierAtomique(Chemin, Ecrire_Donnees_Monde());
}

bool Charger_Donnees_Monde(const std::filesystem::path& Chemin, const std::string& Nom) {
    ostra::EffacerTemporairesAbandonnes(Chemin);
    std::string octets;
    if (!ostra::LireFichier(Chemin, octets)) {
        const std::string message = "Le fichier de monde " + Nom + " est invalide";
        ostra::Journaliser(message);
        ostra::Dialogues().Message(message, ostra::TitreJeu, ostra::Icone::Critique);
        return false;
    }
    return Lire_Donnees_Monde(octets, Nom);
}

}  // namespace ModSAVMonde
