/*
 * Ouvrir creates the Cadre window and its ZoneDessin child once, and both work on the one Interne
 * that owns them. Presenter converts the game's surface into Interne's image and repaints, while
 * paintEvent only copies that image to the screen. Preparer must have sized the image and the
 * scaling tables before either runs, which Ouvrir sees to and Presenter repeats when a full-screen
 * area changes size. Input takes the other way: Qt calls the widgets' handlers, which translate
 * each event and pass it to the receiver, if there is one.
 */
#include "platform/enginewindow/FenetreMoteurQt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/enginewindow/CodesTouches.h"

namespace ostra {

namespace {

// RGB565 to the window's 32-bit format, each channel widened by repeating its top bits (white stays
// white, and the top bits of every channel are the surface's own).
inline uint32_t VersRgb32(uint16_t p) {
    // Pure red 0xF800 has r = 31, widened to 31 << 3 | 31 >> 2 = 255, so the result is 0xFFFF0000;
    // a middle value r = 16 becomes 132.
    const uint32_t r = p >> 11, g = (p >> 5) & 0x3F, b = p & 0x1F;
    return 0xFF000000u | ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}

// One row; written so that the compiler turns it into vector code.
void Convertir(const uint16_t* __restrict s, uint32_t* __restrict o, int32_t n) {
    // __restrict promises that the two rows do not overlap; calling this on shared memory would be
    // undefined behaviour.
    for (int32_t x = 0; x < n; ++x) o[x] = VersRgb32(s[x]);
}

class ZoneDessin;

class Cadre : public QWidget {
public:
    explicit Cadre(FenetreMoteurQt::Interne& d) : d_(d) { setObjectName("FrmMoteur2D"); }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    FenetreMoteurQt::Interne& d_;
};

// The child widget that fills the window: it paints the frame and takes the keyboard and mouse
// input, leaving only the close request to Cadre.
class ZoneDessin : public QWidget {
public:
    ZoneDessin(QWidget* parent, FenetreMoteurQt::Interne& d) : QWidget(parent), d_(d) {
        setObjectName("Picture1");
        // With these two attributes Qt does not clear the background first, so paintEvent has to
        // cover every pixel itself, the bars included.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        // Without tracking, Qt reports moves only while a button is held.
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::BlankCursor);  // the game draws its own cursor
    }

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override { Touche(e, true); }
    void keyReleaseEvent(QKeyEvent* e) override { Touche(e, false); }
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override { Bouton(e, true); }
    void mouseReleaseEvent(QMouseEvent* e) override { Bouton(e, false); }
    // Qt sends this in place of the second press of a double click; left out, the receiver would
    // get a second release with no press before it.
    void mouseDoubleClickEvent(QMouseEvent* e) override { Bouton(e, true); }
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    // Tab is a game key, not a move between controls.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void Touche(QKeyEvent* e, bool enfoncee);
    void Bouton(QMouseEvent* e, bool enfonce);
    FenetreMoteurQt::Interne& d_;
};

}  // namespace

struct FenetreMoteurQt::Interne {
    // Declared before cadre, so it outlives the widgets while Interne is destroyed and their
    // handlers can still test it.
    RecepteurFenetre* recepteur = nullptr;
    ModeEcran mode;
    std::unique_ptr<Cadre> cadre;
    // Owned by cadre through Qt's parent link, so it is never deleted here.
    ZoneDessin* zone = nullptr;

    // What the drawing area shows: the frame at its shown size, and where.
    QImage image;
    Rect place;
    // Full screen: the size the scaling tables were made for, and the source column and row of
    // every shown column and row.
    QSize tailleZone;
    std::vector<int32_t> colonnes, lignes;

    // Full screen pointer: last position seen and the motion not yet handed over (in frame pixels).
    QPointF dernier;
    // False makes the next move a mere starting point, with no motion reported.
    bool dernierConnu = false;
    double resteX = 0, resteY = 0;

    void Preparer(QSize zone);
    void PointeurPleinEcran(QPointF position);
};

