// A network client's orders are not queued: each record goes to the server as one command message.
#include <gtest/gtest.h>

#include <memory>

#include "Session.h"
#include "engine/state/EtatJeu.h"
#include "engine/ModCommandes.h"
#include "platform/network/TransportBoucle.h"

namespace {

using Peer = essai::Pair<ostra::TransportBoucle>;

TEST(CommandesClient, AClientSendsEachRecordToTheServerAndQueuesNothing) {
    DossierTest dossier;
    essai::PreparerDossier(dossier, "Actif=1\nServiceProvider=1\nNombreJoueurs=3\nNombreJoueursMax=7\n");
    NouveauxDialogues();
    ostra::ReseauBoucle reseau;
    const auto fabrique = [&] { return std::make_unique<ostra::TransportBoucle>(reseau); };
    Peer serveur(fabrique, 7, "Serveur");
    Peer client(fabrique, 7, "Anne");
    serveur->Session_Creer();
    client->Rafraichir_Parties();
    client->Session_Rejoindre(0);
    ASSERT_TRUE(client->Client);
    serveur->Message_Lire(false);
    serveur.liens.recus.clear();

    auto ancien = ostra::InstallerEtat(std::make_unique<EtatJeu>());
    ostra::Etat().Reseau = std::move(client.reseau);
    ModCommandes::Commande_Ordonner_Soldats(4, 0, 12, true, false, false);
    ModCommandes::Commande_Dire_Texte(4, "Salut");
    EXPECT_TRUE(ostra::Etat().Commandes.empty());
    client.reseau = std::move(ostra::Etat().Reseau);
    ostra::InstallerEtat(std::move(ancien));

    serveur->Message_Lire(false);
    ASSERT_EQ(serveur.liens.recus.size(), 3u);
    using ostra::net::MessageReseau;
    // Each record carries its number among those the client sent, from 1.
    EXPECT_EQ(serveur.liens.recus[0].message, (MessageReseau{13, 27, 4, 1, "0", "12"}));
    EXPECT_EQ(serveur.liens.recus[1].message, (MessageReseau{13, 28, -1, 2, "False", "False"}));
    // The transport carries an empty text as one blank (the server's receiver reads it back as empty).
    EXPECT_EQ(serveur.liens.recus[2].message, (MessageReseau{13, 80, 4, 3, "Salut", " "}));
    EXPECT_EQ(serveur.liens.recus[0].expediteur, client->PlayerID);
}

}  // namespace
