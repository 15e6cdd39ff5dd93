/*
 * Each window event changes the immediate state (clavier_, boutons_, the sums) and is also queued
 * through Ajouter. ImageSuivante later replays the queue into image_ through Appliquer, so the two
 * states move apart and meet again once the queue is drained. Reading one never alters the other.
 * A close request is a plain flag outside the queue.
 */
#include "platform/enginewindow/EntreesMoteur.h"

#include "base/Valeurs.h"

namespace ostra {

bool EntreesMoteur::Modificateur(uint8_t code) {
    switch (code) {
        case 29:   // left Ctrl
        case 157:  // right Ctrl
        case 42:   // left Shift
        case 54:   // right Shift
        case 56:   // left Alt
        case 184:  // right Alt
            return true;
        default: return false;
    }
}

// Only what changes the window's state is kept for the frames: a press of a key already down (a
// window that repeats it) is no event.
void EntreesMoteur::Touche(uint8_t code, bool enfoncee) {
    const uint8_t v = enfoncee ? Enfoncee : 0;
    if (clavier_[code] == v) return;
    clavier_[code] = v;
    Ajouter(Evenement{Evenement::Genre::Touche, enfoncee, code, 0, std::nullopt});
}

// Attaches the text to the newest queued event, so it has to follow its press at once: after
// another event, or once a frame has emptied the queue, the text is dropped.
void EntreesMoteur::Texte(uint8_t code, const std::string& texte) {
    if (file_.empty()) return;
    Evenement& e = file_.back();
    if (e.genre == Evenement::Genre::Touche && e.enfonce && e.a == code) e.texte = texte;
}

void EntreesMoteur::ToutesTouchesRelachees() {
    for (int code = 0; code < 256; ++code) {
        // Going through Touche queues ordinary releases, so three letters held at the loss of
        // focus come up over three frames.
        if (clavier_[static_cast<size_t>(code)] != 0) Touche(static_cast<uint8_t>(code), false);
    }
}

void EntreesMoteur::BoutonSouris(int bouton, bool enfonce) {
    if (bouton < 0 || bouton >= 3) return;
    const uint8_t v = enfonce ? Enfoncee : 0;
    if (boutons_[static_cast<size_t>(bouton)] == v) return;
    boutons_[static_cast<size_t>(bouton)] = v;
    Ajouter(Evenement{Evenement::Genre::Bouton, enfonce, bouton, 0, std::nullopt});
}

void EntreesMoteur::PositionSouris(int32_t x, int32_t y) {
    x_ = x;
    y_ = y;
    Ajouter(Evenement{Evenement::Genre::Position, false, x, y, std::nullopt});
}

// Sums are kept wide and handed over clamped, so that no flood of events can wrap them.
void EntreesMoteur::MouvementSouris(int32_t dx, int32_t dy) {
    dx_ += dx;
    dy_ += dy;
    Ajouter(Evenement{Evenement::Genre::Mouvement, false, dx, dy, std::nullopt});
}

void EntreesMoteur::Roulette(int32_t dz) {
    dz_ += dz;
    Ajouter(Evenement{Evenement::Genre::Roulette, false, dz, 0, std::nullopt});
}

void EntreesMoteur::DemandeFermeture() { fermeture_ = true; }

EtatSouris EntreesMoteur::LireSouris() {
    EtatSouris e;
    e.DX = Borner32(dx_);
    e.DY = Borner32(dy_);
    e.DZ = Borner32(dz_);
    e.Boutons = boutons_;
    // Only the immediate sums restart here; the queued events carry their own dx, dy and dz for
    // the frames.
    dx_ = dy_ = dz_ = 0;
    return e;
}

bool EntreesMoteur::BoutonEnfonce(int bouton) const {
    return bouton >= 0 && bouton < 3 && boutons_[static_cast<size_t>(bouton)] != 0;
}

// ---- The frame's state.

void EntreesMoteur::Ajouter(Evenement e) {
    file_.push_back(std::move(e));
    while (file_.size() > MaxEnAttente) {
        // Applied, not dropped, so the oldest event still counts in image_ and no key stays down
        // for want of its release.
        Appliquer(file_.front());
        file_.pop_front();
    }
}

void EntreesMoteur::Appliquer(const Evenement& e) {
    using G = Evenement::Genre;
    switch (e.genre) {
        case G::Touche: {
            const auto code = static_cast<size_t>(e.a);
            image_.clavier[code] = e.enfonce ? Enfoncee : 0;
            if (e.enfonce) {
                // Replaces the text of the former press even when this one has none; a release
                // leaves it readable.
                image_.textes[code] = e.texte;
                if (!Modificateur(static_cast<uint8_t>(e.a))) image_.enfoncee = static_cast<uint8_t>(e.a);
            }
            break;
        }
        case G::Bouton: image_.boutons[static_cast<size_t>(e.a)] = e.enfonce ? Enfoncee : 0; break;
        case G::Position:
            image_.x = e.a;
            image_.y = e.b;
            break;
        case G::Mouvement:
            image_.dx += e.a;
            image_.dy += e.b;
            break;
        case G::Roulette: image_.dz += e.a; break;
    }
}

void EntreesMoteur::ImageSuivante() {
    ++numeroImage_;
    // Only the pressed key is per frame; motion and wheel keep adding up in image_ until
    // LireSourisImage takes them.
    image_.enfoncee = 0;
    bool front = false;  // the frame's press or release of a key or a button was taken
    std::array<bool, 256> modifie{};
    while (!file_.empty() && !front) {
        const Evenement& e = file_.front();
        if (e.genre == Evenement::Genre::Touche && Modificateur(static_cast<uint8_t>(e.a))) {
            // A second change of the same modifier waits. Shift down, A down, A up, Shift up takes
            // three frames: the first two events, then A up, then Shift up.
            if (modifie[static_cast<size_t>(e.a)]) break;
            modifie[static_cast<size_t>(e.a)] = true;
        } else if (e.genre == Evenement::Genre::Touche || e.genre == Evenement::Genre::Bouton) {
            front = true;
        }
        // e refers to the front element, so it must be applied before the pop destroys it.
        Appliquer(e);
        file_.pop_front();
    }
}

bool EntreesMoteur::BoutonImage(int bouton) const {
    return bouton >= 0 && bouton < 3 && image_.boutons[static_cast<size_t>(bouton)] != 0;
}

EtatSouris EntreesMoteur::LireSourisImage() {
    EtatSouris e;
    e.DX = Borner32(image_.dx);
    e.DY = Borner32(image_.dy);
    e.DZ = Borner32(image_.dz);
    e.Boutons = image_.boutons;
    image_.dx = image_.dy = image_.dz = 0;
    return e;
}

bool EntreesMoteur::PrendreDemandeFermeture() {
    bool f = fermeture_;
    fermeture_ = false;
    return f;
}

// numeroImage_ goes back to 0 too, so a frame number remembered from before means nothing
// afterwards.
void EntreesMoteur::Reinitialiser() { *this = EntreesMoteur(); }

}  // namespace ostra
