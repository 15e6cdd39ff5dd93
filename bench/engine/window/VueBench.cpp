// The player's view in a running game in the engine window, on one core.
//
// BM_PasseDessin: one whole drawing pass of a 1024 × 768 view (the engine's own order: terrain,
// deposits, buildings, decors, treasures, the player's marker and bars, characters, effects, the time
// of day, floating numbers, speech, the cursor, the present to the headless window) of a 128 × 96-cell
// world holding 500 characters (layered appearances with a worn object each), 50 houses, 8 castles,
// 100 deposits and running effects. Its blits are recorded once and replayed, in order, through our own
// blitter (BM_RejeuNotreBlitter) and through SDL2's SDL_BlitSurface on RGB565 surfaces
// (BM_RejeuSDL2): the pass beside a plain blitter doing the same copies. BM_PasseDessin also times,
// round by round, the pass and SDL2's replay of its blits one after the other (counter rapport_sdl2:
// the median pass over the median replay, so that a loaded machine weighs on both alike) and gives a
// checksum of the first presented picture (empreinte), which changes with any pixel of it.
//
// BM_LatenceClic: from a mouse button's release posted to the engine window until the order is queued
// (counter us_ordre, frames_ordre) and until a presented frame shows it carried out (the iteration's
// time, frames_image), at the game's own speed and frame rate on the real clock.
#include <QGuiApplication>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <random>

#include "SurfaceSdl.h"
#include "MondeTest.h"
#include "base/Horloge.h"
#include "characters/ClsJeuCommentaires.h"
#include "characters/ClsJeuStastistiques.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "hud/ClsAffSouris.h"
#include "engine/window/FrmMoteur2D.h"
#include "platform/display/JournalDessin.h"
#include "platform/enginewindow/FenetreMoteurSansEcran.h"
#include "render/AffichageMonde.h"
#include "render/ApparencesAffichage.h"
#include "render/ClsAffApparence.h"
#include "render/ClsAffDegats.h"
#include "render/ClsAffPerso.h"
#include "render/ServicesAffichage.h"
#include "render/devices/ClsPerClavier.h"
#include "render/devices/ClsPerEcran.h"
#include "render/devices/ClsPerSouris.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "world/state/ClsJeuMonde.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/ApparencesPersos.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuRessources.h"

namespace {

using Horloge = std::chrono::steady_clock;

class ServicesBanc : public ServicesAffichage {
public:
    using ServicesAffichage::ServicesAffichage;
    bool Jouer_A_Deux() override { return false; }
    void Preparer_Partie() override {}
    void Preparer_Perso(int32_t) override {}
    void Sauvegarder_Periodiquement(int16_t, int32_t, float) override {}
    void Dessiner_Info_Bulle(ostra::Surface&, int32_t, int32_t, const std::string&) override {}
    // The latency's two moments: the order seen in the queue after the input pass, carried out by a tick.
    std::function<void()> ApresEntrees, AvantCommandes;
    void ActualiserRapide(int16_t) override {
        if (ApresEntrees) ApresEntrees();
    }
    void Executer_Commandes() override {
        if (AvantCommandes) AvantCommandes();
        ServicesPartie::Executer_Commandes();
    }
};

// One game of the engine window on a populated world; `pendant` runs after its first frame.
struct Partie {
    MondeTest monde{128, 96};
    EtatJeu& e = monde.Etat();
    ClsAffPerso perso;
    ClsAffApparence apparence;
    AffichageMonde affichage;
    std::unique_ptr<ServicesBanc> services;
    ostra::FenetreMoteurSansEcran fenetre;
    ClsPerEcran ecran;
    ClsPerSouris souris;
    std::unique_ptr<ClsPerClavier> clavier;
    std::unique_ptr<ClsAffSouris> curseurs;
    std::unique_ptr<FrmMoteur2D> moteur;
    int32_t moi = 0;
    // The view's top-left corner on the map.
    static constexpr int32_t VX = 1536, VY = 1152;

