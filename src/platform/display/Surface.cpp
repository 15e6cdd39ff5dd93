// Surface memory, pixel access and the blits. The blits are plain loops over rows of 16-bit pixels;
// the colour-keyed copy does eight pixels at a time where SSE2 exists, and 16 or 32 on processors
// with AVX2 or AVX-512 (chosen once, when first needed: the pixels are the same).
#include "platform/display/Surface.h"

#include "platform/display/JournalDessin.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define OSTRA_COPIE_CLE_LARGE 1
#endif

namespace ostra {

Surface::Surface(int32_t largeur, int32_t hauteur) {
    // Checked before the members are set, which bounds the product of pitch and height below to
    // 16384 × 16384 pixels.
    if (largeur < 1 || hauteur < 1 || largeur > CoteMaximal || hauteur > CoteMaximal) {
        throw std::invalid_argument("surface size out of range: " + std::to_string(largeur) + " x " +
                                    std::to_string(hauteur));
    }
    largeur_ = largeur;
    hauteur_ = hauteur;
    // A width of 5 gives a pitch of 6, so code walking the memory must step by pas_, not by
    // largeur_.
    pas_ = (largeur + 1) & ~1;  // rows 32-bit aligned, as the toolkit's images want them
    pixels_.assign(static_cast<size_t>(pas_) * static_cast<size_t>(hauteur), 0);
}

uint16_t Surface::GetLockedPixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= largeur_ || y >= hauteur_) return 0;
    return Ligne(y)[x];
}

void Surface::SetLockedPixel(int32_t x, int32_t y, uint16_t valeur) {
    if (x < 0 || y < 0 || x >= largeur_ || y >= hauteur_) return;
    Ligne(y)[x] = valeur;
}

// 0x00FF8040 splits into r = 0x40, g = 0x80, b = 0xFF and packs to 0x4000 | 0x0400 | 0x001F =
// 0x441F. Very dark colours such as 0x00030307 lose all their bits and become 0, the value that a
// keyed blit skips.
uint16_t Surface::VersPixel(uint32_t couleur) {
    const uint32_t r = couleur & 0xFF, g = (couleur >> 8) & 0xFF, b = (couleur >> 16) & 0xFF;
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

uint32_t Surface::VersCouleur(uint16_t pixel) {
    const uint32_t r5 = pixel >> 11, g6 = (pixel >> 5) & 0x3F, b5 = pixel & 0x1F;
    // Repeating the top bits in the low ones makes 31 widen to 255 and 16 to 132, where a plain
    // shift would stop at 248 for full intensity. VersPixel drops the repeated bits, so a pixel
    // survives the round trip.
    const uint32_t r = (r5 << 3) | (r5 >> 2), g = (g6 << 2) | (g6 >> 4), b = (b5 << 3) | (b5 >> 2);
    return r | (g << 8) | (b << 16);
}

// The drawing methods call this before touching pixels, and the blits do so even when they refuse,
// so the journal holds refusals too. The source is kept as a bare pointer, while its name is
// copied and outlives it.
bool Surface::Noter(int genre, const Surface* source, Rect rs, int32_t x, int32_t y, Rect rd, bool cle, ResultatBlit r,
                    const std::string* texte, int32_t rayon, uint16_t valeur) {
    JournalDessin* j = journal_.p;
    if (j == nullptr) return true;
    Trace t;
    t.Genre = static_cast<GenreTrace>(genre);
    if (source != nullptr) t.Feuille = source->Nom();
    t.Origine = source;
    t.Source = rs;
    t.X = x;
    t.Y = y;
    t.Destination = rd;
    t.CleSource = cle;
    t.Resultat = r;
    t.Rayon = rayon;
    t.Valeur = valeur;
    if (texte != nullptr) t.Texte = *texte;
    // Copied by value, so later changes of colour or font leave earlier entries as they were. The
    // initialisers follow the field order of EtatTrace.
    t.Etat = EtatTrace{etat_.couleurTrait, etat_.couleurRemplissage, etat_.styleRemplissage, etat_.styleTrait,
                       etat_.largeurTrait, etat_.police};
    j->Traces.push_back(std::move(t));
    return j->Dessiner;
}

// The strict comparisons reject empty and inverted rectangles; together with the four bounds they
// keep every row and column of an accepted rectangle inside the surface.
bool Surface::Contient(const Rect& r) const {
    return r.Left < r.Right && r.Top < r.Bottom && r.Left >= 0 && r.Top >= 0 && r.Right <= largeur_ &&
           r.Bottom <= hauteur_;
}

namespace {

// Only four zeros expand: {5, 5, 5, 5} is returned as it is and Contient then refuses it. An empty
// surface yields four zeros again, refused in the same way.
Rect Entier(const Surface& s, Rect r) {
    return r.Nul() ? Rect{0, 0, s.Largeur(), s.Hauteur()} : r;
}

void CopierLigneCle(uint16_t* d, const uint16_t* s, int32_t n) {
    int32_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) {
        const __m128i vs = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i vd = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        // Each 16-bit lane becomes 0xFFFF where the source is 0, otherwise 0; the next line uses
        // it to keep the destination there and take the source elsewhere.
        const __m128i transparent = _mm_cmpeq_epi16(vs, zero);
        const __m128i r = _mm_or_si128(_mm_and_si128(transparent, vd), _mm_andnot_si128(transparent, vs));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), r);
    }
