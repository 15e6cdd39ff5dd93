// The objects document: one row per object type, grouped by the object skill that governs it.
#include <cmath>
#include <string>
#include <vector>

#include "config/ClsJeuParam.h"
#include "tools/DocumentsOutils.h"
#include "tools/ModDocuments.h"

using namespace ostra::documents;

// Builds the objects document as a table of nine cells per object, walking the object skills in
// list order and, within each skill, the objects that belong to it. The document writer emits the
// simple cells itself and builds one short-lived helper per row for the four cells that need
// logic: availability, cost, bonuses and the remaining properties. That helper only borrows the
// game parameters and the line-break markup, so it must not outlive the row. Text from the
// parameters is escaped piece by piece before it is joined, because the breaks between pieces are
// markup and have to stay raw.
struct ModDocuments::CellulesObjet {
    const ClsJeuParam& p;
    // Row of the object in the parameter tables. The methods use it without a range check, so the
    // caller must keep it between 0 and NombreObjets - 1, as the row loop does.
    int16_t o;
    // Markup placed between the lines of one cell. It must never go through E, or the break would
    // show as text.
    const std::string& RetourLigne;
    static std::string E(std::string_view t) { return ModDocuments::Echapper(t); }
    // Lowercases first and escapes second, so that the change of case cannot touch the characters
    // that escaping adds.
    static std::string m(const std::string& label) { return E(ModDocuments::Minuscules(label)); }

    std::string Disponibilite() const;
    std::string Cout() const;
    std::string Bonus() const;
    std::string Particularites() const;
};

// 4. Availability: a treasure, the epoch that offers it, or "-".
std::string ModDocuments::CellulesObjet::Disponibilite() const {
    std::string dispo;
    const int16_t epoque = p.Objet_Epoque(o);
    // The tests run in order and the first match wins: a unique object shows the treasure label
    // even when it is also secret or has a valid epoch.
    if (p.Objet_Unique(o)) {
        dispo = E(p.EtiquetteTresor);
    } else if (p.Objet_Secret(o) || epoque < 1 || epoque > p.NombreEpoques) {
        // An epoch outside 1 to NombreEpoques is treated like a secret object. With 4 epochs, both
        // 0 and 5 give a dash.
        dispo = "-";
    } else {
        // Epochs are numbered from 1 on the object but from 0 in the name table, so epoch 1 reads
        // name 0. The test above guarantees that the index is in range.
        dispo = E(p.Epoque_Nom(static_cast<int16_t>(epoque - 1)));
    }
    return dispo;
}

// 5. Cost: the resources it takes to make.
std::string ModDocuments::CellulesObjet::Cout() const {
    std::vector<std::string> cout;
    // Resources are listed in table order, and those with a zero or negative amount are left out.
    // An object that needs none leaves the list empty, which OuTiret handles.
    for (int16_t r = 0; r < p.NombreRessources; ++r) {
        const int16_t n = p.Objet_PrixRessources(o, r);
        if (n > 0) cout.push_back(Entier(n) + " " + E(p.Ressources_Nom(r)));
    }
    return OuTiret(Joindre(cout, RetourLigne));
}