// Rebuilds all that depends on the size of the drawing area. The image is black afterwards until
// the next Presenter fills it.
void FenetreMoteurQt::Interne::Preparer(QSize taille) {
    tailleZone = taille;
    if (mode.ModeFenetre) {
        place = Rect{0, 0, mode.Largeur, mode.Hauteur};
    } else {
        place = CadreAjuste(mode.Largeur, mode.Hauteur, std::max(1, taille.width()), std::max(1, taille.height()));
    }
    const int32_t l = place.Right - place.Left, h = place.Bottom - place.Top;
    image = QImage(l, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    colonnes.resize(static_cast<size_t>(l));
    lignes.resize(static_cast<size_t>(h));
    // Takes the source pixel at or before each shown one. For 640 columns shown on 1440, x = 1439
    // gives 639, so the index stays below Largeur. In window mode the table is the identity and
    // Presenter does not read it.
    for (int32_t x = 0; x < l; ++x) colonnes[static_cast<size_t>(x)] = static_cast<int32_t>(int64_t{x} * mode.Largeur / l);
    for (int32_t y = 0; y < h; ++y) lignes[static_cast<size_t>(y)] = static_cast<int32_t>(int64_t{y} * mode.Hauteur / h);
    // The old position belongs to the former size or mode; measuring from it would report a jump.
    dernierConnu = false;
    resteX = resteY = 0;
}

// Turns absolute pointer positions into relative motion: the distance from the last position,
// scaled to frame pixels, with whole pixels sent and the fraction kept for the next move.
void FenetreMoteurQt::Interne::PointeurPleinEcran(QPointF position) {
    if (!dernierConnu) {
        dernier = position;
        dernierConnu = true;
        return;
    }
    // One factor serves both axes, since the frame keeps its proportions. For 640 shown on 1440 it
    // is about 0.444: a move of 3 screen pixels gives 1.333, of which 1 is sent and 0.333 stays.
    const double echelle = place.Right > place.Left ? double(mode.Largeur) / (place.Right - place.Left) : 1.0;
    resteX += (position.x() - dernier.x()) * echelle;
    resteY += (position.y() - dernier.y()) * echelle;
    dernier = position;
    // Truncation treats both directions alike: -1.333 sends -1 and keeps -0.333. Rounding down
    // would favour left and up.
    const double dx = std::trunc(resteX), dy = std::trunc(resteY);
    resteX -= dx;
    resteY -= dy;
    if ((dx != 0 || dy != 0) && recepteur != nullptr) {
        recepteur->MouvementSouris(static_cast<int32_t>(dx), static_cast<int32_t>(dy));
    }
    // Near an edge the system pointer goes back to the centre, so that motion never stops there.
    const QSize t = zone->size();
    // The outer eighth on each side counts as the edge: on a width of 1920, below 240 or above
    // 1680.
    if (position.x() < t.width() / 8.0 || position.x() > t.width() * 7 / 8.0 || position.y() < t.height() / 8.0 ||
        position.y() > t.height() * 7 / 8.0) {
        const QPoint centre(t.width() / 2, t.height() / 2);
        QCursor::setPos(zone->mapToGlobal(centre));
        // Reading the real position back keeps the jump to the centre out of the motion, and stays
        // right even if the system did not move the pointer.
        dernier = zone->mapFromGlobal(QCursor::pos());
    }
}

namespace {

void Cadre::closeEvent(QCloseEvent* e) {
    // An ignored close event leaves the window open; the game decides, and hides it through
    // Fermer.
    e->ignore();
    if (d_.recepteur != nullptr) d_.recepteur->DemandeFermeture();
}

// Draws from the stored image, not from the game's surface, so the window system may ask for a
// repaint between two presents.
void ZoneDessin::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const Rect& r = d_.place;
    // The bars are needed only where the frame does not cover the area. With place {240, 0, 1680,
    // 1080} on 1920 × 1080 the first two rectangles are empty and the last two are 240 wide.
    if (r.Left > 0 || r.Top > 0 || r.Right < width() || r.Bottom < height()) {
        p.fillRect(0, 0, width(), r.Top, Qt::black);
        p.fillRect(0, r.Bottom, width(), height() - r.Bottom, Qt::black);
        p.fillRect(0, r.Top, r.Left, r.Bottom - r.Top, Qt::black);
        p.fillRect(r.Right, r.Top, width() - r.Right, r.Bottom - r.Top, Qt::black);
    }
    p.drawImage(r.Left, r.Top, d_.image);
}

void ZoneDessin::Touche(QKeyEvent* e, bool enfoncee) {
    e->accept();
    // Qt marks both the presses and the releases of a repeating key, so a held key reaches the
    // receiver as one press and one release.
    if (e->isAutoRepeat() || d_.recepteur == nullptr) return;
    // The physical place comes first: native code 38 gives 30 on every layout. The Qt key is the
    // fallback, and it does depend on the layout.
    uint8_t code = CodeDepuisX11(e->nativeScanCode());
    if (code == 0) code = CodeDepuisToucheQt(e->key(), (e->modifiers() & Qt::KeypadModifier) != 0);
    if (code == 0) return;
    d_.recepteur->Touche(code, enfoncee);
    // The text is the layout's, taken with the press; what is not text (Enter, Backspace, Ctrl with
    // a letter...) gives none: those keys act by their codes.
    if (enfoncee) {
        QString texte = e->text();
        texte.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control; });
        // Sent as UTF-8 straight after the press, because EntreesMoteur ties it to the last event
        // queued. An empty text is sent too, which a reader can tell from no text at all.
        d_.recepteur->Texte(code, texte.toStdString());
    }
}

