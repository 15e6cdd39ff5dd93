// The plan editor's step area: the chosen step's kind, value and quantity, adding, deleting and moving
// steps, and the equipment preview.
#include <algorithm>

#include "ai/ClsJeuIA2.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "tools/FrmEditeurIA.h"

using namespace ostra::forms;

namespace {

// The quantity each quantity button sets, and the slider it sets.
constexpr int kQuantites[8] = {1, 5, 10, 20, 4000, 2000, 1000, 250};

// A price shown in a tooltip: the locale's separator.
std::string Nombre(double x) { return ostra::AfficherNombre(x); }

// The price of a building: money first, then each resource it costs.
std::string Prix_Batiment(const ClsJeuParam& p, int16_t t) {
    // Parts are joined with ", " only from the second one on, and prices of zero are left out. A
    // building costing money and one resource reads "name (100 money, 5 resource)"; one that costs
    // nothing keeps an empty pair of brackets.
    std::string prix;
    auto ajouter = [&prix](const std::string& s) { prix += (prix.empty() ? "" : ", ") + s; };
    if (p.Batiment_PrixArgent(t) > 0) ajouter(std::to_string(p.Batiment_PrixArgent(t)) + " " + p.EtiquetteArgent);
    for (int16_t r = 0; r < p.NombreRessources; ++r) {
        if (p.Batiment_PrixRessource(t, r) > 0) {
            ajouter(std::to_string(p.Batiment_PrixRessource(t, r)) + " " + p.Ressources_Nom(r));
        }
    }
    return p.Batiment_Nom(t) + " (" + prix + ")";
}

}  // namespace

