// The server's answers to a client's window requests: for the character, house or fief asked about,
// every value that differs from what this client's answers last sent it. Each client has its own
// memory, so two clients asking about the same house both get what they do not have yet.
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "net/ClsComMessages.h"
#include "net/Souvenir.h"

using ostra::net::Si_Change;

void ClsComMessages::Repondre_Fenetre(int16_t Code, int32_t Indice, int32_t IDJoueur) {
    switch (Code) {
        case 4: Perso_Caracs(Indice, IDJoueur); return;
        case 5: Perso_Caracs2(Indice, IDJoueur); return;
        case 6: Perso_ListeRessources(Indice, IDJoueur); return;
        case 7: Perso_Inventaire(Indice, IDJoueur); return;
        case 8: Perso_InventaireMaison(Indice, IDJoueur); return;
        case 9: Perso_Competences(Indice, IDJoueur); return;
        case 10: Perso_ListeBestiaire(Indice, IDJoueur); return;
        case 11: Maison_ListeStock(Indice, IDJoueur); return;
        case 12: Chateau_ListeStock(Indice, IDJoueur); return;
        case 16: Perso_Competences2(Indice, IDJoueur); return;
        default: return;
    }
}

void ClsComMessages::Perso_Caracs(int32_t Indice, int32_t IDJoueur) {
    ClsComPerso* memoire = MemoireFenetrePerso(IDJoueur, Indice);
    if (memoire == nullptr) return;
    ClsComPerso& m = *memoire;
    const ClsJeuPerso& c = ostra::Etat().Persos(Indice);
    const auto envoi = [&](int16_t code) { Emettre(Perso, code, Indice, 0, IDJoueur, false); };
    // Each row: compare, send, remember.
    const auto ligne1 = [&](int16_t code, auto& a, const auto& va) { Si_Change(envoi, code, a, va); };
    const auto ligne2 = [&](int16_t code, auto& a, const auto& va, auto& b, const auto& vb) {
        Si_Change(envoi, code, a, va, b, vb);
    };
    ligne1(95, m.IA, c.IA);
    ligne2(6, m.BonusMaxEnergie, c.BonusMaxEnergie, m.Energie, c.Energie);
    ligne1(46, m.RecuperationEnergie, c.RecuperationEnergie);
    ligne2(7, m.BonusMaxMagie, c.BonusMaxMagie, m.Magie, c.Magie);
    ligne1(48, m.RecuperationMagie, c.RecuperationMagie);
    ligne2(8, m.BonusMaxMoral, c.BonusMaxMoral, m.Moral, c.Moral);
    ligne1(50, m.RecuperationMoral, c.RecuperationMoral);
    ligne1(45, m.MaxVie, c.MaxVie);
    // Its life too: the broadcast tells only the characters in the open, and the life bar, the meals
    // and a temple's revival read it inside a house or castle as well.
    ligne2(5, m.Vie, c.Vie, m.BonusMaxVie, c.BonusMaxVie);
    // Its life's recovery likewise, where the broadcast does not tell it (see the soldiers' gauges).
    if (c.Visible() && static_cast<size_t>(Indice) < memoirePersos_.size() &&
        (memoirePersos_[static_cast<size_t>(Indice)].RecuperationVie.Differe(c.RecuperationVie) || !m.RecuperationVie.Connu))
        m.RecuperationVie.Retenir(c.RecuperationVie);
    else
        ligne1(44, m.RecuperationVie, c.RecuperationVie);
    ligne2(9, m.Attaque, c.Attaque, m.BonusMaxAttaque, c.BonusMaxAttaque);
    ligne2(10, m.Defense, c.Defense, m.BonusMaxDefense, c.BonusMaxDefense);
    ligne1(47, m.MaxEnergie, c.MaxEnergie);
    ligne1(49, m.MaxMagie, c.MaxMagie);
    ligne1(51, m.MaxMoral, c.MaxMoral);
    ligne1(52, m.MaxAttaque, c.MaxAttaque);
    ligne1(53, m.MaxDefense, c.MaxDefense);
    ligne1(54, m.Action, c.Action);
    ligne1(100, m.Longueur_Pas, c.Longueur_Pas);
    ligne2(79, m.IndiceObjet, c.IndiceObjet, m.EtatFabricationObjet, c.EtatFabricationObjet);
    ligne2(55, m.IndiceRessource, c.IndiceRessource, m.RessourceCourante, c.RessourceCourante);
    ligne2(56, m.IndiceTresor, c.IndiceTresor, m.IndicePerso, c.IndicePerso);
    if (m.IndiceMaison.Connu && m.IndiceChateau.Connu && (m.IndiceMaison.Differe(c.IndiceMaison) || m.IndiceChateau.Differe(c.IndiceChateau)))
        memoiresClients_[IDJoueur].lieuxAvant.try_emplace(Indice, m.IndiceMaison.Valeur, m.IndiceChateau.Valeur);
    ligne2(57, m.IndiceChateau, c.IndiceChateau, m.IndiceMaison, c.IndiceMaison);
    ligne1(81, m.NombreSoldats, c.NombreSoldats);
    ligne2(76, m.Argent, c.Definir_Argent(), m.ArgentSelectionne, c.ArgentSelectionne);
    if (c.DansSonChateau) ligne1(85, m.DureeResurection, c.DureeRessurection);
    // The money in its own house: the building window and the money key take it back from there.
    if (const auto& maisons = ostra::Etat().Maisons; maisons.Contient(Indice) && m.MaisonArgent.Differe(maisons(Indice).Argent)) {
        Emettre(Maison, 7, Indice, 0, IDJoueur, false);
        m.MaisonArgent.Retenir(maisons(Indice).Argent);
    }

    Perso_Competences(Indice, IDJoueur);
    Perso_ListeRessources(Indice, IDJoueur);
    Perso_Inventaire(Indice, IDJoueur);
    Perso_ListeBestiaire(Indice, IDJoueur);
    Perso_Soldats(Indice, IDJoueur);
}

