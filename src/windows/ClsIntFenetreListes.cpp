// The list pages of the information windows: skills (gauges under the skin, text, tabs and scroll bar
// over it), bestiary and objectives.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Encodage.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "windows/DessinsFenetre.h"
#include "windows/ClsIntFenetre.h"
#include "windows/TextesFenetres.h"

namespace {
constexpr int32_t RougeSombreIntFenetreListes = 128;
constexpr int32_t BlancIntFenetreListes = 0xFFFFFF;
constexpr int64_t LignesVisibles = 16;
// The skin's paper beside the skills' gauge column (&HBBGGRR).
constexpr uint32_t PapierColonneCompetences = 0x98C3D2;

// The first record shown (counted from 1) and how many rows show, for a list of n records.
struct Rangees {
    int64_t premier;
    int64_t nombre;
};
Rangees RangeesCompetences(float decalage, size_t n) {
    const int64_t k0 = ostra::VersEntier64(static_cast<double>(decalage) + 1.0);
    const int64_t reste = static_cast<int64_t>(n) - k0 + 1;
    return {k0, k0 < 1 ? 0 : std::clamp<int64_t>(reste, 0, LignesVisibles)};
}
}  // namespace

// --- Skills ---

void ClsIntFenetre::Afficher_InfosCompetences1(const DessinsFenetre& Dessins, const std::vector<ClsJeuCompetences>& TabComp,
                                               ostra::Surface& SurfBack) {
    // The skin leaves the whole gauge column open (16 rows): under the rows that have no skill, the
    // column is filled with the paper's colour, or the map would show through the window.
    const uint32_t couleur = SurfBack.GetForeColor(), remplissage = SurfBack.GetFillColor();
    const int32_t style = SurfBack.GetFillStyle();
    SurfBack.SetForeColor(PapierColonneCompetences);
    SurfBack.SetFillColor(PapierColonneCompetences);
    SurfBack.SetFillStyle(ostra::RemplissagePlein);
    SurfBack.DrawBox(ostra::Borner32(int64_t{PositionX} + 215), ostra::Borner32(int64_t{PositionY} + 86),
                     ostra::Borner32(int64_t{PositionX} + 215 + 81), ostra::Borner32(int64_t{PositionY} + 86 + 16 * LignesVisibles + 1));
    SurfBack.SetForeColor(couleur);
    SurfBack.SetFillColor(remplissage);
    SurfBack.SetFillStyle(style);
    const Rangees r = RangeesCompetences(DefilementDecalageX, TabComp.size());
    for (int64_t j = 0; j < r.nombre; ++j) {
        const ClsJeuCompetences& c = TabComp[static_cast<size_t>(r.premier + j - 1)];
        Dessins.Afficher_Barre_Statut(c.NivPlus, 0, 1.0, ostra::Borner32(int64_t{PositionX} + 215),
                                        ostra::Borner32(int64_t{PositionY} + 86 + 16 * j), SurfBack, 81, 17, BlancIntFenetreListes, false);
    }
}

void ClsIntFenetre::Afficher_InfosCompetences2(const std::vector<ClsJeuCompetences>& TabComp, const std::string& Titre,
                                               int16_t CompetencesTri, bool CompetencesAfficherToutes,
                                               const ClsJeuParam& Parametres, const ClsIntMessage& Message,
                                               ostra::Surface& SurfBack) {
    const auto ecrire = [&](int64_t x, int64_t y, const std::string& texte, int32_t couleur) {
        Message.Afficher(ostra::Borner32(PositionX + x), ostra::Borner32(PositionY + y), texte, SurfBack, couleur, true);
    };
    // 1, 2.
    Afficher_Titre(Titre, Message, SurfBack);
    Afficher_Boutons_Fenetre(SurfBack);
    ecrire(240, 58, Parametres.EtiquetteNivPlus, 0);
    // 3. The rows.
    const Rangees r = RangeesCompetences(DefilementDecalageX, TabComp.size());
    for (int64_t j = 0; j < r.nombre; ++j) {
        const ClsJeuCompetences& c = TabComp[static_cast<size_t>(r.premier + j - 1)];
        const int64_t y = 86 + 16 * j;
        ecrire(32, y, c.Nom, c.Active ? RougeSombreIntFenetreListes : 0);
        // The level ends near x 216: its length counts the sign place (a space before a positive one).
        const std::string niveau = ostra::fenetres::Court(c.Valeur);
        const int64_t longueur = ostra::NombreCaracteres(niveau) + (c.Valeur >= 0 ? 1 : 0);
        ecrire(216 - 8 * longueur, y, niveau, c.Bonus ? RougeSombreIntFenetreListes : 0);
        char pcent[32];
        std::snprintf(pcent, sizeof pcent, "%02lld%%", static_cast<long long>(std::floor(100.0 * static_cast<double>(c.NivPlus))));
        Ecrire_Sur_Jauge(240, y, pcent, Message, SurfBack);
    }
    // 4. The scroll bar for a list longer than the page.
    if (static_cast<int64_t>(TabComp.size()) > LignesVisibles) {
        Afficher_Defilement(ostra::Borner16(static_cast<int64_t>(TabComp.size()) - LignesVisibles), SurfBack);
    } else if (!boutonsDefilement_.empty()) {
        boutonsDefilement_[0].Visible = false;
    }
    // 5. The tabs: the chosen sort order and the show-all switch in their second row.
    for (int16_t i = 0; i < BoutonsCompetences_Nombre(); ++i) {
        const bool choisi = i == 3 ? CompetencesAfficherToutes : CompetencesTri == i;
        affBoutonsCompetences_.Afficher(BoutonsCompetences_PositionX(i), BoutonsCompetences_PositionY(i), i, choisi ? 1 : 0,
                                        SurfBack, true, false, 0);
    }
}