void ZoneDessin::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    // Later releases go to whichever window has the focus, so without this a held key would stay
    // down. Mouse buttons are left as they are.
    if (d_.recepteur != nullptr) d_.recepteur->ToutesTouchesRelachees();
}

void ZoneDessin::Bouton(QMouseEvent* e, bool enfonce) {
    e->accept();
    int n = -1;
    switch (e->button()) {
        case Qt::LeftButton: n = 0; break;
        case Qt::RightButton: n = 1; break;
        case Qt::MiddleButton: n = 2; break;
        // Other buttons are accepted but not passed on, as the receiver knows only 0 to 2.
        default: return;
    }
    if (d_.recepteur != nullptr) d_.recepteur->BoutonSouris(n, enfonce);
}

void ZoneDessin::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    if (d_.mode.ModeFenetre) {
        if (d_.recepteur != nullptr) {
            // floor, not a cast alone: -0.5 must give -1, outside the area, and not pixel 0. Qt
            // keeps sending moves from outside while a button is held, so coordinates can be
            // negative or beyond the size.
            d_.recepteur->PositionSouris(static_cast<int32_t>(std::floor(e->position().x())),
                                         static_cast<int32_t>(std::floor(e->position().y())));
        }
    } else {
        d_.PointeurPleinEcran(e->position());
    }
}

void ZoneDessin::wheelEvent(QWheelEvent* e) {
    e->accept();
    // Qt's angle unit, eighths of a degree, already gives 120 for a usual 15-degree notch, so no
    // scaling is needed. Purely horizontal scrolling is ignored.
    if (d_.recepteur != nullptr && e->angleDelta().y() != 0) d_.recepteur->Roulette(e->angleDelta().y());
}

}  // namespace

FenetreMoteurQt::FenetreMoteurQt() : d_(std::make_unique<Interne>()) {}
// Closing the frame can still send a last focus or close event while it is torn down; by then the
// receiver may be gone (it usually lives beside the window and is destroyed first).
FenetreMoteurQt::~FenetreMoteurQt() { d_->recepteur = nullptr; }

// Both accessors give null until the first successful Ouvrir.
QWidget* FenetreMoteurQt::Fenetre() const { return d_->cadre.get(); }
QWidget* FenetreMoteurQt::Picture1() const { return d_->zone; }

// The receiver is not owned; whoever sets it must set null or another one before destroying it
// while the window lives on.
void FenetreMoteurQt::DefinirRecepteur(RecepteurFenetre* recepteur) { d_->recepteur = recepteur; }

bool FenetreMoteurQt::Ouvrir(const ModeEcran& mode, std::string& erreur) {
    // Widgets need a QApplication; a plain QCoreApplication fails the cast as well. The checks
    // come before any change, so a refused call leaves the window and its mode as they were.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        erreur = "aucune application graphique n'est lancée";
        return false;
    }
    if (mode.Largeur < 1 || mode.Hauteur < 1 || mode.Largeur > Surface::CoteMaximal ||
        mode.Hauteur > Surface::CoteMaximal) {
        erreur = "taille d'écran impossible : " + std::to_string(mode.Largeur) + " × " + std::to_string(mode.Hauteur);
        return false;
    }
    QScreen* ecran = QGuiApplication::primaryScreen();
    if (ecran == nullptr) {
        erreur = "aucun écran";
        return false;
    }
    // Re-opening keeps the same widgets, so pointers taken from Fenetre and Picture1 remain valid
    // across mode changes.
    if (!d_->cadre) {
        d_->cadre = std::make_unique<Cadre>(*d_);
        d_->zone = new ZoneDessin(d_->cadre.get(), *d_);
    }
    // Set before the window is shown, because the handlers and Preparer read the mode.
    d_->mode = mode;
    Cadre& c = *d_->cadre;
    c.hide();
    c.setWindowTitle(QString::fromStdString(mode.Titre));
    if (mode.ModeFenetre) {
        // Changing the flags hides a Qt window, so each branch has to show it again afterwards.
        c.setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
        c.setWindowState(Qt::WindowNoState);
        // Fixes both the minimum and the maximum size, which the full-screen branch must lift
        // before it can grow the window.
        c.setFixedSize(mode.Largeur, mode.Hauteur);
        d_->zone->setGeometry(0, 0, mode.Largeur, mode.Hauteur);
        // The available area leaves out panels and taskbars. A frame of 800 × 600 in 1920 × 1040
        // is placed 560 across and 220 down from its corner.
        const QRect bureau = ecran->availableGeometry();
        c.move(bureau.x() + (bureau.width() - mode.Largeur) / 2, bureau.y() + (bureau.height() - mode.Hauteur) / 2);
        c.show();
        d_->Preparer(QSize(mode.Largeur, mode.Hauteur));
    } else {
        c.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        c.setMinimumSize(0, 0);
        c.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        c.setGeometry(ecran->geometry());
        c.showFullScreen();
        // No layout manages the child, so its size is set by hand, here and again in Presenter.
        d_->zone->setGeometry(0, 0, c.width(), c.height());
        d_->Preparer(d_->zone->size());
    }
    c.activateWindow();
    // Only the drawing area handles keys, so it needs the focus and not just an active window.
    d_->zone->setFocus();
    return true;
}

