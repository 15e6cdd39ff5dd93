// BMP files to and from surfaces. Bitmaps are outside input: every size and offset is checked
// against the file before it is used, and anything unexpected is refused with a description.
#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <sys/stat.h>

#include "base/Fichiers.h"
#include "base/Octets.h"
#include "platform/display/Surface.h"

namespace ostra {

namespace {

constexpr uint32_t BI_RGB = 0, BI_BITFIELDS = 3, BI_ALPHABITFIELDS = 6;

// Little-endian reads over the file's bytes. Mot, Long and Octet check nothing themselves: the
// caller must first have had the range accepted by A.
class Lecteur {
public:
    explicit Lecteur(std::span<const uint8_t> o) : o_(o) {}
    // Compares against the bytes left instead of adding debut and longueur, a sum that could wrap
    // for large values.
    bool A(uint64_t debut, uint64_t longueur) const { return debut <= o_.size() && longueur <= o_.size() - debut; }
    uint16_t Mot(size_t i) const { return static_cast<uint16_t>(o_[i] | (o_[i + 1] << 8)); }
    uint32_t Long(size_t i) const {
        return static_cast<uint32_t>(o_[i]) | (static_cast<uint32_t>(o_[i + 1]) << 8) |
               (static_cast<uint32_t>(o_[i + 2]) << 16) | (static_cast<uint32_t>(o_[i + 3]) << 24);
    }
    uint8_t Octet(size_t i) const { return o_[i]; }

private:
    std::span<const uint8_t> o_;
};

// One channel of a bit-field pixel: its mask's position and width.
struct Canal {
    uint32_t masque = 0;
    int decalage = 0;
    int bits = 0;

    // Accepts only a mask whose set bits are contiguous: moved down to bit 0, it must equal a run
    // of as many ones. 0xF800 gives shift 11, 5 bits and 0x1F, which matches. 0xF0F0 gives shift
    // 4, 8 bits and 0xF0F instead of 0xFF, so it is refused. A zero mask is allowed and makes a
    // channel that reads as 0.
    static std::optional<Canal> De(uint32_t masque) {
        Canal c;
        c.masque = masque;
        if (masque == 0) return c;
        c.decalage = std::countr_zero(masque);
        c.bits = std::popcount(masque);
        // Shifting a 32-bit value by 32 is undefined, hence the separate case for a full mask.
        if ((masque >> c.decalage) != (c.bits == 32 ? 0xFFFFFFFFu : (1u << c.bits) - 1)) return std::nullopt;
        return c;
    }
    // The channel widened or narrowed to 8 bits: narrowing keeps the top bits, widening repeats them.
    uint32_t Huit(uint32_t pixel) const {
        if (bits == 0) return 0;
        const uint32_t v = (pixel & masque) >> decalage;
        if (bits >= 8) return v >> (bits - 8);
        uint32_t r = 0;
        // Copies of v are laid side by side from the top bit down until 8 bits are filled. For 5
        // bits and v = 22, d takes 3 then -2: 22 << 3 = 176, 22 >> 2 = 5, together 181. A channel
        // at its maximum thus becomes 255 whatever its width.
        for (int d = 8 - bits; d > -bits; d -= bits) r |= d >= 0 ? v << d : v >> -d;
        return r & 0xFF;
    }
};

// Low bits are dropped, not rounded: (255, 128, 0) gives 31, 32 and 0, that is 0xFC00.
uint16_t Rgb565(uint32_t r, uint32_t g, uint32_t b) {
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// Returns an empty result so that a caller can set the message and leave in one statement; erreur
// may be null.
std::optional<Surface> Refus(std::string* erreur, const std::string& texte) {
    if (erreur) *erreur = texte;
    return std::nullopt;
}


}  // namespace

std::optional<Surface> Surface::DepuisBMP(std::span<const uint8_t> octets, std::string* erreur) {
    const Lecteur f(octets);
    // 18 bytes cover the 14-byte file header and the size field of the next header, which is all
    // that is read before the second check.
    if (!f.A(0, 18) || f.Octet(0) != 'B' || f.Octet(1) != 'M') return Refus(erreur, "ce n'est pas un fichier BMP");
    const uint32_t debutPixels = f.Long(10);
    const uint32_t tailleEntete = f.Long(14);
    const bool ancien = tailleEntete == 12;  // OS/2 1.x header: 16-bit sizes, 3-byte palette entries
    if (!ancien && tailleEntete < 40) return Refus(erreur, "en-tête BMP inconnu");
    // This one check covers the fixed fields below: the old header ends at 14 + 12 = 26 and its
    // last read is at 24, a newer one ends at 54 or later and its last read is at 46.
    if (!f.A(14, tailleEntete)) return Refus(erreur, "fichier BMP tronqué (en-tête)");

    // 64 bits wide so that negating the lowest 32-bit height does not overflow.
    int64_t largeur, hauteur;
    uint16_t plans, bpp;
    uint32_t compression = BI_RGB, couleursUtilisees = 0;
    if (ancien) {
        largeur = f.Mot(18);
        hauteur = static_cast<int16_t>(f.Mot(20));
        plans = f.Mot(22);
        bpp = f.Mot(24);
    } else {
        largeur = static_cast<int32_t>(f.Long(18));
        hauteur = static_cast<int32_t>(f.Long(22));
        plans = f.Mot(26);
        bpp = f.Mot(28);
        compression = f.Long(30);
        couleursUtilisees = f.Long(46);
    }
    // A negative height means the rows are stored from the top down.
    const bool descendant = hauteur < 0;
    if (descendant) hauteur = -hauteur;
    if (plans != 1) return Refus(erreur, "fichier BMP invalide (plans)");
    if (largeur < 1 || hauteur < 1 || largeur > CoteMaximal || hauteur > CoteMaximal) {
        return Refus(erreur, "taille d'image BMP invalide");
    }
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) {
        return Refus(erreur, "profondeur BMP non prise en charge");
    }
    const bool champs = compression == BI_BITFIELDS || compression == BI_ALPHABITFIELDS;
    // Bit fields make sense only for 16 and 32 bits; run-length compression is refused here too.
    if (compression != BI_RGB && !(champs && (bpp == 16 || bpp == 32))) {
        return Refus(erreur, "compression BMP non prise en charge");
    }