    Partie() {
        // The texts (speech, floating numbers) need the GUI application's fonts.
        static int argc = 1;
        static char nom[] = "bench_vue";
        static char* argv[] = {nom, nullptr};
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static QGuiApplication application(argc, argv);
        auto& P = *e.Parametres;
        if (!e.FichierIniPerso) e.FichierIniPerso = std::make_unique<ClsFicINI>(ClsFicINI::Journal::Garder);
        ModSavPerso::Charger_Parametres();
        ModSAVMonde::Charger_Parametres();
        e.Statistiques = std::make_unique<ClsJeuStastistiques>();
        apparence.Init1(*e.FichierIni);
        apparence.Init2();
        perso.Charger();
        apparence.Charger();
        apparence.Definir_Indices_Generaux(P);
        perso.Definir_AffApparence(&apparence);
        e.AffApparences = std::make_unique<ApparencesAffichage>(perso, apparence);
        affichage.AffPerso = &perso;
        affichage.AffApparence = &apparence;

        std::mt19937 tirage(51);
        // Everything lies within two views' width and height around the view, so that about a quarter
        // of it is in the view.
        auto x = [&] { return VX - 512 + static_cast<int32_t>(tirage() % 2048); };
        auto y = [&] { return VY - 384 + static_cast<int32_t>(tirage() % 1536); };
        for (int32_t i = 0; i < 128 * 96; ++i) monde.Monde().Param_TerrainCategorie(i, static_cast<int16_t>(1 + tirage() % 2));
        for (int f = 0; f < 8; ++f) {
            const int32_t n = monde.Fief(static_cast<int16_t>(f % P.NombrePeuples));
            auto& c = e.Chateaux(n);
            c.PositionX = x();
            c.PositionY = y();
            c.Largeur = P.Peuples_ChateauLargeur(static_cast<int16_t>(f % P.NombrePeuples));
            c.Hauteur = P.Peuples_ChateauHauteur(static_cast<int16_t>(f % P.NombrePeuples));
            c.MaxVie = c.Vie = 5000;
        }
        // An object with a picture of its own, worn by everybody.
        int16_t objet = -1;
        for (int16_t o = 0; o < P.NombreObjets && objet < 0; ++o)
            if (P.Objet_ChangerApparence(o) && !P.Objet_Monture(o)) objet = o;
        for (int i = 0; i < 500; ++i) {
            const int32_t n = monde.Perso(0, x(), y(), i % 8);
            ClsJeuPerso& c = e.Persos(n);
            c.Init(n, P);
            c.Changer_Race_Personnage(0, P);
            e.AffApparences->Tirer_Apparence_Au_Hasard(c, P);
            e.AffApparences->Definir_Indices(c);
            c.ApparenceObjetAfficher = true;
            if (objet >= 0) c.Objet_Equipe_Charger(0, objet, P);
            c.Actualiser_Bonus();
            c.Vie = c.Definir_MaxVie() * (i % 3 == 0 ? 0.5 : 1.0);
            c.PositionX = x();
            c.PositionY = y();
            c.NumeroFief = i % 8;
            c.Direction = static_cast<int16_t>(1 + i % 4);
            c.NumeroPas = static_cast<int16_t>(i % 3);
        }
        moi = 0;
        e.Persos(moi).Joueur = 1;
        e.Persos(moi).PositionX = VX + 500;
        e.Persos(moi).PositionY = VY + 380;
        for (int i = 0; i < 50; ++i) {
            auto& m = monde.Maison(1 + i, static_cast<int16_t>(i % P.NombreTypeBatiments), x(), y());
            if (i % 5 == 0) m.Definir_Vie(m.MaxVie * 0.3);  // a tenth burn
        }
        for (int i = 0; i < 100; ++i) e.Ressources(monde.Gisement(static_cast<int16_t>(i % 5), x(), y())).Apparence = i % 5;
        for (int i = 0; i < 40; ++i) {
            auto effet = std::make_unique<ClsJeuEffet>();
            effet->Activer_Effet(static_cast<int16_t>(i % std::max<int16_t>(1, P.NombreEffets)), x(), y(), 32, 32, P, true);
            e.Effets.Add(std::move(effet));
        }
        auto degats = std::make_unique<ClsAffDegats>();
        for (int i = 0; i < 20; ++i) degats->Ajouter_Degat(x(), y(), std::to_string(10 + i), i % 4 == 0, 0);
        e.AffDegats = std::move(degats);
        e.Commentaires->Definir_Afficher(true);

        services = std::make_unique<ServicesBanc>(affichage);
        clavier = std::make_unique<ClsPerClavier>([this] { return e.Jeu->Definir_Vitesse(); });
        curseurs = std::make_unique<ClsAffSouris>();
        ecran.Definir_ModeFenetre(true);
        PeripheriquesMoteur p;
        p.Fenetre = &fenetre;
        p.Ecran = &ecran;
        p.Souris = &souris;
        p.Clavier = clavier.get();
        p.Curseurs = curseurs.get();
        moteur = std::make_unique<FrmMoteur2D>(e, p, *services);
        e.Jeu->Definir_Vitesse(10);
        e.Jeu->Definir_FPS(50);
        e.Jeu->Definir_AffichageRapide(false);
        e.Jeu->VictoireStandard = e.Jeu->DefaiteStandard = false;
    }