void FenetreMoteurQt::Presenter(const Surface& surface) {
    Interne& d = *d_;
    if (!d.cadre || !d.cadre->isVisible()) return;
    // Full screen follows the drawing area's size (the window system may resize it).
    if (!d.mode.ModeFenetre && d.zone->width() != d.cadre->width()) d.zone->setGeometry(0, 0, d.cadre->width(), d.cadre->height());
    // Comes after the area has taken the window's size, so that the tables are built for the size
    // really shown.
    if (!d.mode.ModeFenetre && d.zone->size() != d.tailleZone) d.Preparer(d.zone->size());
    // A surface of another size is skipped and the last image stays: the rows and columns read
    // below are valid only for the size given to Ouvrir.
    if (surface.Largeur() != d.mode.Largeur || surface.Hauteur() != d.mode.Hauteur) return;
    const int32_t l = d.image.width(), h = d.image.height();
    if (d.mode.ModeFenetre) {
        // Rows match one to one. Format_RGB32 holds each pixel as a 32-bit 0xFFRRGGBB value, which
        // is what VersRgb32 builds.
        for (int32_t y = 0; y < h; ++y) Convertir(surface.Ligne(y), reinterpret_cast<uint32_t*>(d.image.scanLine(y)), l);
    } else {
        const int32_t* colonnes = d.colonnes.data();
        for (int32_t y = 0; y < h; ++y) {
            const uint16_t* __restrict s = surface.Ligne(d.lignes[static_cast<size_t>(y)]);
            auto* __restrict o = reinterpret_cast<uint32_t*>(d.image.scanLine(y));
            // Nearest-pixel scaling: the row is chosen once through lignes, then each column
            // through the table, with no blending.
            for (int32_t x = 0; x < l; ++x) o[x] = VersRgb32(s[colonnes[x]]);
        }
    }
    // repaint draws before it returns, where update would wait for the next round of events.
    d.zone->repaint();
}

// The widgets' handlers run inside this call, so the receiver is filled by the time it returns.
void FenetreMoteurQt::TraiterEvenements() { QCoreApplication::processEvents(); }

void FenetreMoteurQt::RestaurerAffichage() {
    // The stored mode remains full screen, so a later Presenter still scales to the size of the
    // window.
    if (d_->cadre && (d_->cadre->windowState() & Qt::WindowFullScreen)) d_->cadre->showNormal();
}

void FenetreMoteurQt::Fermer() {
    // The widgets are kept: Ouvrir can show them again, and until then Presenter does nothing.
    if (d_->cadre) d_->cadre->hide();
}