#endif
    // Finishes what the blocks left: for n = 21, pixels 16 to 20. Without SSE2 it does the whole
    // row.
    for (; i < n; ++i) {
        if (s[i] != 0) d[i] = s[i];
    }
}

#if defined(OSTRA_COPIE_CLE_LARGE)
// The attribute lets this function use AVX2 whatever the build's flags, so it must be reached only
// after the processor has been asked.
__attribute__((target("avx2"))) void CopierLigneCleAVX2(uint16_t* d, const uint16_t* s, int32_t n) {
    int32_t i = 0;
    const __m256i zero = _mm256_setzero_si256();
    for (; i + 16 <= n; i += 16) {
        const __m256i vs = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i vd = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i transparent = _mm256_cmpeq_epi16(vs, zero);
        // The blend chooses byte by byte, but the comparison sets both bytes of a lane alike, so
        // no pixel is split.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_blendv_epi8(vs, vd, transparent));
    }
    for (; i < n; ++i) {
        if (s[i] != 0) d[i] = s[i];
    }
}

// The destination is not read: only the opaque pixels are stored, the row's end through a mask too.
__attribute__((target("avx512f,avx512bw"))) void CopierLigneCleAVX512(uint16_t* d, const uint16_t* s, int32_t n) {
    int32_t i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m512i v = _mm512_loadu_si512(s + i);
        _mm512_mask_storeu_epi16(d + i, _mm512_test_epi16_mask(v, v), v);
    }
    if (i < n) {
        // One bit per remaining pixel: 5 left gives 0x1F. The masked load and store then leave
        // memory beyond the row's end alone, which matters on the last row of a surface.
        const __mmask32 reste = static_cast<__mmask32>((uint64_t{1} << (n - i)) - 1);
        const __m512i v = _mm512_maskz_loadu_epi16(reste, s + i);
        _mm512_mask_storeu_epi16(d + i, _mm512_mask_test_epi16_mask(reste, v, v), v);
    }
}
#endif

using CopieCle = void (*)(uint16_t*, const uint16_t*, int32_t);

CopieCle CopieCleDuProcesseur() {
#if defined(OSTRA_COPIE_CLE_LARGE)
    __builtin_cpu_init();
    // Widest first: processors with AVX-512BW also have AVX2, so the opposite order would never
    // pick the 32-pixel copy.
    if (__builtin_cpu_supports("avx512bw")) return CopierLigneCleAVX512;
    if (__builtin_cpu_supports("avx2")) return CopierLigneCleAVX2;
#endif
    return CopierLigneCle;
}

}  // namespace

std::optional<Rect> Surface::ZoneBltFast(int32_t x, int32_t y, const Surface& source, Rect rs) const {
    rs = Entier(source, rs);
    // Widened to 64 bits because the rectangle is not checked yet: extreme edges, or x + l below,
    // could overflow 32 bits.
    const int64_t l = int64_t{rs.Right} - rs.Left, h = int64_t{rs.Bottom} - rs.Top;
    if (!source.Contient(rs) || x < 0 || y < 0 || x + l > largeur_ || y + h > hauteur_) return std::nullopt;
    return Rect{x, y, static_cast<int32_t>(x + l), static_cast<int32_t>(y + h)};
}

