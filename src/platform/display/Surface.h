#pragma once
// A 16-bit drawing surface in the display format (RGB565: red 0xF800, green 0x07E0, blue 0x001F), as
// the game's DirectDraw surfaces were. Blits follow DirectDraw's rules: rectangles exclude their right
// and bottom edges, a rectangle of four zeros is the whole surface, a source colour key makes the pixels
// whose value is 0 transparent, and what BltFast or Blt would refuse draws nothing and says so.
// Primitives and text go through a drawing state kept on the surface, like a GDI device context.
// This header names no Qt type: game code draws through it without seeing the toolkit.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ostra {

class JournalDessin;

// A DirectDraw rectangle: right and bottom excluded. All zero stands for the whole surface.
struct Rect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    bool Nul() const { return Left == 0 && Top == 0 && Right == 0 && Bottom == 0; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Result of a blit: Ok, or the refusal DirectDraw gave for a rectangle it would not take.
enum class ResultatBlit { Ok, RectangleInvalide };

// Fill styles of the drawing state (the values the game's drawing code uses).
enum StyleRemplissage : int {
    RemplissagePlein = 0,
    RemplissageTransparent = 1,
    HachuresHorizontales = 2,
    HachuresVerticales = 3,
    HachuresMontantes = 4,    // upward diagonal, "/"
    HachuresDescendantes = 5, // downward diagonal, "\"
    HachuresCroisees = 6,
    HachuresCroiseesDiagonales = 7,
};

// Draw (pen) styles: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 no outline, 6 inside frame.
enum StyleTrait : int {
    TraitPlein = 0,
    TraitTirets = 1,
    TraitPoints = 2,
    TraitTiretPoint = 3,
    TraitTiretPointPoint = 4,
    TraitAucun = 5,
    TraitInterieur = 6,
};

// A font of the drawing state. "Arial" is drawn with Liberation Sans, its metric twin.
struct Police {
    std::string Nom = "Arial";
    double Taille = 10.0;  // points, at 96 pixels per inch
    bool Gras = true;
    bool Italique = false;
    bool Souligne = false;
    friend bool operator==(const Police&, const Police&) = default;
};

class Surface {
public:
    static constexpr uint16_t MasqueRouge = 0xF800;
    static constexpr uint16_t MasqueVert = 0x07E0;
    static constexpr uint16_t MasqueBleu = 0x001F;
    // Largest side accepted, for surfaces created and for bitmaps read.
    static constexpr int32_t CoteMaximal = 16384;

    Surface() = default;
    // An empty (all 0, black) surface. Sizes outside 1 .. CoteMaximal throw std::invalid_argument.
    Surface(int32_t largeur, int32_t hauteur);

    // Reads a BMP file image: 1-, 4- and 8-bit paletted, 16-bit (555, or bit fields), 24-bit and
    // 32-bit (BGRX, or bit fields), bottom-up or top-down; colours are converted to RGB565 by keeping
    // the top bits of each channel. A malformed or unsupported file gives nothing and a description.
    static std::optional<Surface> DepuisBMP(std::span<const uint8_t> octets, std::string* erreur = nullptr);
    static std::optional<Surface> ChargerBMP(const std::filesystem::path& chemin, std::string* erreur = nullptr);
    // From now on (true), ChargerBMP keeps every picture it decodes for the rest of the process, and a
    // file read again unchanged (same path, size and date) is copied from memory instead of decoded.
    // Off by default: the game reads each picture once. For programs that load the same pictures over
    // and over (the fuzz targets). False forgets what was kept.
    static void GarderImagesLues(bool garder);
    // A BMP file image: 24 bits per pixel (channels widened by repeating their top bits, so that reading
    // it back gives the same pixels), or 16 bits with RGB565 bit fields.
    std::string EnBMP(int bitsParPixel = 24) const;
    // Writes atomically (temporary file renamed over the target).
    bool EnregistrerBMP(const std::filesystem::path& chemin, int bitsParPixel = 24) const;

    // The name the surface is known by in drawing journals (a sheet's image name); empty by default.
    const std::string& Nom() const { return nom_; }
    void DefinirNom(std::string nom) { nom_ = std::move(nom); }
    // Attaches a drawing journal (nullptr detaches it): every blit, fill, primitive and text is then
    // noted in it (platform/display/JournalDessin.h). A surface copied from another has no journal;
    // one assigned to keeps its own.
    void Enregistrer(JournalDessin* journal) { journal_.p = journal; }
    JournalDessin* Journal() const { return journal_.p; }

    int32_t Largeur() const { return largeur_; }
    int32_t Hauteur() const { return hauteur_; }
    bool Vide() const { return largeur_ == 0; }