uint8_t CodeDepuisToucheQt(int toucheQt, bool pave) {
    struct Entree {
        int qt;
        uint8_t code;
    };
    // Keys of the numeric keypad, when the event says so.
    static constexpr Entree kPave[] = {
        {Qt::Key_7, 71},     {Qt::Key_8, 72},        {Qt::Key_9, 73},       {Qt::Key_Minus, 74},
        {Qt::Key_4, 75},     {Qt::Key_5, 76},        {Qt::Key_6, 77},       {Qt::Key_Plus, 78},
        {Qt::Key_1, 79},     {Qt::Key_2, 80},        {Qt::Key_3, 81},       {Qt::Key_0, 82},
        {Qt::Key_Period, 83}, {Qt::Key_Comma, 83},   {Qt::Key_Enter, 156},  {Qt::Key_Slash, 181},
        {Qt::Key_Asterisk, 55}, {Qt::Key_Home, 71},  {Qt::Key_Up, 72},      {Qt::Key_PageUp, 73},
        {Qt::Key_Left, 75},  {Qt::Key_Clear, 76},    {Qt::Key_Right, 77},   {Qt::Key_End, 79},
        {Qt::Key_Down, 80},  {Qt::Key_PageDown, 81}, {Qt::Key_Insert, 82},  {Qt::Key_Delete, 83},
    };
    // Every other key, letters and signs at their QWERTY places.
    static constexpr Entree kTouches[] = {
        {Qt::Key_Escape, 1},  {Qt::Key_1, 2},  {Qt::Key_2, 3},  {Qt::Key_3, 4},  {Qt::Key_4, 5},
        {Qt::Key_5, 6},  {Qt::Key_6, 7},  {Qt::Key_7, 8},  {Qt::Key_8, 9},  {Qt::Key_9, 10},  {Qt::Key_0, 11},
        {Qt::Key_Minus, 12}, {Qt::Key_Equal, 13}, {Qt::Key_Backspace, 14}, {Qt::Key_Tab, 15}, {Qt::Key_Backtab, 15},
        {Qt::Key_Q, 16}, {Qt::Key_W, 17}, {Qt::Key_E, 18}, {Qt::Key_R, 19}, {Qt::Key_T, 20}, {Qt::Key_Y, 21},
        {Qt::Key_U, 22}, {Qt::Key_I, 23}, {Qt::Key_O, 24}, {Qt::Key_P, 25}, {Qt::Key_BracketLeft, 26},
        {Qt::Key_BracketRight, 27}, {Qt::Key_Return, 28}, {Qt::Key_Enter, 28}, {Qt::Key_Control, 29},
        {Qt::Key_A, 30}, {Qt::Key_S, 31}, {Qt::Key_D, 32}, {Qt::Key_F, 33}, {Qt::Key_G, 34}, {Qt::Key_H, 35},
        {Qt::Key_J, 36}, {Qt::Key_K, 37}, {Qt::Key_L, 38}, {Qt::Key_Semicolon, 39}, {Qt::Key_Apostrophe, 40},
        {Qt::Key_QuoteLeft, 41}, {Qt::Key_Shift, 42}, {Qt::Key_Backslash, 43}, {Qt::Key_Z, 44}, {Qt::Key_X, 45},
        {Qt::Key_C, 46}, {Qt::Key_V, 47}, {Qt::Key_B, 48}, {Qt::Key_N, 49}, {Qt::Key_M, 50}, {Qt::Key_Comma, 51},
        {Qt::Key_Period, 52}, {Qt::Key_Slash, 53}, {Qt::Key_Asterisk, 55}, {Qt::Key_Alt, 56}, {Qt::Key_Space, 57},
        {Qt::Key_CapsLock, 58}, {Qt::Key_F1, 59}, {Qt::Key_F2, 60}, {Qt::Key_F3, 61}, {Qt::Key_F4, 62},
        {Qt::Key_F5, 63}, {Qt::Key_F6, 64}, {Qt::Key_F7, 65}, {Qt::Key_F8, 66}, {Qt::Key_F9, 67},
        {Qt::Key_F10, 68}, {Qt::Key_NumLock, 69}, {Qt::Key_ScrollLock, 70}, {Qt::Key_Less, 86},
        {Qt::Key_Greater, 86}, {Qt::Key_F11, 87}, {Qt::Key_F12, 88}, {Qt::Key_Print, 183},
        {Qt::Key_AltGr, 184}, {Qt::Key_Pause, 197}, {Qt::Key_Home, 199}, {Qt::Key_Up, 200},
        {Qt::Key_PageUp, 201}, {Qt::Key_Left, 203}, {Qt::Key_Right, 205}, {Qt::Key_End, 207},
        {Qt::Key_Down, 208}, {Qt::Key_PageDown, 209}, {Qt::Key_Insert, 210}, {Qt::Key_Delete, 211},
        {Qt::Key_Meta, 219}, {Qt::Key_Super_L, 219}, {Qt::Key_Super_R, 220}, {Qt::Key_Menu, 221},
    };
    // The keypad table goes first because the same Qt key means two places: Key_7 is 71 on the
    // keypad and 8 in the top row. A keypad key missing there, such as Key_Equal, falls through to
    // the general table.
    if (pave) {
        for (const auto& e : kPave) {
            if (e.qt == toucheQt) return e.code;
        }
    }
    // Qt gives one key for the left and right Ctrl or Shift, so this path reports the left code
    // (29, 42) for both.
    for (const auto& e : kTouches) {
        if (e.qt == toucheQt) return e.code;
    }
    // ZoneDessin::Touche drops a key whose code is 0.
    return 0;
}

}  // namespace ostra