// 7. Bonuses: the characteristics, the attack with its recharge, resistance and effect, the range.
std::string ModDocuments::CellulesObjet::Bonus() const {
    std::string bonus;
    // Puts the break before an item and only when the cell already holds text, so the cell neither
    // starts nor ends with a break.
    auto ajouterBonus = [&](const std::string& item) {
        if (!bonus.empty()) bonus += RetourLigne;
        bonus += item;
    };
    // Shows a signed bonus and skips zero. A bonus of 5 gives "+ 5" and the label; for a negative
    // one the minus comes from the number itself, after a leading space.
    auto signe = [&](int64_t n, const std::string& label) {
        if (n != 0) ajouterBonus(std::string(n > 0 ? "+" : "") + " " + Entier(n) + " " + E(label));
    };
    signe(p.Objet_BonusVie(o), p.EtiquetteVie);
    signe(p.Objet_BonusEnergie(o), p.EtiquetteEnergie);
    signe(p.Objet_BonusMagie(o), p.EtiquetteMagie);
    signe(p.Objet_BonusMoral(o), p.EtiquetteMoral);
    signe(p.Objet_BonusAttaque(o), p.EtiquetteAttaque);
    if (p.Objet_DureeRechargeAttaque(o) > 0) {
        ajouterBonus(E(p.EtiquetteDureeRechargeAttaque) + " : " + Entier(p.Objet_DureeRechargeAttaque(o)));
    }
    // Index 0 means no resistance is targeted, so the test is strictly positive. A positive index
    // outside the table still writes the parentheses, but with nothing between them.
    if (const int16_t a = p.Objet_AttaqueResistance(o); a > 0) {
        ajouterBonus("(" + (Dans(a, p.NombreResistances) ? E(p.Resistance_Attaque(a)) : std::string()) + ")");
    }
    // The effect is itself a row of the object table: its name and duration are read from object
    // c, not from the current object. Row 0 stands for no effect. A reference beyond the table
    // keeps the colon and the unit but has no name or number.
    if (const int16_t c = p.Objet_AttaqueCauseEffet(o); c > 0) {
        ajouterBonus("(" +
                     (Dans(c, p.NombreObjets) ? E(p.Objet_Nom(c)) + " : " + Entier(p.Objet_Duree(c))
                                              : std::string(" : ")) +
                     E(p.EtiquetteUniteDuree) + ")");
    }
    signe(p.Objet_BonusDefense(o), p.EtiquetteDefense);
    if (p.Objet_BonusPorteeAttaque(o) > 0) {
        ajouterBonus(E(p.EtiquettePortee) + " : " + Entier(p.Objet_BonusPorteeAttaque(o)) + " " +
                     E(p.EtiquetteUniteDistance));
    }
    // The range of use carries the same label as the attack range above. An object with both gets
    // two lines, attack range first.
    if (p.Objet_PorteeUtilisation(o) > 0) {
        ajouterBonus(E(p.EtiquettePortee) + " : " + Entier(p.Objet_PorteeUtilisation(o)) + " " +
                     E(p.EtiquetteUniteDistance));
    }
    return OuTiret(bonus);
}

