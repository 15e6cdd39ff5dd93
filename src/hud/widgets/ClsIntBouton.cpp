#include "hud/widgets/ClsIntBouton.h"

#include <algorithm>

#include "base/Encodage.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "engine/state/EtatJeu.h"
#include "hud/widgets/NombreReglage.h"

namespace {

ClsFicINI& FichierBoutons() {
    ClsFicINI& ini = *ostra::Etat().FichierIni;
    ini.Fichier = ini.Chemin + "Boutons";
    ini.Section = "Boutons";
    return ini;
}

}  // namespace

ApparenceInfoBulle ApparenceInfoBulle::Lire() {
    ClsFicINI& ini = FichierBoutons();
    // A HUD reads the look some thirty times as it is built: the keys are read again only when the
    // file's parsed copy changed since the last read.
    struct Lue {
        uint64_t version = 0;
        ApparenceInfoBulle apparence;
        std::string dernier;  // what the last read leaves in DernierChargement
    };
    static Lue lue;
    const uint64_t version = ini.Version();
    if (version != 0 && version == lue.version) {
        ini.DernierChargement = lue.dernier;
        return lue.apparence;
    }
    const auto nombre = [&ini](const char* cle) { return ostra::NombreReglage(ini.Parametre(cle)); };
    ApparenceInfoBulle a;
    a.AfficherInfoBulle = nombre("AfficherInfoBulle") != 0;
    a.InfoBulleDecalageX = ostra::VersEntier16(nombre("InfoBulleDecalageX"));
    a.InfoBulleDecalageY = ostra::VersEntier16(nombre("InfoBulleDecalageY"));
    a.CouleurInfoBulle = ostra::VersEntier32(nombre("CouleurInfoBulle"));
    a.CouleurRectangleFond = ostra::VersEntier32(nombre("CouleurRectangleFond"));
    a.BordureRectangleFond = ostra::VersEntier16(nombre("BordureRectangleFond"));
    // Kept under the version seen before the reads: a change during them gives another number, and
    // the next call reads again.
    lue = {version, a, ini.DernierChargement};
    return a;
}

ClsIntBouton::ClsIntBouton() : apparence_(ApparenceInfoBulle::Lire()) {}

void ClsIntBouton::Definir_AfficherInfoBulle(bool Valeur) {
    apparence_.AfficherInfoBulle = Valeur;
    FichierBoutons().Parametre("AfficherInfoBulle", Valeur ? "1" : "0");
}

ClsIntBouton::Taille ClsIntBouton::Mesurer(const std::string& texte) {
    int64_t plusLongue = 0;
    int32_t lignes = 0;
    std::string_view reste = texte;
    // Lengths in characters, not bytes: an accented letter is one character wide.
    const auto caracteres = [&](size_t octets) { return ostra::NombreCaracteres(reste.substr(0, octets)); };
    // The lines are cut as the text writer cuts them: at the first carriage return while there is one,
    // else at the first "#". So every line the writer draws lies in the box (a build tooltip is made
    // of carriage-return lines, a window's of "#" lines). At least one pass: an empty text is one
    // empty line.
    do {
        size_t fin = reste.find('\r');
        if (fin == std::string_view::npos) fin = reste.find('#');
        if (fin != std::string_view::npos) {
            // A line's "#" (or carriage return) counts in its length.
            plusLongue = std::max(plusLongue, caracteres(fin) + 1);
            reste.remove_prefix(fin + 1);
        } else {
            plusLongue = std::max(plusLongue, caracteres(reste.size()));
            reste = {};
        }
        ++lignes;
    } while (!reste.empty());
    return {ostra::Borner32(std::min<int64_t>(plusLongue, int64_t{1} << 24) * 7), ostra::Borner32(int64_t{lignes} * 16)};
}

void ClsIntBouton::Afficher_Info_Bulle(int32_t X, int32_t Y, const ClsIntMessage& Message, ostra::Surface& SurfBack,
                                       bool ForcerAffichage) const {
    if (!ForcerAffichage && (InfoBulle.empty() || !apparence_.AfficherInfoBulle)) return;
    SurfBack.SetForeColor(0);
    int64_t x = int64_t{X} + apparence_.InfoBulleDecalageX;
    int64_t y = int64_t{Y} + apparence_.InfoBulleDecalageY;
    const Taille t = Mesurer(InfoBulle);
    const int64_t w = t.Largeur, h = t.Hauteur, b = apparence_.BordureRectangleFond;
    // The box stays inside the view being drawn. Points are surface coordinates, so the view's right
    // and bottom edges are its origin plus its size (the same as its size for the first view).
    const EtatJeu& etat = ostra::Etat();
    const int64_t droite = int64_t{etat.OrigineVueX} + etat.LargeurVue, bas = int64_t{etat.OrigineVueY} + etat.HauteurVue;
    if (x < etat.OrigineVueX) {
        x = etat.OrigineVueX;
    } else if (x + w + b > droite) {
        x = droite - b - w;
    }
    if (y < etat.OrigineVueY) {
        y = etat.OrigineVueY;
    } else if (y + h + b > bas) {
        y = bas - h - b;
    }
    SurfBack.SetFillColor(static_cast<uint32_t>(apparence_.CouleurRectangleFond));
    // The box is filled whatever fill style the frame's earlier drawing left; that style is kept.
    const int32_t style = SurfBack.GetFillStyle();
    SurfBack.SetFillStyle(ostra::RemplissagePlein);
    SurfBack.DrawBox(ostra::Borner32(x - b), ostra::Borner32(y - b), ostra::Borner32(x + w + b),
                     ostra::Borner32(y + h + b));
    SurfBack.SetFillStyle(style);
    SurfBack.SetForeColor(static_cast<uint32_t>(apparence_.CouleurInfoBulle));
    Message.Afficher(ostra::Borner32(x), ostra::Borner32(y), InfoBulle, SurfBack, 0, false);
}
