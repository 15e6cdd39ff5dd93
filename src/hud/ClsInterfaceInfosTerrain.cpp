// Three small drawings of the head-up display: the fief statistics, and the chat line's box with its
// text, its blinking cursor and, while the player browses them, the neighbouring lines of its history.
#include "base/Valeurs.h"
#include "engine/state/EtatJeu.h"
#include "hud/widgets/ClsIntMessage.h"
#include "hud/ClsInterface.h"
#include "hud/widgets/ClsIntMessage.h"
#include "net/ClsComReseau.h"
#include "platform/display/Surface.h"

namespace {

constexpr uint32_t NoirInterfaceInfosTerrain = 0;
constexpr uint32_t BlancInterfaceInfosTerrain = 0xFFFFFF;
constexpr uint32_t GrisClair = 0xE0E0E0;
constexpr int32_t LargeurBoite = 480;

const ClsIntMessage EcrivainInterfaceInfosTerrain;

int32_t ArrondiInterfaceInfosTerrain(double v) { return ostra::VersEntier32(v); }

bool PartieReseauInterfaceInfosTerrain() {
    const auto& e = ostra::Etat();
    return e.Reseau && e.Reseau->Connecte;
}

}  // namespace

// The text grows upward from StastistiquesPositionY, one line per fief; "&" lines are red. A network
// game shows no statistics (each peer knows only part of the others' fiefs).
void ClsInterface::Afficher_Stastistiques(ostra::Surface& SurfBack) const {
    if (PartieReseauInterfaceInfosTerrain() || StastistiquesTexte.empty()) return;
    EcrivainInterfaceInfosTerrain.Afficher(StastistiquesPositionX, StastistiquesHaut, StastistiquesTexte, SurfBack, CouleurStastistiques, true);
}

// The box is 480 x 19 pixels, centred in the view from its size alone: the X and Y the frame gives are
// the view's scroll offsets on the map, not a place on the screen (only player 0 has a chat line, and
// its view starts at the screen's left). The cursor mark "<" alternates with two spaces once a game
// second.
void ClsInterface::Afficher_Dialogue(int32_t, int32_t, int32_t Largeur, int32_t Hauteur, ostra::Surface& SurfBack) const {
    constexpr int32_t X = 0, Y = 0;
    const double cy = (static_cast<double>(Hauteur) - 20) / 2;
    const double cx = (static_cast<double>(Largeur) - LargeurBoite) / 2;
    SurfBack.SetForeColor(NoirInterfaceInfosTerrain);
    SurfBack.SetFillColor(GrisClair);
    SurfBack.SetFillStyle(ostra::RemplissagePlein);
    SurfBack.SetDrawStyle(ostra::TraitPlein);
    SurfBack.DrawBox(X + ArrondiInterfaceInfosTerrain(cx), Y + ArrondiInterfaceInfosTerrain(cy + 1), X + ArrondiInterfaceInfosTerrain(cx + LargeurBoite), Y + ArrondiInterfaceInfosTerrain(cy + 20));

    const int32_t texteX = X + ArrondiInterfaceInfosTerrain(cx + 4);
    const std::string ligne = DialogueTexte1 + (DialogueCurseurVisible ? "  " : "<") + DialogueTexte2;
    EcrivainInterfaceInfosTerrain.Afficher(texteX, Y + ArrondiInterfaceInfosTerrain(cy + 2), ligne, SurfBack, 0, false);

    const int64_t n = static_cast<int64_t>(DialogueHistorique.size());
    if (DialogueHistoriqueActif && n > 1) {
        const int64_t k = DialogueHistoriqueIndice;
        for (int64_t i = 1; i <= n; ++i) {
            if (i == k) continue;
            const std::string& autre = DialogueHistorique[static_cast<size_t>(i - 1)];
            SurfBack.SetForeColor(NoirInterfaceInfosTerrain);
            EcrivainInterfaceInfosTerrain.Afficher(texteX, Y + ArrondiInterfaceInfosTerrain(cy + 2 + 16.0 * static_cast<double>(i - k)), autre, SurfBack, 0, false);
        }
    }
    SurfBack.SetForeColor(BlancInterfaceInfosTerrain);
}