// --- Bestiary ---

void ClsIntFenetre::Afficher_InfosBestiaire(const std::string& Titre, const ClsJeuPerso& Perso, const ClsJeuParam& Parametres,
                                            const ClsIntMessage& Message, ostra::Surface& SurfBack) {
    Afficher_Boutons_Fenetre(SurfBack);
    Afficher_Titre(Titre, Message, SurfBack);
    const int16_t N = Perso.Nombre_de_lignes_du_bestiaire();
    int64_t rangee = 0;
    for (int16_t p = 0; p < N && rangee < LignesVisibles; ++p) {
        const int16_t race = Parametres.Bestiaire_Ordre_Alpha(p);
        const int32_t tues = Perso.Definir_Bestiaire(race);
        if (p < DefilementDecalageX || tues <= 0) continue;
        const int32_t y = ostra::Borner32(int64_t{PositionY} + 86 + 16 * rangee);
        Message.Afficher(ostra::Borner32(int64_t{PositionX} + 32), y, Parametres.Race_Nom(race, false, tues >= 2) + " :", SurfBack, 0,
                         false);
        Message.Afficher(ostra::Borner32(int64_t{PositionX} + 192), y, std::to_string(tues), SurfBack, 0, false);
        ++rangee;
    }
    Afficher_Defilement(ostra::Borner16(int64_t{N} - LignesVisibles), SurfBack);
}

// --- Objectives ---

void ClsIntFenetre::Afficher_InfosObjectifs(const std::string& Titre, const std::vector<std::string>& Objectifs,
                                            const ClsIntMessage& Message, ostra::Surface& SurfBack) {
    Afficher_Boutons_Fenetre(SurfBack);
    Afficher_Titre(Titre, Message, SurfBack);
    const size_t n = Objectifs.size();
    // An objective wider than the page (x 32 to 292, the separators' length) is cut into lines; an
    // objective of several lines pushes the next ones down by its extra lines. Its separator lies in
    // the gap under its last line, 20 pixels below that line's top: the writer's lines are 16 pixels
    // high and the next objective starts 24 below, so that 8 below the top, as the page's layout first
    // had it, struck the text through and an objective looked done.
    struct Bloc {
        std::string texte;
        int64_t lignes;
    };
    std::vector<Bloc> blocs;
    blocs.reserve(n);
    for (const std::string& objectif : Objectifs) {
        std::string texte = Message.Couper_Lignes(objectif, 292 - 32);
        const int64_t lignes =
            texte.find('\r') != std::string::npos ? 1 + std::count(texte.begin(), texte.end(), '\r') : Message.Nombre_Lignes(texte);
        blocs.push_back({std::move(texte), lignes});
    }
    // From objective k to the last: the height from the first's top to the last line's bottom.
    std::vector<int64_t> suite(n + 1, 0);
    for (size_t i = n; i-- > 0;) suite[i] = suite[i + 1] + 16 * blocs[i].lignes + (i + 1 < n ? 8 : 0);
    const auto hauteur = [&suite](size_t k) { return suite[k]; };
    // The list keeps inside the skin's paper, above its bottom frame: drawn on, it ran over the map,
    // and what ran off was the newest objective, the end's reason. A list too long from the first
    // place starts higher, under the title; one still too long leaves its oldest objectives out,
    // said by "..." at the top, so that the newest ones are read whole.
    constexpr int64_t HautPapier = 56, BasPapier = 336;
    int64_t y = 96 + 24;
    size_t premier = 0;
    if (n > 0 && y + hauteur(0) > BasPapier) {
        y = std::max(HautPapier, BasPapier - hauteur(0));
        if (y + hauteur(0) > BasPapier) {
            y = HautPapier + 24;
            while (premier + 1 < n && y + hauteur(premier) > BasPapier) ++premier;
            Message.Afficher(ostra::Borner32(int64_t{PositionX} + 32), ostra::Borner32(int64_t{PositionY} + HautPapier), "...", SurfBack,
                             0, false);
        }
    }
    for (size_t i = premier; i < n; ++i) {
        Message.Afficher(ostra::Borner32(int64_t{PositionX} + 32), ostra::Borner32(int64_t{PositionY} + y), blocs[i].texte, SurfBack, 0,
                         false);
        const int64_t derniere = y + 16 * (blocs[i].lignes - 1);
        if (i + 1 < n) {
            const int32_t ligne = ostra::Borner32(int64_t{PositionY} + derniere + 20);
            SurfBack.DrawLine(ostra::Borner32(int64_t{PositionX} + 32), ligne, ostra::Borner32(int64_t{PositionX} + 292), ligne);
        }
        y = derniere + 24;
    }
}