    void Jouer(const std::function<void()>& pendant) {
        bool fait = false;
        moteur->ApresImage = [&](int64_t n) {
            if (n != 1 || fait) return;
            fait = true;
            moteur->Definir_ScrollingAuto(0, false);
            moteur->Definir_DecalageX(0, VX + 512);
            moteur->Definir_DecalageY(0, VY + 384);
            pendant();
            e.FinPartie = 1;
        };
        e.Partie->EnCours = ClsJeuPartie::EnDemarrage;
        moteur->MoteurJeu();
    }
};

// The blits of one pass, recorded with their sources.
struct Rejeu {
    struct Blit {
        const ostra::Surface* source;
        ostra::Rect de;
        int32_t x, y;
        bool cle;
    };
    std::vector<Blit> blits;
};

Rejeu Enregistrer(Partie& partie) {
    Rejeu r;
    ostra::JournalDessin journal;
    partie.moteur->Ecran().SurfBack.Enregistrer(&journal);
    partie.moteur->Dessiner_Image();
    partie.moteur->Ecran().SurfBack.Enregistrer(nullptr);
    for (const ostra::Trace& t : journal.Traces) {
        if (t.Genre != ostra::GenreTrace::BltFast || t.Origine == nullptr || t.Resultat != ostra::ResultatBlit::Ok) continue;
        r.blits.push_back({t.Origine, t.Source, t.X, t.Y, t.CleSource});
    }
    return r;
}

// The recorded blits through SDL_BlitSurface, between RGB565 surfaces over the same pixels.
class RejeuSDL {
public:
    explicit RejeuSDL(const Rejeu& r) : ecran_(1024, 768) {
        for (const auto& b : r.blits) {
            auto [it, nouveau] = sources_.try_emplace(b.source, nullptr);
            if (nouveau) it->second = SurfaceSdl(*b.source);
            blits_.push_back({it->second, SDL_Rect{b.de.Left, b.de.Top, b.de.Right - b.de.Left, b.de.Bottom - b.de.Top},
                              SDL_Rect{b.x, b.y, b.de.Right - b.de.Left, b.de.Bottom - b.de.Top}, b.cle});
        }
        dest_ = SurfaceSdl(ecran_);
    }
    ~RejeuSDL() {
        SDL_FreeSurface(dest_);
        for (auto& [cle, s] : sources_) SDL_FreeSurface(s);
    }
    RejeuSDL(const RejeuSDL&) = delete;
    RejeuSDL& operator=(const RejeuSDL&) = delete;
    void Rejouer() {
        for (auto& b : blits_) {
            SDL_SetColorKey(b.s, b.cle ? SDL_TRUE : SDL_FALSE, 0);
            SDL_Rect vers = b.vers;
            SDL_BlitSurface(b.s, &b.de, dest_, &vers);
        }
        benchmark::ClobberMemory();
    }
    size_t Nombre() const { return blits_.size(); }

private:
    struct B {
        SDL_Surface* s;
        SDL_Rect de, vers;
        bool cle;
    };
    ostra::Surface ecran_;
    SDL_Surface* dest_ = nullptr;
    std::map<const ostra::Surface*, SDL_Surface*> sources_;
    std::vector<B> blits_;
};

double Mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_PasseDessin(benchmark::State& state) {
    Partie partie;
    partie.Jouer([&] {
        // The picture changes from frame to frame (speech, floating numbers): the first one is summed.
        bool premiere = true;
        uint32_t empreinte = 2166136261u;
        for (auto _ : state) {
            partie.moteur->Dessiner_Image();
            if (premiere) {
                state.PauseTiming();
                premiere = false;
                const ostra::Surface& image = partie.fenetre.Image();
                for (int32_t y = 0; y < image.Hauteur(); ++y) {
                    for (int32_t x = 0; x < image.Largeur(); ++x) empreinte = (empreinte ^ image.Ligne(y)[x]) * 16777619u;
                }
                state.ResumeTiming();
            }
        }
        state.counters["empreinte"] = static_cast<double>(empreinte);
        {
            RejeuSDL sdl(Enregistrer(partie));
            std::vector<double> passes, rejeux;
            for (int tour = 0; tour < 200; ++tour) {
                const auto t0 = Horloge::now();
                partie.moteur->Dessiner_Image();
                const auto t1 = Horloge::now();
                sdl.Rejouer();
                const auto t2 = Horloge::now();
                passes.push_back(std::chrono::duration<double>(t1 - t0).count());
                rejeux.push_back(std::chrono::duration<double>(t2 - t1).count());
            }
            state.counters["rapport_sdl2"] = Mediane(passes) / Mediane(rejeux);
        }
        ostra::SurfaceEnregistreuse compte(1024, 768, false);
        ostra::JournalDessin journal;
        journal.Dessiner = false;
        partie.moteur->Ecran().SurfBack.Enregistrer(&journal);
        partie.moteur->Dessiner_Image();
        partie.moteur->Ecran().SurfBack.Enregistrer(nullptr);
        state.counters["blits"] = static_cast<double>(journal.Blits().size());
        state.counters["blits_faits"] = static_cast<double>(journal.BlitsFaits().size());
        state.counters["traces"] = static_cast<double>(journal.Traces.size());
        int64_t couches = 0, vus = 0;
        for (int32_t i = 0; i < partie.e.Persos.Nombre(); ++i) {
            const auto& c = partie.e.Persos(i);
            couches += static_cast<int64_t>(c.ApparencesObjets().size());
            vus += c.PositionX >= Partie::VX - 32 && c.PositionX < Partie::VX + 1024 && c.PositionY >= Partie::VY - 48 &&
                   c.PositionY < Partie::VY + 768;
        }
        state.counters["objets_portes"] = static_cast<double>(couches);
        state.counters["persos_vus"] = static_cast<double>(vus);
    });
}
BENCHMARK(BM_PasseDessin)->Unit(benchmark::kMicrosecond);

void BM_RejeuNotreBlitter(benchmark::State& state) {
    Partie partie;
    partie.Jouer([&] {
        const Rejeu r = Enregistrer(partie);
        ostra::Surface ecran(1024, 768);
        for (auto _ : state) {
            for (const auto& b : r.blits) ecran.BltFast(b.x, b.y, *b.source, b.de, b.cle);
            benchmark::ClobberMemory();
        }
        state.counters["blits"] = static_cast<double>(r.blits.size());
    });
}
BENCHMARK(BM_RejeuNotreBlitter)->Unit(benchmark::kMicrosecond);

void BM_RejeuSDL2(benchmark::State& state) {
    Partie partie;
    partie.Jouer([&] {
        RejeuSDL sdl(Enregistrer(partie));
        for (auto _ : state) sdl.Rejouer();
        state.counters["blits"] = static_cast<double>(sdl.Nombre());
    });
}
BENCHMARK(BM_RejeuSDL2)->Unit(benchmark::kMicrosecond);

void BM_LatenceClic(benchmark::State& state) {
    Partie partie;
    auto& e = partie.e;
    partie.Jouer([&] {
        auto& m = *partie.moteur;
        double usOrdre = 0, imagesOrdre = 0, imagesVu = 0;
        int64_t n = 0;
        for (auto _ : state) {
            // Press on free ground and let the press be read, then post the release and time it.
            const int32_t x = 300 + static_cast<int32_t>(n % 5) * 80, y = 500;
            partie.fenetre.Pointer(x, y);
            partie.fenetre.EnfoncerBouton(0);
            for (int k = 0; k < 4; ++k) m.Tour();
            e.Commandes.clear();
            const auto t0 = Horloge::now();
            partie.fenetre.RelacherBouton(0);
            Horloge::time_point tOrdre{}, tFait{};
            int images = 0, imageOrdre = -1, imageFait = -1;
            int presentesAvant = 0;
            partie.services->ApresEntrees = [&] {
                if (imageOrdre < 0 && !e.Commandes.empty()) {
                    tOrdre = Horloge::now();
                    imageOrdre = images;
                }
            };
            partie.services->AvantCommandes = [&] {
                if (imageFait < 0 && imageOrdre >= 0 && !e.Commandes.empty()) {
                    tFait = Horloge::now();
                    imageFait = images;
                    presentesAvant = partie.fenetre.NombreImages();
                }
            };
            // The frame that presents after the tick that carried the order out shows it.
            while (images < 200) {
                ++images;
                m.Tour();
                if (imageFait >= 0 && partie.fenetre.NombreImages() > presentesAvant) break;
            }
            const auto tVu = Horloge::now();
            state.SetIterationTime(std::chrono::duration<double>(tVu - t0).count());
            usOrdre += std::chrono::duration<double, std::micro>(tOrdre - t0).count();
            imagesOrdre += imageOrdre;
            imagesVu += images;
            partie.services->ApresEntrees = {};
            partie.services->AvantCommandes = {};
            (void)tFait;
            ++n;
        }
        state.counters["us_ordre"] = usOrdre / static_cast<double>(n);
        state.counters["frames_ordre"] = imagesOrdre / static_cast<double>(n);
        state.counters["frames_image"] = imagesVu / static_cast<double>(n);
    });
}
BENCHMARK(BM_LatenceClic)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