void ClsComMessages::Perso_Soldats(int32_t Chef, int32_t IDJoueur) {
    // What the soldier keys choose by and the group walk reads, of each soldier this character leads:
    // its order (an escort), what it is doing, its own plan, its weapons, its maximum life, its step
    // and its place in the formation, and its gauges inside a building. The broadcast sends none of
    // it: these change fast for every character, and only the leader's player composes orders from
    // them.
    auto& e = ostra::Etat();
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        const ClsJeuPerso& s = e.Persos(i);
        if (s.NumeroChef != Chef || i == Chef) continue;
        // Only a soldier the client was told of, with its race: the broadcast that makes it on a
        // client (after the window answers in the server's tick), or this client's join's transfer,
        // gives it a kit of its own.
        const bool diffuse = i < nombreMemoirePersos_ && static_cast<size_t>(i) < memoirePersos_.size() &&
                             memoirePersos_[static_cast<size_t>(i)].Race.Connu;
        const auto client = memoiresClients_.find(IDJoueur);
        if (!diffuse && (client == memoiresClients_.end() || client->second.transferes.count(i) == 0)) continue;
        ClsComPerso* memoire = MemoireFenetrePerso(IDJoueur, i);
        if (memoire == nullptr) return;
        ClsComPerso& m = *memoire;
        const auto envoi = [&](int16_t code) { Emettre(Perso, code, i, 0, IDJoueur, false); };
        Si_Change(envoi, 98, m.IA_Ordre, s.IA_Ordre);
        Si_Change(envoi, 54, m.Action, s.Action);
        Si_Change(envoi, 28, m.ChoisirIA, s.ChoisirIA);
        Si_Change(envoi, 45, m.MaxVie, s.MaxVie);
        Si_Change(envoi, 100, m.Longueur_Pas, s.Longueur_Pas);
        Si_Change(envoi, 99, m.ChefDecalageX, s.ChefDecalageX, m.ChefDecalageY, s.ChefDecalageY);
        // Its gauges inside a house or castle, where the broadcast tells nothing of it (healed or
        // revived there, it is rested, or alive, for the keys). In the open the broadcast tells what
        // differs from what it last sent, later in this tick; what it will not tell and this client
        // lacks (changed inside, and back out as it went in) goes from here. This memory holds what
        // the client holds.
        // (A soldier only this client's join transferred may lie beyond the broadcast's memory: the
        // broadcast has told it nothing, so its gauges go from here.)
        const bool memoireDiffusion = static_cast<size_t>(i) < memoirePersos_.size();
        const ClsComPerso& diffusion = memoireDiffusion ? memoirePersos_[static_cast<size_t>(i)] : m;
        const auto jauge = [&](int16_t code, auto& a, const auto& va, auto& b, const auto& vb, const auto& da, const auto& db) {
            const bool dehors = s.Visible() && memoireDiffusion;
            if (dehors && (da.Differe(va) || db.Differe(vb) || !a.Connu || !b.Connu)) {
                a.Retenir(va);
                b.Retenir(vb);
                return;
            }
            Si_Change(envoi, code, a, va, b, vb);
        };
        jauge(5, m.Vie, s.Vie, m.BonusMaxVie, s.BonusMaxVie, diffusion.Vie, diffusion.BonusMaxVie);
        jauge(44, m.RecuperationVie, s.RecuperationVie, m.RecuperationVie, s.RecuperationVie, diffusion.RecuperationVie,
              diffusion.RecuperationVie);
        jauge(9, m.Attaque, s.Attaque, m.BonusMaxAttaque, s.BonusMaxAttaque, diffusion.Attaque, diffusion.BonusMaxAttaque);
        jauge(10, m.Defense, s.Defense, m.BonusMaxDefense, s.BonusMaxDefense, diffusion.Defense, diffusion.BonusMaxDefense);
        for (int16_t k = 0; k < s.Nombre_Objets_Equipes(); ++k) {
            const auto objet = [&](int16_t) { Emettre(Perso, 77, i, k, IDJoueur, false); };
            Si_Change(objet, 77, m.Objet_Equipes_Type(k), s.Objet_Equipes_Type(k));
        }
    }
}

