#include "hud/widgets/ClsIntMessage.h"

#include <string_view>
#include <vector>

#include "base/Encodage.h"

#include "base/Valeurs.h"

namespace {
constexpr int32_t Rouge = 255;
constexpr int32_t Bleu = 16711680;
}  // namespace

void ClsIntMessage::Afficher(int32_t X, int32_t Y, const std::string& Message, ostra::Surface& SurfBack,
                             int32_t Couleur, bool ChangerCouleur) const {
    Dessiner(X, Y, Message, SurfBack, ChangerCouleur ? static_cast<uint32_t>(Couleur) : SurfBack.GetForeColor(), false);
}

void ClsIntMessage::Afficher_Ombre(int32_t X, int32_t Y, const std::string& Message, ostra::Surface& SurfBack,
                                   int32_t Couleur, bool ChangerCouleur) const {
    if (Message.empty()) return;
    const uint32_t base = ChangerCouleur ? static_cast<uint32_t>(Couleur) : SurfBack.GetForeColor();
    Dessiner(ostra::Borner32(int64_t{X} + 1), ostra::Borner32(int64_t{Y} + 1), Message, SurfBack, 0, true);
    Dessiner(X, Y, Message, SurfBack, base, false);
}

// Each line is drawn the way one nested call per line would draw it; a loop keeps a text of many
// lines from growing the stack.
void ClsIntMessage::Dessiner(int32_t X, int32_t Y, const std::string& Message, ostra::Surface& SurfBack, uint32_t base,
                             bool Ombre) const {
    if (Message.empty()) return;
    std::string_view reste = Message;
    int64_t y = Y;
    while (!reste.empty()) {
        uint32_t couleur = base;
        if (reste[0] == '&') {
            if (!Ombre) couleur = Rouge;
            reste.remove_prefix(1);
        } else if (reste[0] == '$') {
            if (!Ombre) couleur = Bleu;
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

namespace {

// The byte offsets of the characters of t, and t's size last: t's k-th character is
// t[debuts[k], debuts[k + 1]).
std::vector<size_t> Debuts(std::string_view t) {
    std::vector<size_t> d;
    for (size_t i = 0; i < t.size(); ++i)
        if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) d.push_back(i);
    d.push_back(t.size());
    return d;
}

}  // namespace

std::string ClsIntMessage::Couper_Lignes(const std::string& Message, int32_t LargeurMax, int32_t LignesMax) const {
    const size_t max = LargeurMax > 0 ? static_cast<size_t>(LargeurMax / Largeur_Caractere()) : 0;
    if (max == 0) return Message;
    const char coupure = Message.find('\r') != std::string::npos ? '\r' : '#';
    bool change = false;
    // The lines as the writer draws them, each cut to the width.
    std::vector<std::string> lignes;
    std::string_view reste = Message;
    while (true) {
        size_t fin = reste.find('\r');
        if (fin == std::string_view::npos) fin = reste.find('#');
        std::string_view ligne = reste.substr(0, fin);
        std::string marque;
        if (!ligne.empty() && (ligne[0] == '&' || ligne[0] == '$')) {
            marque = std::string(1, ligne[0]);
            ligne.remove_prefix(1);
        }
        std::vector<size_t> d = Debuts(ligne);
        while (d.size() - 1 > max) {
            change = true;
            // The last space at most max characters in: what comes before it fits, and it goes.
            size_t espace = 0;
            for (size_t k = max; k >= 1 && espace == 0; --k)
                if (ligne[d[k]] == ' ') espace = k;
            if (espace > 0) {
                lignes.push_back(marque + std::string(ligne.substr(0, d[espace])));
                ligne.remove_prefix(d[espace] + 1);
            } else {
                lignes.push_back(marque + std::string(ligne.substr(0, d[max])));
                ligne.remove_prefix(d[max]);
            }
            d = Debuts(ligne);
        }
        lignes.push_back(marque + std::string(ligne));
        if (fin == std::string_view::npos) break;
        reste.remove_prefix(fin + 1);
        // Nothing after the last break: the writer draws no further line.
        if (reste.empty()) break;
    }
    if (LignesMax > 0 && lignes.size() > static_cast<size_t>(LignesMax)) {
        change = true;
        lignes.resize(static_cast<size_t>(LignesMax));
        std::string& derniere = lignes.back();
        // The three dots stay within the width.
        const size_t marque = !derniere.empty() && (derniere[0] == '&' || derniere[0] == '$') ? 1 : 0;
        const std::vector<size_t> d = Debuts(derniere);
        const size_t garde = marque + (max > 3 ? max - 3 : 0);
        if (d.size() - 1 > garde) derniere.resize(d[garde]);
        derniere += "...";
    }
    // A text that fits keeps its own breaks (a last "#", a "#" drawn inside a carriage-return line).
    if (!change) return Message;
    std::string t;
    for (size_t k = 0; k < lignes.size(); ++k) {
        if (k > 0) t += coupure;
        t += lignes[k];
    }
    return t;
}
