/*
 * Filters a journal's noted calls by kind, sheet name and result, scanning them in drawing order
 * and returning copies, so a result keeps its entries after the journal is cleared.
 */
#include "platform/display/JournalDessin.h"

namespace ostra {

std::vector<Trace> JournalDessin::Blits(const std::string& feuille) const {
    std::vector<Trace> r;
    for (const Trace& t : Traces) {
        if ((t.Genre == GenreTrace::BltFast || t.Genre == GenreTrace::Blt) && (feuille.empty() || t.Feuille == feuille)) {
            r.push_back(t);
        }
    }
    return r;
}

std::vector<Trace> JournalDessin::BlitsFaits(const std::string& feuille) const {
    std::vector<Trace> r;
    // Blits has already applied the sheet filter, so only the result is tested.
    for (const Trace& t : Blits(feuille)) {
        if (t.Resultat == ResultatBlit::Ok) r.push_back(t);
    }
    return r;
}

std::vector<Trace> JournalDessin::DeGenre(GenreTrace genre) const {
    std::vector<Trace> r;
    for (const Trace& t : Traces) {
        if (t.Genre == genre) r.push_back(t);
    }
    return r;
}

}  // namespace ostra