// Reads the step through the two-argument Definir_ calls, fills the option, sliders and value list
// from it, then shows only the frames and buttons its kind needs. It has to run again after the
// kind changes, as OptionAction_Click does, because the list contents depend on the kind.
void FrmEditeurIA::Editer_Etape() {
    if (remplissage_) return;
    const auto& p = *ostra::Etat().Parametres;
    auto* ia = Plan();
    const int16_t e = Epoque();
    const int16_t n = Etape();
    // With no plan or no chosen step the editing area and both move commands are switched off, and
    // the fields keep their last contents.
    if (ia == nullptr || n < 0) {
        FrameEditer.SetEnabled(false);
        for (int d = 0; d < 2; ++d) CmdDeplacer(d).SetEnabled(false);
        Entree("MenuActionsPrecedent").SetEnabled(false);
        Entree("MenuActionsSuivant").SetEnabled(false);
        return;
    }
    FrameEditer.SetEnabled(true);
    const int16_t k = ia->Definir_Categorie(e, n);
    const int16_t v = ia->Definir_Valeur(e, n);
    const int16_t q = ia->Definir_Quantite(e, n);
    // From here to the reset below, the handlers of the options, sliders and lists return at once.
    // Without this, showing a step would write the clamped values back and mark the plan as
    // edited. Any early return added in between must clear the flag first.
    remplissage_ = true;
    if (k >= 0 && k < 9) OptionAction(k).SetValue(true);
    // Both sliders take the same quantity, each cut to its own range: 3000 puts the first at 20
    // and the second at 3000. The plan itself keeps 3000 here.
    SliderQuantite(0).SetValue(std::clamp<int>(q, 0, 20));
    SliderQuantite(1).SetValue(std::clamp<int>(q, 0, 4000));
    LblQuantite.SetCaption(std::to_string(SliderQuantite(1).Value()));

    // The value list of the kind, the value's line chosen.
    const int liste = k == ClsJeuIA2::CategorieObjet ? 1 : 0;
    // Kinds 3 to 6 have no value to choose: their lists are left as they were and the frame around
    // them is hidden further down.
    if (k <= 2 || k >= 7) {
        auto& l = LstValeur(liste);
        l.Clear();
        valeurs_.clear();
        int ligne = -1;
        switch (k) {
            case ClsJeuIA2::CategorieRessource:
                for (int16_t r = 0; r < p.NombreRessources; ++r) {
                    // A resource's epoch is compared with the zero-based e directly, whereas
                    // buildings and objects below are compared with e + 1.
                    if (e < p.Ressources_Epoque(r)) continue;
                    l.AddItem(p.Ressources_Nom(r));
                    if (ligne < 0 && r == v) ligne = l.NewIndex();
                }
                break;
            case ClsJeuIA2::CategorieBatiment:
            case ClsJeuIA2::CategorieGagnerArgent:
                // Lines follow the sorted order from position 0 without gaps, so a line number is
                // also a position in that order. LstValeur_Click relies on this to turn the line
                // back into a building, so a filter that skips entries here would break it.
                for (int16_t i = 0; i < p.Batiment_NombreTri(); ++i) {
                    const int16_t t = p.Batiment_Tri(i).value_or(0);
                    // The order runs by epoch: the list stops at the first later building.
                    if (p.Batiment_NoEpoque(t) > e + 1) break;
                    l.AddItem(k == ClsJeuIA2::CategorieBatiment
                                  ? Prix_Batiment(p, t)
                                  : p.Batiment_Metier(t, false) + " (" + p.Batiment_Nom(t) + ")");
                    valeurs_.push_back(t);
                }
                if (l.ListCount() > 0) {
                    // The inverse order gives the line of building v. When that position lies past
                    // the buildings listed for this epoch, no line is chosen.
                    const int pos = p.Batiment_TriInverse(v).value_or(0);
                    ligne = pos < l.ListCount() ? pos : -1;
                }
                break;
            case ClsJeuIA2::CategorieObjet:
                for (int16_t o = 0; o < p.NombreObjets; ++o) {
                    // Objects with a negative epoch are never offered. For e = 0, those of epochs
                    // 0 and 1 are listed.
                    if (p.Objet_Epoque(o) < 0 || p.Objet_Epoque(o) > e + 1) continue;
                    l.AddItem(p.Objet_Nom(o));
                }
                if (v >= 0 && v < p.NombreObjets) {
                    // Skipped objects make line numbers differ from object numbers, so the line is
                    // looked up by name.
                    for (int i = 0; i < l.ListCount(); ++i) {
                        if (l.List(i) == p.Objet_Nom(v)) {
                            ligne = i;
                            break;
                        }
                    }
                }
                break;
            case ClsJeuIA2::CategorieChangerMode:
                for (const auto& m : T.ListeMode) l.AddItem(m);
                ligne = v >= 0 && v < l.ListCount() ? v : 0;
                break;
            default: break;
        }
        if (ligne >= 0) l.SetListIndex(ligne);
        LstValeur(liste).SetVisible(true);
        LstValeur(1 - liste).SetVisible(false);
    }

    const bool petite = k == ClsJeuIA2::CategorieRessource || k == ClsJeuIA2::CategorieObjet;
    const bool argent = k == ClsJeuIA2::CategorieGagnerArgent;
    FrameDesignation.SetVisible(k <= 2 || k >= 7);
    FrameQuantite.SetVisible(petite || argent);
    SliderQuantite(0).SetVisible(petite);
    SliderQuantite(1).SetVisible(argent);
    for (int b = 0; b < 8; ++b) CmdQuantite(b).SetVisible(b < 4 ? petite : argent);
    remplissage_ = false;

    // The first step cannot go up and the last cannot go down: with three steps and n = 2, only
    // the upward commands are enabled.
    const bool haut = n > 0, bas = n < LstActions.ListCount() - 1;
    CmdDeplacer(0).SetEnabled(haut);
    CmdDeplacer(1).SetEnabled(bas);
    Entree("MenuActionsPrecedent").SetEnabled(haut);
    Entree("MenuActionsSuivant").SetEnabled(bas);
}

// The new kind is written first, then Editer_Etape refills the area from the plan, and the last
// call writes the slider's clamped quantity back. A quantity of 3000 found under an object kind
// thus becomes 20 in the plan.
void FrmEditeurIA::OptionAction_Click(int k) {
    auto* ia = Plan();
    if (remplissage_ || ia == nullptr || Etape() < 0) return;
    const int16_t n = Etape();
    ia->Definir_Categorie(Epoque(), n, static_cast<int16_t>(k));
    Marquer_Modifie();
    Afficher_Etape(n);
    Editer_Etape();
    // The quantity is brought within the range of the kind's slider.
    SliderQuantite_Change(SliderQuantite(0).Visible() ? 0 : 1);
}

