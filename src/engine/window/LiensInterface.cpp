#include "engine/window/LiensInterface.h"

#include "hud/ServicesInterface.h"
#include "engine/window/FrmMoteur2D.h"

void Brancher_Interface_Moteur(ServicesInterface& services, FrmMoteur2D& moteur, ClsPerMusique* musique, ClsPerSon* son) {
    FrmMoteur2D* m = &moteur;
    auto& l = services.Moteur;
    l.Clavier = &m->Ecran().di;
    l.Zoom = [m] { return &m->Zoom; };
    l.RetablirScrollingAuto = [m](int16_t p) { m->Definir_ScrollingAuto(p, true); };
    l.DeplacerVue = [m](int16_t p, int32_t x, int32_t y) {
        m->Definir_DecalageX(p, x);
        m->Definir_DecalageY(p, y);
        m->Definir_ScrollingAuto(p, false);
    };
    // Two local players on one screen, not split.
    l.EcranPartage = [m] { return m->NombreJoueursMO() > 1 && !m->EcranDivise(); };
    l.Entrees = [m](int16_t p) { return &m->Entrees(p); };
    l.GigaCapture = [m] { m->GigaCapture(); };
    // The key of the soldiers on the screen: the selection rectangle, taking nothing away.
    l.Selectionner_Soldats_Ecran = [m](int16_t p) { m->Selectionner_Soldats(p, false, true, false); };
    l.Musique = musique;
    l.Son = son;
}
