#include "engine/window/LiensInterface.h"

#include "hud/ServicesInterface.h"
#include "engine/window/FrmMoteur2D.h"

void Brancher_Interface_Moteur(ServicesInterface& services, FrmMoteur2D& moteur, ClsPerMusique* musique, ClsPerSon* son) {
    FrmMoteur2D* m = &moteur;
    auto& l = services.Moteur;
    l.Clavier = &m->Ecran().di;
    l.Zoom = [m] { return &m->Zoom; };
    l.RetablirScrollingAuto = [m](int16_t p) { m->Definir_ScrollingAuto(p, true); };
    l.Entrees = [m](int16_t p) { return &m->Entrees(p); };
    l.GigaCapture = [m] { m->GigaCapture(); };
    // The key of the soldiers on the screen: the selection rectangle, taking nothing away.
    l.Selectionner_Soldats_Ecran = [m](int16_t p) { m->Selectionner_Soldats(p, false, true, false); };
    l.Musique = musique;
    l.Son = son;
}