// 9. Every other property: mount, armour, speeds, skills, summons, costs and gains of a use, the
// resurrections, resistances and durations.
std::string ModDocuments::CellulesObjet::Particularites() const {
    std::string part;
    // Records that an item was added, even an empty one. It differs from testing the text: after a
    // first item that is empty, part is still empty but ecrit is true.
    bool ecrit = false;
    // Separates by the flag, so an empty item keeps its own blank line.
    auto ajouter = [&](const std::string& item) {
        if (ecrit) part += RetourLigne;
        part += item;
        ecrit = true;
    };
    // Separates by the text instead, so no break is written while the cell is still empty. It sets
    // the flag too, which keeps later calls to ajouter correctly separated.
    auto ajouterSiTexte = [&](const std::string& item) {
        if (!part.empty()) part += RetourLigne;
        part += item;
        ecrit = true;
    };
    if (p.Objet_Monture(o)) ajouter(E(p.EtiquetteMonture));
    if (p.Objet_BonusArmure(o) > 0) ajouter("+ " + Entier(p.Objet_BonusArmure(o)) + " " + m(p.EtiquetteArmure));
    if (const float n = p.Objet_BonusDeplacement(o); n != 0) {
        ajouter(std::string(n > 0 ? "+ " : "") + Reel(n) + " " + m(p.EtiquetteDeplacement));
    }
    if (const float n = p.Objet_BonusVitesse(o); n != 0) {
        ajouter(std::string(n > 0 ? "+" : "") + " " + Reel(n) + " " + m(p.EtiquetteVitesse));
    }
    // The bonus is stored as a fraction and shown as a percentage: 0.25 is written as "+ 25"
    // followed by the percent label.
    if (const float n = p.Objet_BonusVitalite(o); n != 0) {
        ajouter(std::string(n > 0 ? "+" : "") + " " + Reel(n * 100.0f) + E(p.EtiquettePourcent) + " " +
                m(p.EtiquetteVitalite));
    }
    for (int16_t s = 0; s < p.NombreCompetencesSpeciales; ++s) {
        if (const int16_t n = p.Objet_BonusCompetencesSpeciales(o, s); n > 0) {
            ajouter("+ " + Entier(n) + " " + E(p.Speciales_NomCompetences(s)));
        }
    }
    for (int16_t r = 0; r < p.NombreRessources; ++r) {
        if (const int16_t n = p.Objet_BonusCompetencesRessources(o, r); n > 0) {
            ajouter("+ " + Entier(n) + " " + E(p.Ressources_NomCompetence(r)));
        }
    }
    // Bonus s belongs to service s + 1, because service 0 has no skill here. With 4 services, s
    // runs from 0 to 2 and the names come from services 1 to 3. The bound s + 1 keeps the last
    // name inside the table.
    for (int16_t s = 0; s + 1 < p.NombreServices; ++s) {
        if (const int16_t n = p.Objet_BonusCompetencesServices(o, s); n > 0) {
            ajouter("+ " + Entier(n) + " " + E(p.Service_NomCompetence(static_cast<int16_t>(s + 1))));
        }
    }
    // Follows the display order: u is a position in the list and j the skill found there. Position
    // 0 is skipped, unlike in the statistics document, which lists every position.
    for (int16_t u = 1; u < p.NombreCompetencesObjets; ++u) {
        const int16_t j = p.CompetenceObjet_NoListe(u);
        if (const int16_t n = p.Objet_BonusCompetencesObjets(o, j); n > 0) {
            ajouter("+ " + Entier(n) + " " +
                    (Dans(j, p.NombreCompetencesObjets) ? E(p.CompetenceObjet_Nom(j)) : std::string()));
        }
    }
    if (p.Objet_SurfaceAttaque(o) > 0) {
        ajouter(E(p.EtiquetteSurfaceAttaque) + " : " + Entier(p.Objet_SurfaceAttaque(o)));
    }
    // Race 0 is a real race, so only a negative value means that nothing is summoned. A race
    // outside the table keeps the line but leaves the name empty.
    if (const int16_t race = p.Objet_Invocation(o); race >= 0) {
        auto nomRace = [&](bool pluriel) {
            return Dans(race, p.NombreRaces) ? p.Race_Nom(race, false, pluriel) : std::string();
        };
        // The plural starts at 2, so a quantity of 1.5 keeps the singular. The maximum below
        // applies the same rule to its own number, and the two lines can therefore differ.
        const float q = p.Objet_Quantite(o);
        std::string item = E(p.EtiquetteInvoque) + " : " + Reel(q) + " " + E(nomRace(q >= 2));
        if (const float max = p.Objet_QuantiteMax(o); max > 0) {
            const bool pluriel = max >= 2;
            // The maximum is appended to the same item after a break, so it appears only under a
            // summon. The number and race name sit between two label halves, both chosen in the
            // same grammatical number.
            item += RetourLigne + E(pluriel ? p.EtiquetteInvoqueMax1Pluriel : p.EtiquetteInvoqueMax1) + Reel(max) +
                    " " + m(nomRace(pluriel)) +
                    E(pluriel ? p.EtiquetteInvoqueMax2Pluriel : p.EtiquetteInvoqueMax2);
        }
        ajouter(item);
    }
    // Pairs each loss with a pointer to its label, so one loop formats the four of them. The
    // labels stay owned by the parameters.
    const std::pair<double, const std::string*> pertes[] = {
        {p.Objet_PerteVie(o), &p.EtiquetteVie},
        {p.Objet_PerteEnergie(o), &p.EtiquetteEnergie},
        {p.Objet_PerteMagie(o), &p.EtiquetteMagie},
        {p.Objet_PerteMoral(o), &p.EtiquetteMoral},
    };
    for (const auto& [n, label] : pertes) {
        if (n > 0) ajouter("- " + Reel(n) + " " + E(*label) + " " + E(p.EtiquetteParUtilisation));
    }
    if (p.Objet_PerteArgent(o) > 0) {
        ajouter("- " + Entier(p.Objet_PerteArgent(o)) + " " + E(p.EtiquetteArgent) + " " +
                E(p.EtiquetteParUtilisation));
    }
    // The quantity decides whether the line exists; the resource index is read only when something
    // is consumed.
    if (const float n = p.Objet_PerteRessourceQuantite(o); n > 0) {
        const int16_t r = p.Objet_PerteRessourceIndice(o);
        ajouter("- " + Reel(n) + " " + (Dans(r, p.NombreRessources) ? E(p.Ressources_Nom(r)) : std::string()) +
                " " + E(p.EtiquetteParUtilisation));
    }
    // The stored value counts the extra projectiles while the text gives the total, so 2 is shown
    // as 3.
    if (const float n = p.Objet_ProjectileSupplementaire(o); n > 0) {
        ajouter(Reel(n + 1.0f) + " " + E(p.EtiquetteProjectilesSupplementaires));
    }
    // Tests against 1 rather than 0: a poison of 0.5 is not shown.
    if (const float n = p.Objet_Poison(o); n >= 1) ajouter(E(p.EtiquettePoison) + " : " + Reel(n) + " ");
    const std::pair<double, const std::string*> gains[] = {
        {p.Objet_GainVie(o), &p.EtiquetteVie},
        {p.Objet_GainEnergie(o), &p.EtiquetteEnergie},
        {p.Objet_GainMagie(o), &p.EtiquetteMagie},
        {p.Objet_GainMoral(o), &p.EtiquetteMoral},
    };
    for (const auto& [n, label] : gains) {
        if (n > 0) ajouter("+ " + Reel(n) + " " + m(*label));
    }
    if (const float n = p.Objet_GainArgent(o); n > 0) ajouter(E(p.EtiquetteGenere) + " " + Reel(n) + " argent");
    for (int16_t r = 0; r < p.NombreRessources; ++r) {
        if (const float n = p.Objet_GainRessource(o, r); n > 0) {
            ajouter(E(p.EtiquetteGenere) + " " + Reel(n) + " " + E(p.Ressources_Nom(r)));
        }
    }
    // The number of people comes from the same quantity field as the summons; the resurrection
    // value only switches the line on.
    if (p.Objet_Resurrection(o) > 0) {
        const float q = p.Objet_Quantite(o);
        ajouter(E(p.EtiquetteRessuscite) + " " + Reel(q) + " " +
                E(q >= 2 ? p.EtiquettePersonnes : p.EtiquettePersonne));
    }
    if (p.Objet_SelfResurrection(o) != 0) ajouter(E(p.EtiquetteRessusciteSoi));
    if (p.Objet_Berserk(o) > 0) ajouter(E(p.EtiquetteBerserk));
    if (p.Objet_BonusMaxRessources(o) > 0) {
        ajouter(E(p.EtiquetteTranport) + " " + Entier(p.Objet_BonusMaxRessources(o)) + " " +
                E(p.EtiquetteRessourcesSupplementaires));
    }
    // The regeneration speed is shown per thousand, from its value to nine decimals.
    const std::pair<float, const std::string*> regenerations[] = {
        {p.Objet_BonusVitesseRegenerationVie(o), &p.EtiquetteVie},
        {p.Objet_BonusVitesseRegenerationEnergie(o), &p.EtiquetteEnergie},
        {p.Objet_BonusVitesseRegenerationMagie(o), &p.EtiquetteMagie},
        {p.Objet_BonusVitesseRegenerationMoral(o), &p.EtiquetteMoral},
    };
    for (const auto& [n, label] : regenerations) {
        if (n <= 0) continue;
        // Widening a float exposes its binary error: 0.002 becomes about 0.000000000095 too large.
        // Rounding to nine decimals in double removes that tail before the multiplication, so the
        // cell shows 2.
        const double neuf = std::round(static_cast<double>(n) * 1e9) / 1e9;
        ajouter(E(p.EtiquetteRegenere) + " " + Reel(neuf * 1000) + E(p.EtiquettePourcent) + " " + E(*label));
    }
    // These three flags go through ajouterSiTexte, so none of them can open the cell with a break.
    if (p.Objet_UtilisationUnique(o)) ajouterSiTexte(E(p.EtiquetteUtilisationUnique));
    if (p.Objet_UtilisationMort(o)) ajouterSiTexte(E(p.EtiquetteUtilisationMort));
    if (p.Objet_Indestructible(o)) ajouterSiTexte(E(p.EtiquetteIndestructible));
    // Resistance bonuses are signed fractions, and zero is skipped. The plus is added by hand,
    // while a minus comes with the number: 0.1 reads +10 and -0.1 reads -10.
    for (int16_t r = 0; r < p.NombreResistances; ++r) {
        if (const float n = p.Objet_BonusResistance(o, r); n != 0) {
            ajouter(E(p.Resistance_NomComplet(r)) + " : " + (n > 0 ? "+" : "") + Reel(n * 100.0f) +
                    E(p.EtiquettePourcent));
        }
    }
    if (p.Objet_Duree(o) > 0) {
        ajouter(E(p.EtiquetteDuree) + " : " + Entier(p.Objet_Duree(o)) + " " + E(p.EtiquetteUniteDuree));
    }
    if (p.Objet_DureeRecharge(o) > 0) {
        std::string item = E(p.EtiquetteDureeRecharge) + " : " + Entier(p.Objet_DureeRecharge(o)) + " " +
                           E(p.EtiquetteUniteDuree);
        // Multiple recharges extend the recharge item, so they are shown only for an object that
        // has a recharge time.
        if (const float r = p.Objet_RechargesMultiples(o); r > 0) {
            item += RetourLigne + Reel(r) + " " +
                    E(r >= 2 ? p.EtiquetteRechargesMultiples : p.EtiquetteRechargeMultiple);
        }
        ajouter(item);
    }
    return OuTiret(part);
}