void ClsComMessages::Perso_Caracs2(int32_t Indice, int32_t IDJoueur) {
    ClsComPerso* memoire = MemoireFenetrePerso(IDJoueur, Indice);
    if (memoire == nullptr) return;
    ClsComPerso& m = *memoire;
    const ClsJeuPerso& c = ostra::Etat().Persos(Indice);
    const auto envoi = [&](int16_t code) { Emettre(Perso, code, Indice, 0, IDJoueur, false); };
    const auto ligne = [&](int16_t code, auto& a, const auto& va) { Si_Change(envoi, code, a, va); };
    ligne(59, m.ExpVie, c.ExpVie);
    ligne(60, m.ExpEnergie, c.ExpEnergie);
    ligne(61, m.ExpMagie, c.ExpMagie);
    ligne(62, m.ExpMoral, c.ExpMoral);
    ligne(63, m.ExpAttaque, c.ExpAttaque);
    ligne(64, m.ExpDefense, c.ExpDefense);
    ligne(65, m.Armure, c.Definir_Armure());
    ligne(66, m.Vitalite, c.Vitalite);
    Si_Change(envoi, 67, m.BonusDeplacement, c.BonusDeplacement, m.Longueur_PasTemp, c.Longueur_PasTemp);
}

void ClsComMessages::Perso_ListeRessources(int32_t Indice, int32_t IDJoueur) {
    ClsComPerso* memoire = MemoireFenetrePerso(IDJoueur, Indice);
    if (memoire == nullptr) return;
    ClsComPerso& m = *memoire;
    const ClsJeuPerso& c = ostra::Etat().Persos(Indice);
    const int16_t n = ostra::Etat().Parametres->NombreRessources;
    for (int16_t k = 0; k < n; ++k) {
        auto& r = m.Definir_ressources(k);
        auto& x = m.Definir_MaxRessources(k);
        if (r.Differe(c.Definir_ressources(k)) || x.Differe(c.Definir_MaxRessources(k))) {
            Emettre(Perso, 58, Indice, k, IDJoueur, false);
            r.Retenir(c.Definir_ressources(k));
            x.Retenir(c.Definir_MaxRessources(k));
        }
        auto& s = m.Definir_RessourcesSelectionnes(k);
        if (s.Differe(c.Definir_RessourcesSelectionnes(k))) {
            Emettre(Perso, 83, Indice, k, IDJoueur, false);
            s.Retenir(c.Definir_RessourcesSelectionnes(k));
        }
    }
}

void ClsComMessages::Perso_Inventaire(int32_t Indice, int32_t IDJoueur) {
    ClsComPerso* memoire = MemoireFenetrePerso(IDJoueur, Indice);
    if (memoire == nullptr) return;
    ClsComPerso& m = *memoire;
    const ClsJeuPerso& c = ostra::Etat().Persos(Indice);
    if (m.ObjetSelectionne.Differe(c.ObjetSelectionne)) {
        Emettre(Perso, 82, Indice, 0, IDJoueur, false);
        m.ObjetSelectionne.Retenir(c.ObjetSelectionne);
    }
    for (int16_t k = 0; k < c.Nombre_Objets_Equipes(); ++k) {
        auto& t = m.Objet_Equipes_Type(k);
        if (t.Differe(c.Objet_Equipes_Type(k))) {
            Emettre(Perso, 77, Indice, k, IDJoueur, false);
            t.Retenir(c.Objet_Equipes_Type(k));
        }
    }
    for (int16_t k = 0; k < c.Nombre_Objets_Inventaire(); ++k) {
        auto& nb = m.Objet_Inventaire_Nombre(k);
        auto& t = m.Objet_Inventaire_Type(k);
        if (nb.Differe(c.Objet_Inventaire_Nombre(k)) || t.Differe(c.Objet_Inventaire_Type(k))) {
            Emettre(Perso, 78, Indice, k, IDJoueur, false);
            nb.Retenir(c.Objet_Inventaire_Nombre(k));
            t.Retenir(c.Objet_Inventaire_Type(k));
        }
    }
}