// Turns the chosen line back into a value by the rule that filled the list for the step's kind: by
// name for resources and objects, by sorted position for buildings and money steps, by the line
// number itself for modes.
void FrmEditeurIA::LstValeur_Click(int liste) {
    const auto& p = *ostra::Etat().Parametres;
    auto* ia = Plan();
    const int16_t n = Etape();
    auto& l = LstValeur(liste);
    if (remplissage_ || ia == nullptr || n < 0 || l.ListIndex() < 0) return;
    const int16_t e = Epoque();
    const int ligne = l.ListIndex();
    const std::string texte = l.List(ligne);
    int16_t valeur = -1;
    switch (ia->Definir_Categorie(e, n)) {
        case ClsJeuIA2::CategorieRessource:
            // The search stops at the first matching name, so of two resources with the same name
            // the lower number is taken.
            for (int16_t r = 0; r < p.NombreRessources && valeur < 0; ++r) {
                if (p.Ressources_Nom(r) == texte) valeur = r;
            }
            break;
        case ClsJeuIA2::CategorieObjet:
            for (int16_t o = 0; o < p.NombreObjets && valeur < 0; ++o) {
                if (p.Objet_Nom(o) == texte) valeur = o;
            }
            break;
        case ClsJeuIA2::CategorieChangerMode: valeur = static_cast<int16_t>(ligne); break;
        case ClsJeuIA2::CategorieBatiment:
        case ClsJeuIA2::CategorieGagnerArgent: valeur = p.Batiment_Tri(static_cast<int16_t>(ligne)).value_or(-1); break;
        default: break;
    }
    // A line that leads to no value leaves the plan untouched and unmarked.
    if (valeur < 0) return;
    ia->Definir_Valeur(e, n, valeur);
    Afficher_Etape(n);
    Marquer_Modifie();
}

// Also called directly by the quantity buttons and after a change of kind. Parameter s picks the
// slider whose value goes into the plan, so callers must pass the one that fits the step's kind.
void FrmEditeurIA::SliderQuantite_Change(int s) {
    auto* ia = Plan();
    if (remplissage_ || ia == nullptr || Etape() < 0) return;
    const int16_t n = Etape();
    const int valeur = SliderQuantite(s).Value();
    LblQuantite.SetCaption(std::to_string(valeur));
    ia->Definir_Quantite(Epoque(), n, static_cast<int16_t>(valeur));
    Afficher_Etape(n);
    Marquer_Modifie();
}

void FrmEditeurIA::CmdQuantite_Click(int b) {
    const int s = b < 4 ? 0 : 1;
    // Buttons 0 to 3 drive the first slider and 4 to 7 the second: button 2 sets 10 on the first,
    // button 4 sets 4000 on the second, within the slider's bounds. The explicit call after it
    // writes the plan even when the slider was already at that value.
    SliderQuantite(s).SetValue(std::clamp(kQuantites[b], SliderQuantite(s).Min(), SliderQuantite(s).Max()));
    SliderQuantite_Change(s);
}

void FrmEditeurIA::CmdModifierQuantite_Click(int b) {
    const int d = b == 0 ? 1 : -1;
    // Both sliders move by one, but the closing call comes last, so the visible slider's value is
    // the one the plan ends up with.
    for (int s = 0; s < 2; ++s) {
        auto& c = SliderQuantite(s);
        c.SetValue(std::clamp(c.Value() + d, c.Min(), c.Max()));
    }
    SliderQuantite_Change(SliderQuantite(0).Visible() ? 0 : 1);
}

void FrmEditeurIA::Inserer_Etape() {
    auto* ia = Plan();
    if (ia == nullptr) return;
    const int16_t e = Epoque();
    // The current step count is passed as the position, so the new step goes at the end, wherever
    // the selection is.
    ia->Ajouter_Etape(e, ia->Definir_NombreEtapes(e));
    Marquer_Modifie();
    Afficher_Etapes();
    // Must follow Afficher_Etapes, which selects the first line.
    LstActions.SetListIndex(LstActions.ListCount() - 1);
}

void FrmEditeurIA::Supprimer_Etape() {
    auto* ia = Plan();
    const int16_t e = Epoque();
    const int16_t n = Etape();
    // An epoch keeps at least one step.
    if (ia == nullptr || n < 0 || ia->Definir_NombreEtapes(e) <= 1) return;
    ia->Supprimer_Etape(e, n);
    Marquer_Modifie();
    Afficher_Etapes();
    // The step that followed the deleted one is selected. After deleting the last of three, n = 2
    // is no longer below the count of 2, and the first line chosen by the refill stays.
    if (n < LstActions.ListCount()) LstActions.SetListIndex(n);
}

void FrmEditeurIA::Deplacer_Etape(int sens) {
    auto* ia = Plan();
    const int16_t e = Epoque();
    const int16_t n = Etape();
    const int cible = n + sens;
    if (ia == nullptr || n < 0 || cible < 0 || cible >= ia->Definir_NombreEtapes(e)) return;
    ia->Intervertir_Etapes(e, n, static_cast<int16_t>(cible));
    Marquer_Modifie();
    Afficher_Etapes();
    // The selection follows the moved step, so repeated moves carry the same step along.
    LstActions.SetListIndex(cible);
}