ResultatBlit Surface::BltFast(int32_t x, int32_t y, const Surface& source, Rect rs, bool cleSource) {
    const Rect donne = rs;
    // Judged on the rectangle as given, since ZoneBltFast expands four zeros itself; the journal
    // likewise receives the unexpanded one.
    const bool refus = !ZoneBltFast(x, y, source, rs).has_value();
    rs = Entier(source, rs);
    const int64_t l = int64_t{rs.Right} - rs.Left, h = int64_t{rs.Bottom} - rs.Top;
    const ResultatBlit r = refus ? ResultatBlit::RectangleInvalide : ResultatBlit::Ok;
    if (journal_.p != nullptr &&
        !Noter(static_cast<int>(GenreTrace::BltFast), &source, donne, x, y,
               Rect{x, y, static_cast<int32_t>(std::clamp<int64_t>(x + l, INT32_MIN, INT32_MAX)),
                    static_cast<int32_t>(std::clamp<int64_t>(y + h, INT32_MIN, INT32_MAX))},
               cleSource, r)) {
        return r;
    }
    if (refus) return r;
    const int32_t n = static_cast<int32_t>(l);

    // A copy within one surface may overlap: take the source rows first.
    const Surface* src = &source;
    Surface copie;
    if (&source == this) {
        // The size was accepted above, so it lies within the source and the constructor cannot
        // throw for it.
        copie = Surface(n, static_cast<int32_t>(h));
        for (int32_t j = 0; j < h; ++j) std::memcpy(copie.Ligne(j), source.Ligne(rs.Top + j) + rs.Left, n * 2u);
        src = &copie;
        // The copy starts at the old rectangle's corner, so the source coordinates are rebased to
        // 0.
        rs = Rect{0, 0, n, static_cast<int32_t>(h)};
    }
    static const CopieCle copierCle = CopieCleDuProcesseur();
    for (int32_t j = 0; j < h; ++j) {
        uint16_t* d = Ligne(y + j) + x;
        const uint16_t* s = src->Ligne(rs.Top + j) + rs.Left;
        if (cleSource) {
            copierCle(d, s, n);
        } else {
            std::memcpy(d, s, n * 2u);
        }
    }
    return ResultatBlit::Ok;
}

ResultatBlit Surface::Blt(Rect rd, const Surface& source, Rect rs, bool cleSource) {
    const Rect donneS = rs, donneD = rd;
    rd = Entier(*this, rd);
    rs = Entier(source, rs);
    // Acceptance also guarantees sizes of at least 1, so the divisions by ld and hd below never
    // meet zero.
    const ResultatBlit r = (!Contient(rd) || !source.Contient(rs)) ? ResultatBlit::RectangleInvalide : ResultatBlit::Ok;
    if (journal_.p != nullptr &&
        !Noter(static_cast<int>(GenreTrace::Blt), &source, donneS, donneD.Left, donneD.Top, donneD, cleSource, r)) {
        return r;
    }
    if (r != ResultatBlit::Ok) return r;
    const int64_t ld = int64_t{rd.Right} - rd.Left, hd = int64_t{rd.Bottom} - rd.Top;
    const int64_t ls = int64_t{rs.Right} - rs.Left, hs = int64_t{rs.Bottom} - rs.Top;

    const Surface* src = &source;
    Surface copie;
    if (&source == this) {
        copie = Surface(static_cast<int32_t>(ls), static_cast<int32_t>(hs));
        // The copy has no journal, so this inner blit adds no second entry. It runs without the
        // key because the zeros must reach the loop below, which applies the key itself.
        copie.BltFast(0, 0, source, rs, false);
        src = &copie;
        rs = Rect{0, 0, static_cast<int32_t>(ls), static_cast<int32_t>(hs)};
    }
    // Nearest neighbour: destination pixel i takes source pixel floor(i × source size / destination size).
    std::vector<int32_t> colonnes(static_cast<size_t>(ld));
    // Worked out once and reused for each row. Stretching 3 columns to 5 reads 0, 0, 1, 1, 2; as i
    // stays below ld, the result never reaches ls.
    for (int64_t i = 0; i < ld; ++i) colonnes[static_cast<size_t>(i)] = rs.Left + static_cast<int32_t>(i * ls / ld);
    for (int64_t j = 0; j < hd; ++j) {
        const uint16_t* s = src->Ligne(rs.Top + static_cast<int32_t>(j * hs / hd));
        uint16_t* d = Ligne(rd.Top + static_cast<int32_t>(j)) + rd.Left;
        for (int64_t i = 0; i < ld; ++i) {
            const uint16_t p = s[colonnes[static_cast<size_t>(i)]];
            if (!cleSource || p != 0) d[i] = p;
        }
    }
    return ResultatBlit::Ok;
}

ResultatBlit Surface::BltColorFill(Rect rd, uint16_t valeur) {
    const Rect donne = rd;
    rd = Entier(*this, rd);
    const ResultatBlit r = Contient(rd) ? ResultatBlit::Ok : ResultatBlit::RectangleInvalide;
    if (journal_.p != nullptr && !Noter(static_cast<int>(GenreTrace::RemplissageCouleur), nullptr, {}, donne.Left,
                                        donne.Top, donne, false, r, nullptr, 0, valeur)) {
        return r;
    }
    if (r != ResultatBlit::Ok) return r;
    // Stops at the rectangle's right edge, so the padding pixel of an odd-width row is not
    // written.
    for (int32_t j = rd.Top; j < rd.Bottom; ++j) std::fill(Ligne(j) + rd.Left, Ligne(j) + rd.Right, valeur);
    return ResultatBlit::Ok;
}

}  // namespace ostra