void ClsComMessages::Perso_InventaireMaison(int32_t Indice, int32_t IDJoueur) {
    auto& e = ostra::Etat();
    ClsComPerso* memoire = MemoireFenetrePerso(IDJoueur, Indice);
    if (memoire == nullptr || !e.Maisons.Contient(Indice)) return;
    const ClsJeuBatiment& h = e.Maisons(Indice);
    const int16_t n = e.Parametres->PersosNombreObjetsInventaireMaison;
    for (int16_t k = 0; k < n; ++k) {
        auto& t = memoire->MaisonObjet_Inventaire_Type(k);
        if (t.Differe(h.Definir_ObjetsInventaire(k))) {
            Emettre(Maison, 6, Indice, k, IDJoueur, false);
            t.Retenir(h.Definir_ObjetsInventaire(k));
        }
    }
}

void ClsComMessages::Perso_Competences(int32_t Indice, int32_t IDJoueur) {
    ClsComPerso* memoire = MemoireFenetrePerso(IDJoueur, Indice);
    if (memoire == nullptr) return;
    ClsComPerso& m = *memoire;
    const ClsJeuPerso& c = ostra::Etat().Persos(Indice);
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    const auto famille = [&](int16_t code, int32_t n, auto carac, auto niveau, auto memCarac, auto memNiveau) {
        for (int16_t k = 0; k < n; ++k) {
            auto& mc = (m.*memCarac)(k);
            auto& mn = (m.*memNiveau)(k);
            const int32_t vc = carac(k);
            const int32_t vn = niveau(k);
            if (mc.Differe(vc) || mn.Differe(vn)) {
                Emettre(Perso, code, Indice, k, IDJoueur, false);
                mc.Retenir(vc);
                mn.Retenir(vn);
            }
        }
    };
    famille(68, p.NombreCompetencesSpeciales, [&](int16_t k) { return c.Definir_Carac_CompetenceSpeciales(k); },
            [&](int16_t k) { return c.Niveau_CompetenceSpeciales(k); }, &ClsComPerso::Definir_Carac_CompetenceSpeciales,
            &ClsComPerso::Definir_Niveau_CompetenceSpeciales);
    famille(69, p.NombreRessources, [&](int16_t k) { return c.Definir_Carac_Ressources(k); },
            [&](int16_t k) { return c.Niveau_CompetenceRessources(k); }, &ClsComPerso::Definir_Carac_Ressources,
            &ClsComPerso::Definir_Niveau_CompetenceRessources);
    famille(70, p.NombreServices - 1, [&](int16_t k) { return c.Definir_Carac_CompetenceServices(k); },
            [&](int16_t k) { return c.Niveau_CompetenceServices(k); }, &ClsComPerso::Definir_Carac_CompetenceServices,
            &ClsComPerso::Definir_Niveau_CompetenceServices);
    famille(71, p.NombreCompetencesObjets, [&](int16_t k) { return c.Definir_Carac_CompetenceObjets(k); },
            [&](int16_t k) { return c.Niveau_CompetenceObjets(k); }, &ClsComPerso::Definir_Carac_CompetenceObjets,
            &ClsComPerso::Definir_Niveau_CompetenceObjets);
}

void ClsComMessages::Perso_Competences2(int32_t Indice, int32_t IDJoueur) {
    ClsComPerso* memoire = MemoireFenetrePerso(IDJoueur, Indice);
    if (memoire == nullptr) return;
    ClsComPerso& m = *memoire;
    const ClsJeuPerso& c = ostra::Etat().Persos(Indice);
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    const auto famille = [&](int16_t code, int32_t n, auto exp, auto memExp) {
        for (int16_t k = 0; k < n; ++k) {
            auto& me = (m.*memExp)(k);
            const double v = exp(k);
            if (me.Differe(v)) {
                Emettre(Perso, code, Indice, k, IDJoueur, false);
                me.Retenir(v);
            }
        }
    };
    famille(37, p.NombreCompetencesSpeciales, [&](int16_t k) { return c.Definir_ExpSpeciales(k); }, &ClsComPerso::Definir_ExpSpeciales);
    famille(38, p.NombreRessources, [&](int16_t k) { return c.Definir_ExpRessources(k); }, &ClsComPerso::Definir_ExpRessources);
    famille(39, p.NombreServices - 1, [&](int16_t k) { return c.Definir_ExpServices(k); }, &ClsComPerso::Definir_ExpServices);
    famille(40, p.NombreCompetencesObjets, [&](int16_t k) { return c.Definir_ExpObjets(k); }, &ClsComPerso::Definir_ExpObjets);
}

