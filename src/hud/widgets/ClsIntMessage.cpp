#include "hud/widgets/ClsIntMessage.h"

#include <string_view>

#include "base/Valeurs.h"

namespace {
constexpr int32_t Rouge = 255;
constexpr int32_t Bleu = 16711680;
}  // namespace

// Each line is drawn the way one nested call per line would draw it; a loop keeps a text of many
// lines from growing the stack.
void ClsIntMessage::Afficher(int32_t X, int32_t Y, const std::string& Message, ostra::Surface& SurfBack,
                             int32_t Couleur, bool ChangerCouleur) const {
    if (Message.empty()) return;
    const uint32_t base = ChangerCouleur ? static_cast<uint32_t>(Couleur) : SurfBack.GetForeColor();
    std::string_view reste = Message;
    int64_t y = Y;
    while (!reste.empty()) {
        uint32_t couleur = base;
        if (reste[0] == '&') {
            couleur = Rouge;
            reste.remove_prefix(1);
        } else if (reste[0] == '$') {
            couleur = Bleu;
            reste.remove_prefix(1);
        }
        SurfBack.SetForeColor(couleur);
        size_t fin = reste.find('\r');
        if (fin == std::string_view::npos) fin = reste.find('#');
        SurfBack.DrawText(X, ostra::Borner32(y), std::string(reste.substr(0, fin)));
        reste = fin == std::string_view::npos ? std::string_view() : reste.substr(fin + 1);
        SurfBack.SetForeColor(base);
        y += 16;
    }
}

int16_t ClsIntMessage::Nombre_Lignes(const std::string& Chaine) const {
    int64_t n = 1;
    for (char c : Chaine) {
        if (c == '#') ++n;
    }
    return ostra::Borner16(n);
}