    // Colour masks: in the header (V2 and later), else right after it.
    Canal rouge, vert, bleu;
    if (champs) {
        // After a 40-byte header the masks start at 14 + 40 = 54, the same offset they have inside
        // a header of 52 bytes or more. Only three masks are read, so an alpha mask is ignored.
        const uint64_t debutMasques = tailleEntete >= 52 ? 54 : 14 + uint64_t{tailleEntete};
        if (!f.A(debutMasques, 12)) return Refus(erreur, "fichier BMP tronqué (masques)");
        auto r = Canal::De(f.Long(debutMasques)), g = Canal::De(f.Long(debutMasques + 4)),
             b = Canal::De(f.Long(debutMasques + 8));
        if (!r || !g || !b) return Refus(erreur, "masques de couleur BMP invalides");
        rouge = *r, vert = *g, bleu = *b;
    } else if (bpp == 16) {
        // Without masks, 16-bit pixels are 5-5-5 with the top bit unused. These constants are
        // contiguous, so De always returns a value.
        rouge = *Canal::De(0x7C00), vert = *Canal::De(0x03E0), bleu = *Canal::De(0x001F);
    } else if (bpp == 32) {
        rouge = *Canal::De(0xFF0000), vert = *Canal::De(0x00FF00), bleu = *Canal::De(0x0000FF);
    }

    std::vector<uint16_t> palette;
    if (bpp <= 8) {
        const uint32_t maximum = 1u << bpp;
        const uint32_t entree = ancien ? 3 : 4;
        const uint64_t debut = 14 + uint64_t{tailleEntete};
        // A count of zero stands for a full palette, and a count above what the depth can index is
        // cut to that: at most 16 entries for 4 bits.
        uint32_t n = couleursUtilisees == 0 || couleursUtilisees > maximum ? maximum : couleursUtilisees;
        // The old header has no colour count: the palette fills the gap before the pixels.
        if (ancien && debutPixels > debut) n = static_cast<uint32_t>(std::min<uint64_t>(maximum, (debutPixels - debut) / 3));
        if (!f.A(debut, uint64_t{n} * entree)) return Refus(erreur, "fichier BMP tronqué (palette)");
        for (uint32_t i = 0; i < n; ++i) {
            const size_t p = static_cast<size_t>(debut + uint64_t{i} * entree);
            // Entries are stored blue, green, red; the fourth byte of the newer form is not used.
            palette.push_back(Rgb565(f.Octet(p + 2), f.Octet(p + 1), f.Octet(p)));
        }
    }

    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) /
    // 32 * 4 = 16 bytes for 15 of data.
    const uint64_t pasFichier = (static_cast<uint64_t>(largeur) * bpp + 31) / 32 * 4;
    // Covers every row at once, so the pixel loop below can read without further range checks.
    if (!f.A(debutPixels, pasFichier * static_cast<uint64_t>(hauteur))) {
        return Refus(erreur, "fichier BMP tronqué (pixels)");
    }