void ClsComMessages::Perso_ListeBestiaire(int32_t Indice, int32_t IDJoueur) {
    ClsComPerso* memoire = MemoireFenetrePerso(IDJoueur, Indice);
    if (memoire == nullptr) return;
    const ClsJeuPerso& c = ostra::Etat().Persos(Indice);
    for (int16_t k = 0; k < c.Nombre_de_lignes_du_bestiaire(); ++k) {
        auto& b = memoire->Definir_Bestiaire(k);
        if (b.Differe(c.Definir_Bestiaire(k))) {
            Emettre(Perso, 41, Indice, k, IDJoueur, false);
            b.Retenir(c.Definir_Bestiaire(k));
        }
    }
}

void ClsComMessages::Maison_ListeStock(int32_t Indice, int32_t IDJoueur) {
    auto& e = ostra::Etat();
    ClsComPerso* memoire = MemoireFenetrePerso(IDJoueur, Indice);
    if (memoire == nullptr || !e.Maisons.Contient(Indice)) return;
    const ClsJeuBatiment& h = e.Maisons(Indice);
    const ClsJeuParam& p = *e.Parametres;
    const int16_t t = h.TypeBatiment;
    if (t < 0 || t >= p.NombreTypeBatiments || !p.Batiment_Fabrique(t)) return;
    // The list of this client's memory follows the house's type here, so every made object is compared.
    for (int16_t k = 0; k < p.Batiment_NombreObjetsFabriques(t); ++k) {
        auto& s = memoire->MaisonStock_Objet(k);
        if (s.Differe(h.Stock_Objets(k))) {
            Emettre(Maison, 5, Indice, k, IDJoueur, false);
            s.Retenir(ostra::net::EntierRetenu(h.Stock_Objets(k)));
        }
    }
}

void ClsComMessages::Chateau_ListeStock(int32_t Indice, int32_t IDJoueur) {
    auto& e = ostra::Etat();
    ClsComFief* memoire = MemoireFenetreFief(IDJoueur, Indice);
    if (memoire == nullptr) return;
    const ClsJeuFief& f = e.Fiefs(Indice);
    for (int16_t k = 0; k < e.Parametres->NombreRessources; ++k) {
        auto& r = memoire->Definir_ressources(k);
        if (r.Differe(f.Definir_ressources(k))) {
            Emettre(Chateau, 3, Indice, k, IDJoueur, false);
            r.Retenir(f.Definir_ressources(k));
        }
    }
}

void ClsComMessages::Perso_Fichier(int32_t Indice, int32_t IDJoueur) {
    if (MemoireFenetrePerso(IDJoueur, Indice) == nullptr) return;
    // Its experience and skills' experience come every so many ticks with the windows closed, its
    // bestiary with the character's data of every tick: each goes if it differs from what this client's
    // answers last told it (they come by no other way).
    Perso_Caracs2(Indice, IDJoueur);
    Perso_Competences2(Indice, IDJoueur);
    Perso_ListeBestiaire(Indice, IDJoueur);
    // The broadcast tells these a tick late, and the choice of looks only while the character is in the
    // open (an object put on indoors changes it): sent as they stand, whatever the client holds.
    Emettre(Perso, 30, Indice, 0, IDJoueur, false);
    Emettre(Perso, 17, Indice, 0, IDJoueur, false);
}

void ClsComMessages::Repondre_Fichiers() {
    if (fichiersDemandes_.empty()) return;
    const auto& persos = ostra::Etat().Persos;
    for (const auto& [joueur, indice] : fichiersDemandes_) {
        if (persos.Contient(indice) && persos(indice).Joueur == joueur) Perso_Fichier(indice, joueur);
        Infos_Perso_Fichier_Fin(indice, joueur);
    }
    fichiersDemandes_.clear();
}

void ClsComMessages::Dire_Fichiers_Fin_Partie() {
    const auto& persos = ostra::Etat().Persos;
    for (const int32_t joueur : clientsEnJeu_) {
        for (int32_t i = 0; i < persos.Nombre(); ++i) {
            if (persos(i).Joueur == joueur && fichiersDemandes_.count({joueur, i}) == 0) Perso_Fichier(i, joueur);
        }
    }
    Repondre_Fichiers();
}