    // Pixel access, as on a locked surface. Outside the surface a read gives 0 and a write does nothing.
    uint16_t GetLockedPixel(int32_t x, int32_t y) const;
    void SetLockedPixel(int32_t x, int32_t y, uint16_t valeur);
    // One row of pixels (y must be inside the surface).
    uint16_t* Ligne(int32_t y) { return pixels_.data() + static_cast<size_t>(y) * pas_; }
    const uint16_t* Ligne(int32_t y) const { return pixels_.data() + static_cast<size_t>(y) * pas_; }
    // Pixels between two rows (at least Largeur()).
    int32_t Pas() const { return pas_; }

    // Colour value 0x00BBGGRR (red in the low byte) to the display format and back. The conversion
    // keeps the top bits of each channel, as the drawing of the surface does.
    static uint16_t VersPixel(uint32_t couleur);
    static uint32_t VersCouleur(uint16_t pixel);

    // BltFast: copies the source rectangle to (x, y). With cleSource, source pixels of value 0 are
    // skipped. Refused (nothing drawn) for an empty or inverted rectangle, a rectangle reaching outside
    // the source, or a destination reaching outside this surface; BltFast does not clip.
    ResultatBlit BltFast(int32_t x, int32_t y, const Surface& source, Rect rectSource, bool cleSource);
    // The rectangle of this surface that BltFast(x, y, source, rectSource, …) would draw, or nothing
    // when it would refuse.
    std::optional<Rect> ZoneBltFast(int32_t x, int32_t y, const Surface& source, Rect rectSource) const;
    // Blt: stretched copy (nearest neighbour) of the source rectangle to the destination rectangle,
    // with or without the source colour key. Same refusals as BltFast, on both rectangles.
    ResultatBlit Blt(Rect rectDestination, const Surface& source, Rect rectSource, bool cleSource);
    // BltColorFill: fills the rectangle with a pixel value of the display format.
    ResultatBlit BltColorFill(Rect rectDestination, uint16_t valeur);

    // Drawing state. Colours are 0x00BBGGRR values.
    void SetForeColor(uint32_t couleur) { etat_.couleurTrait = couleur; }
    uint32_t GetForeColor() const { return etat_.couleurTrait; }
    void SetFillColor(uint32_t couleur) { etat_.couleurRemplissage = couleur; }
    uint32_t GetFillColor() const { return etat_.couleurRemplissage; }
    void SetFillStyle(int32_t style) { etat_.styleRemplissage = style; }
    int32_t GetFillStyle() const { return etat_.styleRemplissage; }
    void SetDrawStyle(int32_t style) { etat_.styleTrait = style; }
    int32_t GetDrawStyle() const { return etat_.styleTrait; }
    void SetDrawWidth(int32_t largeur) { etat_.largeurTrait = largeur; }
    int32_t GetDrawWidth() const { return etat_.largeurTrait; }
    void SetFont(const Police& police) { etat_.police = police; }
    const Police& GetFont() const { return etat_.police; }

    // Primitives, not antialiased, clipped to the surface, with GDI's geometry: a box covers x1 .. x2 − 1
    // by y1 .. y2 − 1 (one pixel less each way with no outline); a line leaves out its end point.
    void DrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void DrawRoundedBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t largeurCoin, int32_t hauteurCoin);
    void DrawEllipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void DrawCircle(int32_t x, int32_t y, int32_t rayon);
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Text in the fore colour and the current font, its cell's top-left at (x, y), background untouched.
    // Needs a running Qt GUI application (fonts); throws std::logic_error without one.
    void DrawText(int32_t x, int32_t y, const std::string& texte);

private:
    struct Etat {
        uint32_t couleurTrait = 0;
        uint32_t couleurRemplissage = 0;
        int32_t styleRemplissage = RemplissagePlein;
        int32_t styleTrait = TraitPlein;
        int32_t largeurTrait = 1;
        Police police;
    };
    enum class Forme { Boite, BoiteArrondie, Ellipse };
    // The journal link, left behind by copies and moves.
    struct LienJournal {
        JournalDessin* p = nullptr;
        LienJournal() = default;
        LienJournal(const LienJournal&) {}
        LienJournal& operator=(const LienJournal&) { return *this; }
    };
    // Notes a call when a journal is attached; false when the pixels must be left alone.
    bool Noter(int genre, const Surface* source, Rect rs, int32_t x, int32_t y, Rect rd, bool cle, ResultatBlit r,
               const std::string* texte = nullptr, int32_t rayon = 0, uint16_t valeur = 0);
    void DessinerForme(Forme forme, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lc, int32_t hc);
    bool Contient(const Rect& r) const;

    int32_t largeur_ = 0;
    int32_t hauteur_ = 0;
    int32_t pas_ = 0;
    std::vector<uint16_t> pixels_;
    Etat etat_;
    std::string nom_;
    LienJournal journal_;
};

}  // namespace ostra