    Surface s(static_cast<int32_t>(largeur), static_cast<int32_t>(hauteur));
    for (int64_t ligne = 0; ligne < hauteur; ++ligne) {
        const size_t debut = static_cast<size_t>(debutPixels + pasFichier * static_cast<uint64_t>(ligne));
        // Unless the height was negative, the first row in the file is the bottom one of the
        // picture.
        uint16_t* d = s.Ligne(static_cast<int32_t>(descendant ? ligne : hauteur - 1 - ligne));
        for (int64_t x = 0; x < largeur; ++x) {
            uint16_t p;
            switch (bpp) {
                case 1:
                case 4:
                case 8: {
                    const uint64_t bit = static_cast<uint64_t>(x) * bpp;
                    const uint8_t o = f.Octet(debut + static_cast<size_t>(bit / 8));
                    // The leftmost pixel sits in the high bits. At 4 bits, x = 2 starts at bit 8
                    // and is shifted by 8 - 4 - 0 = 4; x = 3 starts at bit 12 of the same byte and
                    // is shifted by 0.
                    const uint32_t indice = (o >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
                    // The palette may hold fewer entries than the depth can index, so a pixel can
                    // still point past its end.
                    if (indice >= palette.size()) return Refus(erreur, "indice de palette BMP hors de la palette");
                    p = palette[indice];
                    break;
                }
                case 16: {
                    const uint32_t v = f.Mot(debut + static_cast<size_t>(x) * 2);
                    p = Rgb565(rouge.Huit(v), vert.Huit(v), bleu.Huit(v));
                    break;
                }
                case 24: {
                    const size_t i = debut + static_cast<size_t>(x) * 3;
                    p = Rgb565(f.Octet(i + 2), f.Octet(i + 1), f.Octet(i));
                    break;
                }
                default: {
                    const uint32_t v = f.Long(debut + static_cast<size_t>(x) * 4);
                    p = Rgb565(rouge.Huit(v), vert.Huit(v), bleu.Huit(v));
                    break;
                }
            }
            d[x] = p;
        }
    }
    return s;
}

namespace {

// The pictures kept when GarderImagesLues is on, by path; a kept one serves only while its file keeps
// the size and date it had when it was decoded.
struct ImageGardee {
    std::uintmax_t taille;
    std::filesystem::file_time_type date;
    Surface image;
};
// verrou guards both other members; it is taken for each lookup, store or switch, never while a
// file is read or decoded.
struct ImagesGardees {
    std::mutex verrou;
    bool actif = false;
    std::unordered_map<std::string, ImageGardee> images;
};
ImagesGardees& Gardees() {
    static ImagesGardees g;
    return g;
}

}  // namespace

void Surface::GarderImagesLues(bool garder) {
    ImagesGardees& g = Gardees();
    const std::lock_guard verrou(g.verrou);
    g.actif = garder;
    // Switching off releases the kept pictures; switching on again starts from an empty map.
    if (!garder) g.images.clear();
}

std::optional<Surface> Surface::ChargerBMP(const std::filesystem::path& chemin, std::string* erreur) {
    // One stat tells the type, the size and the date (a screen loads its pictures by the hundred).
    struct stat st {};
    if (::stat(chemin.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Refus(erreur, "fichier introuvable");
    ImagesGardees& g = Gardees();
    std::uintmax_t taille = 0;
    std::filesystem::file_time_type date{};
    bool garder = false;
    {
        // Held for the lookup alone, so threads can decode different files at the same time. The
        // returned picture is copied before the lock is released, since another thread may clear
        // the map.
        const std::lock_guard verrou(g.verrou);
        if (g.actif) {
            // Size and date come from before the read: if the file is rewritten meanwhile, the
            // entry carries the old values and a later call decodes it again.
            taille = static_cast<std::uintmax_t>(st.st_size);
            date = std::filesystem::file_time_type(std::chrono::seconds(st.st_mtim.tv_sec) +
                                                   std::chrono::nanoseconds(st.st_mtim.tv_nsec));
            garder = true;
            const auto i = g.images.find(chemin.native());
            if (garder && i != g.images.end() && i->second.taille == taille && i->second.date == date)
                return i->second.image;
        }
    }
    std::string octets;
    if (!LireFichier(chemin, octets)) return Refus(erreur, "lecture du fichier impossible");
    auto image = DepuisBMP(std::span(reinterpret_cast<const uint8_t*>(octets.data()), octets.size()), erreur);
    if (image && garder) {
        const std::lock_guard verrou(g.verrou);
        // Tested again because keeping may have been switched off during decoding. If two threads
        // decoded the same file, the later store replaces the earlier one.
        if (g.actif) g.images.insert_or_assign(chemin.native(), ImageGardee{taille, date, *image});
    }
    return image;
}

// Builds the whole file in memory: 16 keeps the surface's pixels as they are with their masks,
// while any other value gives 24 bits.
std::string Surface::EnBMP(int bitsParPixel) const {
    const bool seize = bitsParPixel == 16;
    // Row length rounded up to 4 bytes: 3 pixels take 8 bytes at 16 bits and 12 at 24 bits.
    const uint32_t pas = seize ? (static_cast<uint32_t>(largeur_) * 2 + 3) / 4 * 4
                               : (static_cast<uint32_t>(largeur_) * 3 + 3) / 4 * 4;
    // Also the offset of the pixels: 54, or 66 with the three masks.
    const uint32_t entete = 14 + 40 + (seize ? 12 : 0);
    const uint32_t taillePixels = pas * static_cast<uint32_t>(hauteur_);
    std::string s;
    s.reserve(entete + taillePixels);
    s += "BM";
    ostra::EcrireLE32(s, entete + taillePixels);
    ostra::EcrireLE32(s, 0);
    ostra::EcrireLE32(s, entete);
    ostra::EcrireLE32(s, 40);
    ostra::EcrireLE32(s, static_cast<uint32_t>(largeur_));
    // A positive height announces rows from the bottom up, which is why the loop below starts with
    // the last one.
    ostra::EcrireLE32(s, static_cast<uint32_t>(hauteur_));
    ostra::EcrireLE16(s, 1);
    ostra::EcrireLE16(s, seize ? 16 : 24);
    ostra::EcrireLE32(s, seize ? BI_BITFIELDS : BI_RGB);
    ostra::EcrireLE32(s, taillePixels);
    ostra::EcrireLE32(s, 3780);  // 96 pixels per inch
    ostra::EcrireLE32(s, 3780);
    ostra::EcrireLE32(s, 0);
    ostra::EcrireLE32(s, 0);
    // Written straight after the 40-byte header, at offset 54, where DepuisBMP looks for them.
    if (seize) {
        ostra::EcrireLE32(s, MasqueRouge);
        ostra::EcrireLE32(s, MasqueVert);
        ostra::EcrireLE32(s, MasqueBleu);
    }
    for (int32_t y = hauteur_ - 1; y >= 0; --y) {
        const size_t debut = s.size();
        const uint16_t* l = Ligne(y);
        for (int32_t x = 0; x < largeur_; ++x) {
            if (seize) {
                ostra::EcrireLE16(s, l[x]);
            } else {
                const uint32_t c = VersCouleur(l[x]);
                // BMP stores blue first, so bits 16 to 23 of c are written as blue and the lowest
                // eight as red.
                s.push_back(static_cast<char>((c >> 16) & 0xFF));
                s.push_back(static_cast<char>((c >> 8) & 0xFF));
                s.push_back(static_cast<char>(c & 0xFF));
            }
        }
        // Fills the row with zeros up to pas, so that the next one starts on a multiple of 4 bytes
        // from the first.
        s.resize(debut + pas, '\0');
    }
    return s;
}

bool Surface::EnregistrerBMP(const std::filesystem::path& chemin, int bitsParPixel) const {
    // Encoding is finished before the writer is called, and the writer's result is passed on
    // unchanged.
    return EcrireFichierAtomique(chemin, EnBMP(bitsParPixel));
}

}  // namespace ostra