// Returns the result of Ecrire_Document, which receives the rows as a callback. Nothing in the
// callback opens or closes a row, so the header and every object must each write exactly nine
// cells; one more or fewer would shift all that follows.
bool ModDocuments::Creer_Document_Objets() {
    const ClsJeuParam& p = p_;
    auto E = [](std::string_view t) { return Echapper(t); };
    return Ecrire_Document(FichierDocumentObjets, 9, TitreObjets, [&] {
        for (const std::string* label : {&p.EtiquetteCompetence, &p.EtiquetteImage, &p.EtiquetteNom,
                                         &p.EtiquetteDisponibilite, &p.EtiquetteCout, &p.EtiquettePrix,
                                         &p.EtiquetteBonus, &p.EtiquetteEffet}) {
            Ecrire_Cellule(E(Majuscules(*label)), true, true);
        }
        Ecrire_Cellule(E(Majuscules(p.EtiquetteParticularite)), true, false);

        // No skill has been printed yet; -1 lets skill 0 be named on its first row.
        int32_t competencePrecedente = -1;
        // Scans the whole object table once per skill, which groups the rows without sorting and
        // keeps table order inside a group. An object whose skill is not in the list gets no row.
        for (int16_t t = 0; t < p.NombreCompetencesObjets; ++t) {
            const int16_t k = p.CompetenceObjet_NoListe(t);
            for (int16_t o = 0; o < p.NombreObjets; ++o) {
                if (p.Objet_Competence(o) != k) continue;

                // 1. The skill, on the first row of its group.
                std::string competence;
                // This runs only when a row is written, so a skill without objects leaves no
                // trace. A skill number outside the table still counts as the current group, with
                // an empty name.
                if (k != competencePrecedente) {
                    if (Dans(k, p.NombreCompetencesObjets)) competence = E(p.CompetenceObjet_Nom(k));
                    competencePrecedente = k;
                }
                Ecrire_Cellule(competence, false, true);

                // 2. The picture, twice as high for an object with a lasting effect.
                const std::string source = p.Objet_CheminImage(o).empty()
                                               ? "Images/Objets/" + p.Objet_Image(o) + ".bmp"
                                               : p.Objet_CheminImage(o) + p.Objet_Image(o) + ".bmp";
                // The path is escaped as a whole because it sits inside a quoted attribute. A
                // custom folder is joined directly to the image name, so it has to end with its
                // own separator.
                Ecrire_Cellule("<img src=\"" + E(source) + "\" width=32 height=" + (p.Objet_Duree(o) != 0 ? "64" : "32") +
                                   " >",
                               false, true);

                // 3. Name and effect name.
                std::string nom = E(p.Objet_Nom(o));
                if (!p.Objet_NomEffet(o).empty()) nom += RetourLigne + "(" + E(p.Objet_NomEffet(o)) + ")";
                Ecrire_Cellule(nom, false, true);

                // 4. Availability.
                const CellulesObjet cellules{p, o, RetourLigne};
                Ecrire_Cellule(cellules.Disponibilite(), false, true);

                // 5. Cost.
                Ecrire_Cellule(cellules.Cout(), false, true);

                // 6. Sale price.
                Ecrire_Cellule(p.Objet_PrixVente(o) < 1 ? std::string("-") : Entier(p.Objet_PrixVente(o)), false, true);

                // 7. Bonuses.
                Ecrire_Cellule(cellules.Bonus(), false, true);

                // 8. Visual effect of its attacks.
                const int16_t effet = p.Objet_EffetAttaque(o);
                // A dash means no effect, whereas an empty cell means an effect number beyond the
                // table. Effect 0 counts as none.
                Ecrire_Cellule(effet < 1 ? std::string("-")
                                         : (Dans(effet, p.NombreEffets) ? E(p.Effet_Nom(effet)) : std::string()),
                               false, true);

                // 9. Every other property.
                Ecrire_Cellule(cellules.Particularites(), false, false);
            }
        }
    }, true);
}