// Cell 0 must already exist, and each further cell is placed from the one before it, so the loop
// has to run upwards. With five cells per line, cells 5 and 10 start new rows. The number per line
// is a divisor and must not be zero.
void FrmEditeurIA::Creer_Cellules_Apercu() {
    const int16_t parLigne = T.NombreMaxImagesParLignes;
    for (int i = 1; i < T.NombreMaxImagesApercu; ++i) {
        if (!ImgApercu.Existe(i)) ImgApercu.Load(i);
        if (!LblApercu.Existe(i)) LblApercu.Load(i);
        auto& img = ImgApercu(i);
        auto& lbl = LblApercu(i);
        const auto& imgAvant = ImgApercu(i - 1);
        const auto& lblAvant = LblApercu(i - 1);
        if (i % parLigne == 0) {
            img.Move(ImgApercu(0).Left(), imgAvant.Top() + imgAvant.Height());
            // Labels advance by the picture's size, not their own, which keeps each label at the
            // same offset from its picture as in cell 0.
            lbl.Move(LblApercu(0).Left(), lblAvant.Top() + imgAvant.Height());
        } else {
            img.Move(imgAvant.Left() + imgAvant.Width(), imgAvant.Top());
            lbl.Move(lblAvant.Left() + imgAvant.Width(), lblAvant.Top());
        }
    }
}

std::string FrmEditeurIA::Chemin_Image_Objet(int16_t o) const {
    const auto& p = *ostra::Etat().Parametres;
    // An object with its own picture folder is read from that folder, the others from the objects'
    // folder; both lie in the program folder.
    const std::string dossier = p.Objet_CheminImage(o).empty() ? T.CheminImagesObjets : p.Objet_CheminImage(o);
    // No separator is added between folder and file name, so the folder text must end with one.
    return dossier + p.Objet_Image(o) + T.ExtentionFichiersImages;
}

// Hides all cells, then fills them in order: one label cell per epoch, followed by one picture per
// unit of each object step. An object step of quantity 3 in the first epoch gives "1 :" in cell 0,
// pictures in cells 1 to 3 and "2 :" in cell 4. Filling stops when the cells run out.
void FrmEditeurIA::Afficher_Apercu() {
    if (!ImgApercu.Existe(0)) return;
    const auto& p = *ostra::Etat().Parametres;
    const int N = std::min(T.NombreMaxImagesApercu, static_cast<int16_t>(ImgApercu.Count()));
    for (int j = 0; j < N; ++j) {
        ImgApercu(j).SetVisible(false);
        LblApercu(j).SetVisible(false);
    }
    const auto* ia = Plan();
    if (ia == nullptr) return;
    int j = 0;
    for (int16_t e = 0; e < p.NombreEpoques; ++e) {
        if (j >= N) return;
        LblApercu(j).SetCaption(std::to_string(e + 1) + " :");
        LblApercu(j).SetVisible(true);
        ++j;
        for (int16_t n = 0; n < ia->Definir_NombreEtapes(e); ++n) {
            if (ia->Definir_Categorie(e, n) != ClsJeuIA2::CategorieObjet) continue;
            const int16_t o = ia->Definir_Valeur(e, n);
            if (o < 0 || o >= p.NombreObjets) continue;
            // A quantity of zero draws nothing, and each unit takes a cell of its own.
            for (int16_t u = 0; u < ia->Definir_Quantite(e, n); ++u) {
                // Every cell is used, the last one too.
                if (j >= N) return;
                const std::string chemin = Chemin_Image_Objet(o);
                auto fichier = ostra::ResoudreChemin(chemin);
                auto& img = ImgApercu(j);
                if (!fichier || !img.LoadPicture(*fichier)) {
                    // The message names the file that was tried; the cells filled so far stay.
                    ostra::Journaliser("Éditeur d'IA : image illisible " + chemin);
                    // Every failure is logged, but the message box stays closed after the first
                    // one until a picture loads again and clears the flag.
                    if (!erreurImage_) {
                        erreurImage_ = true;
                        ostra::Dialogues().Message(T.MessageErreurChargementImage + chemin, T.MessageErreur,
                                                   ostra::Icone::Critique);
                    }
                    return;
                }
                erreurImage_ = false;
                // The price shown is the object's sale price multiplied by CoefficientAchat.
                img.SetToolTipText(p.Objet_Nom(o) + " (" + p.EtiquettePrix + " : " +
                                   Nombre(static_cast<double>(p.Objet_PrixVente(o)) * p.CoefficientAchat) + ")");
                img.SetVisible(true);
                LblApercu(j).SetVisible(false);
                ++j;
            }
        }
    }
}
