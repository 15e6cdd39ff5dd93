#!/usr/bin/python3 -S
"""scripts/sync-program-folder across an update: every file the game (or its player) writes into its
program folder, against an update that changes its shipped copy (a comment, a default value, a key
added, a key removed). What the game or its player wrote survives; what the update brings arrives
where the player's side did not write.

Usage: mise_a_jour_dossier_jeu.py SYNC GAME_FOLDER   (GAME_FOLDER: the repository's game/)
"""
import os
import shutil
import subprocess
import sys
import tempfile

SYNC = os.path.abspath(sys.argv[1])
JEU = os.path.abspath(sys.argv[2])
CLE = "0123456789abcdef0123456789abcdef"
echecs = []


# ---- Settings read as the game reads them: each line UTF-8 where it is, else Windows-1252; a section
# at its first header, a key at its first line in it, names case aside, a value trimmed.
CP1252_HAUT = "€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8dŽ\x8f\x90‘’“”•–—˜™š›œ\x9džŸ"


def ligne_lue(octets):
    try:
        return octets.decode("utf-8")
    except UnicodeDecodeError:
        return "".join(CP1252_HAUT[b - 0x80] if 0x80 <= b < 0xA0 else chr(b) for b in octets)


def texte_lu(octets):
    """A file's bytes as the game's lines read them, joined by line feeds."""
    if octets.startswith(b"\xef\xbb\xbf"):
        octets = octets[3:]
    return "\n".join(ligne_lue(l) for l in octets.splitlines())


def lire_reglages(texte):
    if isinstance(texte, bytes):
        texte = texte_lu(texte)
    valeurs, vues, courante = {}, set(), None
    for ligne in texte.replace("\ufeff", "").splitlines():
        t = ligne.strip(" \t")
        if not t or t.startswith(";"):
            continue
        if t.startswith("[") and "]" in t:
            nom = t[1:t.index("]")].strip().lower()
            courante = None if nom in vues else nom
            vues.add(nom)
        elif "=" in t and courante is not None:
            cle, valeur = t.split("=", 1)
            valeurs.setdefault((courante, cle.strip().lower()), valeur.strip())
    return valeurs


def ecrire_cle(texte, section, cle, valeur):
    """As the game writes a key back: its line in place, else after the section's last key."""
    lignes = texte.split("\n")
    dedans, derniere = False, None
    for i, ligne in enumerate(lignes):
        t = ligne.strip()
        if t.startswith("["):
            if dedans:
                break
            dedans = t[1:t.index("]")].strip().lower() == section.lower()
            if dedans:
                derniere = i
        elif dedans and "=" in t and not t.startswith(";"):
            if t.split("=", 1)[0].strip().lower() == cle.lower():
                lignes[i] = f"{cle}={valeur}"
                return "\n".join(lignes)
            derniere = i
    if derniere is None:
        return texte.rstrip("\n") + f"\n[{section}]\n{cle}={valeur}\n"
    lignes.insert(derniere + 1, f"{cle}={valeur}")
    return "\n".join(lignes)


def oter_cle(texte, section, cle):
    lignes, dedans = [], False
    for ligne in texte.split("\n"):
        t = ligne.strip()
        if t.startswith("["):
            dedans = t[1:t.index("]")].strip().lower() == section.lower()
        elif dedans and "=" in t and t.split("=", 1)[0].strip().lower() == cle.lower():
            continue
        lignes.append(ligne)
    return "\n".join(lignes)


class Dossiers:
    def __init__(self, racine):
        self.construit = os.path.join(racine, "construit")
        self.joueur = os.path.join(racine, "joueur")
        os.makedirs(self.construit)

    def ecrire(self, ou, rel, texte):
        chemin = os.path.join(ou, rel)
        os.makedirs(os.path.dirname(chemin), exist_ok=True)
        with open(chemin, "wb") as f:
            f.write(texte if isinstance(texte, bytes) else texte.encode("utf-8"))

    def lire(self, ou, rel):
        with open(os.path.join(ou, rel), "rb") as f:
            return f.read().decode("utf-8", "surrogateescape")

    def livrer(self, rel, texte):
        self.ecrire(self.construit, rel, texte)

    def jeu(self, rel):
        return self.lire(self.joueur, rel)

    def octets(self, rel):
        with open(os.path.join(self.joueur, rel), "rb") as f:
            return f.read()

    def sync(self):
        """Runs the script as scripts/play does, which goes on to start the game only when it ends well;
        returns what it said."""
        r = subprocess.run([SYNC, self.construit, self.joueur], capture_output=True, text=True)
        if r.returncode != 0 or r.stderr:
            raise AssertionError(f"the sync failed ({r.returncode}): " + r.stderr)
        return r.stdout

    def noms(self, dossier):
        """The names a game listing of the folder sees (hidden ones aside)."""
        chemin = os.path.join(self.joueur, dossier)
        return sorted(n for n in os.listdir(chemin) if not n.startswith("."))


def verifier(condition, texte):
    if not condition:
        raise AssertionError(texte)


def livre(rel):
    with open(os.path.join(JEU, rel), "rb") as f:
        return f.read().decode("utf-8")


# ---- The shipped settings the game (or its player) writes back, and the keys it writes.
REGLAGES = [
    ("Donnees/Jeu.ini", [("Jeu", "Vitesse", "13")]),
    ("Donnees/Reseau.ini", [("Reseau", "NomJoueur", "Marie"), ("Reseau", "NombreJoueurs", "3"),
                            ("Reseau", "CleInstallation", CLE)]),
    ("Donnees/Partie.ini", [("Monde", None, None), ("Personnages", None, None)]),
    ("Donnees/Langues.ini", [("Langues", "LangueChoisie", "2")]),
    ("Donnees/Musiques.ini", [("Musiques", "Jouer", "0")]),
    ("Donnees/Sons.ini", [("Sons", "Jouer", "0")]),
    ("Donnees/Ecran.ini", [("Ecran", "Resolution", "3"), ("Ecran", "ModeFenetre", "0")]),
    ("Donnees/Temps.ini", [("Temps", "Afficher", "0")]),
    ("Donnees/Combat.ini", [("Degats", "AfficherDegats", "0")]),
    ("Donnees/Boutons.ini", [("Boutons", "AfficherInfoBulle", "0")]),
    ("Donnees/Cartes.ini", [("Cartes", "CreerFichierInformations", "1")]),
    ("Donnees/SavPerso.ini", [("SavPerso", "SauvegardePeriodique", "0")]),
    ("Donnees/Documents.ini", [("Documents", "EnregistrerStastistiques", "1"), ("Documents", "NavigateurChoisi", "2")]),
    ("Donnees/Touches.ini", [("Touches", None, None)]),
    ("Donnees/TouchesDialogue.ini", [("TouchesDialogue", None, None)]),
    ("Donnees/Souris.ini", [("Souris", None, None)]),
    ("Donnees/Francais/Fenetre_Menu.ini", [("Fenetre_Menu", "Afficher", "0")]),
    ("Donnees/Francais/SavMonde.ini", [("SavMonde", "SavMondeEnQuittant", "1")]),
    ("Donnees/Francais/Messages.ini", [("Messages", "AfficherConseil", "0")]),
    ("Donnees/Francais/Terrain.ini", [("Terrains", "TerrainOptimise", "0")]),
    ("Donnees/Francais/Commentaires.ini", [("Commentaires", None, None)]),
    ("Donnees.ini", [("Donnees", "JournalErreurActif", "1")]),
] + [(f"Donnees/Interface{w}{j}.ini", [("Interface", "AfficherFPS", "1")])
     for w in (800, 1024, 1280) for j in ("", "_J1", "_J2")]


def ecrits_du_jeu(texte, cles):
    """The keys the row writes, a key of None being the section's first, its value changed."""
    valeurs = lire_reglages(texte)
    r = []
    for section, cle, valeur in cles:
        if cle is None:
            cle = next(k for (s, k) in valeurs if s == section.lower())
            valeur = valeurs[(section.lower(), cle)] + "7"
        r.append((section, cle, valeur))
    return r


def mise_a_jour(texte, ecrits):
    """The update: one comment changed, one default changed, one key added, one key removed (never a
    key the player's side wrote). Returns the new text and what it changed."""
    valeurs = lire_reglages(texte)
    pris = {(s.lower(), k.lower()) for s, k, _ in ecrits}
    libres = [k for k in valeurs if k not in pris]
    lignes = texte.split("\n")
    comment = next((i for i, l in enumerate(lignes) if l.startswith(";")), None)
    if comment is None:
        lignes.insert(0, "; mise à jour : un commentaire")
    else:
        lignes[comment] += " (mise à jour)"
    nouvelle = "; mise à jour : un commentaire" if comment is None else lignes[comment]
    texte = "\n".join(lignes)
    defaut = libres[0] if libres else None
    ote = libres[-1] if len(libres) > 1 else None
    if defaut:
        texte = ecrire_cle(texte, defaut[0], defaut[1], valeurs[defaut] + "5")
    if ote:
        texte = oter_cle(texte, ote[0], ote[1])
    section = ecrits[0][0]
    texte = ecrire_cle(texte, section, "CleDeLaMiseAJour", "1")
    return texte, nouvelle, defaut, valeurs.get(defaut, "") + "5", ote


class LigneReglages:
    """One settings file: the keys the game writes into it, then two updates of its shipped copy."""

    def __init__(self, rel, cles):
        self.rel, self.cles = rel, cles

    def livrer(self, d):
        self.v1 = livre(self.rel)
        d.livrer(self.rel, self.v1)

    def jouer(self, d):
        self.ecrits = ecrits_du_jeu(self.v1, self.cles)
        texte = d.jeu(self.rel)
        for s, k, v in self.ecrits:
            texte = ecrire_cle(texte, s, k, v)
        # The player's own notes, by hand: one before a key the game wrote, one at the file's end.
        s, k, v = self.ecrits[0]
        self.notes = [f"; à moi : {k} réglé ainsi", "; à moi : fin du fichier"]
        texte = texte.replace(f"\n{k}={v}", f"\n{self.notes[0]}\n{k}={v}", 1)
        texte = texte.rstrip("\n") + f"\n{self.notes[1]}\n"
        verifier(self.notes[0] in texte, f"no line {k}={v} to write a note before")
        d.ecrire(d.joueur, self.rel, texte)

    def mettre_a_jour(self, d):
        self.v2, self.comment, self.defaut, self.valeur_defaut, self.ote = mise_a_jour(self.v1, self.ecrits)
        d.livrer(self.rel, self.v2)

    def verifier_mise_a_jour(self, d, base_connue):
        lu = d.jeu(self.rel)
        valeurs = lire_reglages(lu)
        for s, k, v in self.ecrits:
            verifier(valeurs.get((s.lower(), k.lower())) == v,
                     f"{k}={v} written by the game is now {valeurs.get((s.lower(), k.lower()))!r}")
        verifier(valeurs.get((self.ecrits[0][0].lower(), "cledelamiseajour")) == "1", "the key the update adds is missing")
        verifier(self.comment in lu, "the update's comment is missing")
        for note in self.notes:
            verifier(note in lu, f"the player's comment line {note!r} is lost")
        if self.defaut and base_connue:
            verifier(valeurs.get(self.defaut) == self.valeur_defaut,
                     f"the default the update changed ({self.defaut[1]}) is {valeurs.get(self.defaut)!r}, "
                     f"not {self.valeur_defaut!r}")
        if self.ote and base_connue:
            verifier(self.ote not in valeurs, f"the key the update removed ({self.ote[1]}) is still there")

    def oter_une_cle_du_joueur(self, d):
        s, k, _ = self.ecrits[0]
        d.livrer(self.rel, oter_cle(self.v2, s, k) + "\n; encore une mise à jour\n")

    def verifier_cle_otee(self, d):
        s, k, v = self.ecrits[0]
        valeurs = lire_reglages(d.jeu(self.rel))
        verifier(valeurs.get((s.lower(), k.lower())) == v, f"{k}={v}, dropped by the update, is lost")
        dossier = os.path.dirname(self.rel) or "."
        verifier(d.noms(dossier) == sorted(n for n in os.listdir(os.path.join(d.construit, dossier))),
                 "a file the game did not ship appeared beside " + self.rel)


def reglages(lignes, ancien_dossier=False, rebuild_avant=False):
    """The rows of settings files, in one player's folder: each row fails on its own."""
    def essai(d):
        fautes = []

        def chacune(action):
            for l in lignes:
                if l.rel in fautes:
                    continue
                try:
                    action(l)
                except (AssertionError, StopIteration, KeyError) as e:
                    fautes.append(l.rel)
                    print(f"FAIL: settings {l.rel}: {e}")

        chacune(lambda l: l.livrer(d))
        d.sync()
        chacune(lambda l: l.jouer(d))
        if ancien_dossier:
            # A folder an earlier copy of the script kept: the manifest alone.
            shutil.rmtree(os.path.join(d.joueur, ".copie-du-jeu.d"), ignore_errors=True)
        if rebuild_avant:
            d.sync()
        chacune(lambda l: l.mettre_a_jour(d))
        d.sync()
        chacune(lambda l: l.verifier_mise_a_jour(d, not ancien_dossier or rebuild_avant))
        chacune(lambda l: l.oter_une_cle_du_joueur(d))
        d.sync()
        chacune(lambda l: l.verifier_cle_otee(d))
        verifier(not fautes, f"{len(fautes)} of {len(lignes)} settings files")
    return essai


def gardes(lignes):
    """Files that are no settings files: the player's copy kept byte for byte, the update's put where
    no listing of the game looks. Each row: (file, the game's write, the folder the game lists)."""
    def essai(d):
        a_lui, noms = {}, {}
        for rel, _, _ in lignes:
            d.livrer(rel, livre(rel))
        d.sync()
        for rel, ecrire_jeu, dossier in lignes:
            d.ecrire(d.joueur, rel, ecrire_jeu(d.jeu(rel)))
            a_lui[rel] = d.jeu(rel)
            noms[rel] = d.noms(dossier)
        for rel, _, _ in lignes:
            d.livrer(rel, "; mise à jour\n" + livre(rel).replace("0", "1", 1))
        d.sync()
        d.sync()
        fautes = 0
        for rel, _, dossier in lignes:
            for ok, texte in ((d.jeu(rel) == a_lui[rel], "the player's copy was changed"),
                              (d.noms(dossier) == noms[rel], "the folder the game lists holds other files"),
                              (os.path.exists(os.path.join(d.joueur, ".copie-du-jeu.d", rel)), "the update's copy is nowhere")):
                if not ok:
                    print(f"FAIL: {rel}: {texte}")
                    fautes += 1
                    break
        verifier(fautes == 0, f"{fautes} of {len(lignes)} kept files")
    return essai


NON_LIVRES = {
    "Sauvegardes/Mondes/Partie.sav": "; Ostravane - monde\r\n1\r\n",
    "Sauvegardes/Mondes/Partie.txt": "Un monde\r\n",
    "Sauvegardes/Mondes/Partie.bmp": b"BM\x00\x01",
    "Sauvegardes/Campagnes/Progression.ini": "[Francais\\La Marche du Nord]\r\n1 - Le village=1\r\n",
    "Sauvegardes/Personnages/Marie.ini": "[Personnage]\nSexe=Féminin\n",
    "Cartes/Vallee/Informations.ini": "[Ressources]\nNombreRessources=12\n",
    "Donnees/Installation.ini": f"[Installation]\nCleInstallation={CLE}\n",
    "IAs/MonPlan.ia": "#Le mien\n",
    "Liste_Objets.html": "<html></html>",
    "Capture000.bmp": b"BM\x00\x02",
    "Journal.txt": "Jeu.ini Vitesse 10\n",
}


def non_livres(d):
    """What the game writes that the build never ships: no update touches it."""
    for rel in ("Donnees/Jeu.ini", "Sauvegardes/Personnages/Aldric.ini", "Cartes/Vallee/Description.txt"):
        d.livrer(rel, livre(rel))
    d.sync()
    for rel, texte in NON_LIVRES.items():
        d.ecrire(d.joueur, rel, texte)
    for rel in ("Donnees/Jeu.ini", "Sauvegardes/Personnages/Aldric.ini", "Cartes/Vallee/Description.txt"):
        d.livrer(rel, livre(rel) + "\n; mise à jour\n")
    d.sync()
    for rel, texte in NON_LIVRES.items():
        attendu = texte if isinstance(texte, str) else texte.decode("latin-1")
        lu = d.jeu(rel) if isinstance(texte, str) else open(os.path.join(d.joueur, rel), "rb").read().decode("latin-1")
        verifier(lu == attendu, rel + " was changed")


def livres_ensuite(d):
    """A file the game wrote that a later build ships too: the player's is kept (a settings file
    merged: the player's keys kept, the update's added)."""
    d.livrer("Donnees/Jeu.ini", livre("Donnees/Jeu.ini"))
    d.sync()
    for rel in ("Sauvegardes/Campagnes/Progression.ini", "Cartes/Vallee/Informations.ini", "Donnees/Installation.ini"):
        d.ecrire(d.joueur, rel, NON_LIVRES[rel])
    d.livrer("Sauvegardes/Campagnes/Progression.ini", "; Scénarios gagnés\r\n")
    d.livrer("Cartes/Vallee/Informations.ini", "; compté\n[Ressources]\nNombreRessources=3\n[Chateaux]\nNombreChateaux=2\n")
    d.livrer("Donnees/Installation.ini", "[Installation]\nCleInstallation=\n")
    d.sync()
    verifier(d.jeu("Sauvegardes/Campagnes/Progression.ini") == NON_LIVRES["Sauvegardes/Campagnes/Progression.ini"],
             "the campaign progress was replaced")
    infos = lire_reglages(d.jeu("Cartes/Vallee/Informations.ini"))
    verifier(infos.get(("ressources", "nombreressources")) == "12", "the map's counted deposits were replaced")
    verifier(infos.get(("chateaux", "nombrechateaux")) == "2", "the key the update adds is missing")
    verifier(lire_reglages(d.jeu("Donnees/Installation.ini")).get(("installation", "cleinstallation")) == CLE,
             "the installation key was replaced")


def pas_change(d):
    """A file the player's side never changed takes the update whole; one it deleted comes back."""
    rel = "Donnees/Jeu.ini"
    d.livrer(rel, livre(rel))
    d.sync()
    v2 = livre(rel).replace("Vitesse=10", "Vitesse=12") + "; fin\n"
    d.livrer(rel, v2)
    d.sync()
    verifier(d.jeu(rel) == v2, "the update did not reach an unchanged file")
    os.remove(os.path.join(d.joueur, rel))
    d.sync()
    verifier(d.jeu(rel) == v2, "a deleted file did not come back")


def cle_otee(d):
    """A key the player took out of a settings file stays out when the update keeps it."""
    rel = "Donnees/Touches.ini"
    d.livrer(rel, livre(rel))
    d.sync()
    cle = next(k for (s, k) in lire_reglages(livre(rel)))
    d.ecrire(d.joueur, rel, oter_cle(d.jeu(rel), "Touches", cle))
    d.livrer(rel, livre(rel) + "; mise à jour\n")
    d.sync()
    verifier(("touches", cle) not in lire_reglages(d.jeu(rel)), f"the key {cle} the player took out came back")
    verifier("; mise à jour" in d.jeu(rel), "the update did not reach the file")


def windows_1252(ancien_dossier):
    """The set-up file saved whole in Windows-1252 by the player's editor (section and key names with an
    accent among them), then updated: the game reads the player's choices and the update's new key, and
    every line stays in the player's encoding."""
    def essai(d):
        rel = "Donnees/Partie.ini"
        d.livrer(rel, livre(rel))
        d.sync()
        texte = d.jeu(rel)
        for section, cle, valeur in (("Armée_1", "Peuple", "3"), ("Armée_2", "ValSoldats", "50"),
                                     ("Monde", "ValQuantitéRessources", "300")):
            texte = ecrire_cle(texte, section, cle, valeur)
        # A note of the player's, with bytes the code page leaves empty.
        note = "; réglé à la main".encode("cp1252") + b" \x81\x8d"
        mien = texte.encode("cp1252").replace(b"[Arm\xe9e_2]", note + b"\n[Arm\xe9e_2]")
        d.ecrire(d.joueur, rel, mien)
        if ancien_dossier:
            shutil.rmtree(os.path.join(d.joueur, ".copie-du-jeu.d"))
        v2 = ecrire_cle(ecrire_cle(livre(rel), "Armée_1", "MaxSoldats", "250"), "Armée_2", "CleDeLaMiseAJour", "1")
        v2 = v2.replace("; Ostravane : ", "; Ostravane (mise à jour) : ", 1)
        d.livrer(rel, v2)
        dit = d.sync()
        verifier(f"{rel}: the update merged with your settings" in dit, "the script said: " + dit)
        octets = d.octets(rel)
        valeurs = lire_reglages(octets)
        attendu = {("armée_1", "peuple"): "3", ("armée_2", "valsoldats"): "50", ("monde", "valquantitéressources"): "300",
                   ("armée_1", "valsoldats"): "30", ("armée_2", "cledelamiseajour"): "1"}
        if not ancien_dossier:
            attendu[("armée_1", "maxsoldats")] = "250"
        for cle, valeur in attendu.items():
            verifier(valeurs.get(cle) == valeur, f"the game reads {cle} as {valeurs.get(cle)!r}, not {valeur!r}")
        verifier("; Ostravane (mise à jour) : " in texte_lu(octets), "the update's comment is missing")
        verifier(note in octets, "the player's note lost its bytes")
        for ligne in octets.splitlines():
            verifier(ligne.isascii() or ligne_lue(ligne) != ligne.decode("utf-8", "replace"),
                     f"a line is in UTF-8 in the player's file in Windows-1252: {ligne!r}")
    return essai


def fusion_refusee(d):
    """A file the merge cannot place every line of: kept as the player has it, the update's copy put
    where the script says in one line, and the script ends well (scripts/play goes on)."""
    rel = "Donnees/Jeu.ini"
    d.livrer(rel, livre(rel))
    d.sync()
    mien = ecrire_cle(d.jeu(rel), "Jeu", "Vitesse", "13") + "Une note sans point-virgule\n"
    d.ecrire(d.joueur, rel, mien)
    v2 = livre(rel).replace("Vitesse=10", "Vitesse=12") + "; mise à jour\n"
    d.livrer(rel, v2)
    dit = d.sync()
    verifier(d.jeu(rel) == mien, "the player's file was changed")
    copie = os.path.join(d.joueur, ".copie-du-jeu.d", rel)
    verifier(open(copie, encoding="utf-8").read() == v2, "the update's copy is not where the script says")
    lignes = [l for l in dit.splitlines() if rel in l]
    verifier(len(lignes) == 1 and "kept" in lignes[0] and lignes[0].endswith(copie),
             "the script did not say it in one line: " + dit)


def compte_livre_avant(d):
    """In a folder an earlier script kept, a count the player never changed, in a settings file where
    the player changed another option: the update's count comes, the player's option stays."""
    rel = "Donnees/Francais/Commentaires.ini"
    v2 = livre(rel)
    v1 = v2.replace("NombreTypeMessages=49", "NombreTypeMessages=48")
    v1 = v1[:v1.index("\n[Commentaires_49]")] + "\n"
    d.livrer(rel, v1)
    d.sync()
    d.ecrire(d.joueur, rel, ecrire_cle(d.jeu(rel), "Commentaires", "Duree", "11"))
    shutil.rmtree(os.path.join(d.joueur, ".copie-du-jeu.d"))
    d.livrer(rel, v2)
    d.sync()
    valeurs = lire_reglages(d.jeu(rel))
    verifier(valeurs.get(("commentaires", "nombretypemessages")) == "49",
             f"the count is {valeurs.get(('commentaires', 'nombretypemessages'))!r}")
    verifier(valeurs.get(("commentaires", "duree")) == "11", "the player's option is lost")
    verifier(("commentaires_49", "nombremessages") in valeurs, "the update's new row is missing")


def cle_otee_en_double(d):
    """A key the player took out, that the update ships twice in its section: the game reads a key's
    first line, and the second does not come to count once the first is left out."""
    rel = "Donnees/Jeu.ini"
    d.livrer(rel, livre(rel))
    d.sync()
    d.ecrire(d.joueur, rel, oter_cle(d.jeu(rel), "Jeu", "AfficherFantomes"))
    d.livrer(rel, livre(rel).replace("Regle4=0", "Regle4=0\nAfficherFantomes=0") + "; mise à jour\n")
    dit = d.sync()
    verifier(f"{rel}: the update merged with your settings" in dit, "the script said: " + dit)
    valeurs = lire_reglages(d.jeu(rel))
    verifier(("jeu", "afficherfantomes") not in valeurs,
             f"the key the player took out reads {valeurs.get(('jeu', 'afficherfantomes'))!r}")


def intact_puis_change(d):
    """A settings file the player never changed takes an update whole, and keeps its base: the player
    changes it afterwards, and the next update's new default arrives and the key it drops goes."""
    rel = "Donnees/Jeu.ini"
    d.livrer(rel, livre(rel))
    d.sync()
    v2 = livre(rel).replace("FPS=50", "FPS=60")
    d.livrer(rel, v2)
    d.sync()
    verifier(d.jeu(rel) == v2, "the update did not reach an unchanged file")
    d.ecrire(d.joueur, rel, ecrire_cle(v2, "Jeu", "Vitesse", "13"))
    d.livrer(rel, oter_cle(v2.replace("FPS=60", "FPS=70"), "Jeu", "AfficherFantomesPNJ"))
    d.sync()
    valeurs = lire_reglages(d.jeu(rel))
    verifier(valeurs.get(("jeu", "vitesse")) == "13", "the player's value is lost")
    verifier(valeurs.get(("jeu", "fps")) == "70", f"the new default did not arrive: FPS={valeurs.get(('jeu', 'fps'))}")
    verifier(("jeu", "afficherfantomespnj") not in valeurs, "the key the update dropped stayed")


def valeurs_livrees_listees(d):
    """Every value an earlier shipped copy of a settings file held where today's copy holds another is in
    the list the script tells an old default by (scripts/earlier-settings-values), as the game reads it:
    a default changed without it would be taken for the player's choice in a folder without base
    copies. Read from the repository's history (nothing to check where it has none)."""
    depot = os.path.dirname(JEU)
    try:
        journal = subprocess.run(["git", "-C", depot, "log", "--format=%H", "--name-only", "--", "game"],
                                 capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        print("  (no history: nothing to check)")
        return

    def lues(texte):
        r = {}
        for cle, v in lire_reglages(texte).items():
            r[cle] = v[1:-1] if len(v) >= 2 and v[0] == v[-1] and v[0] in "\"'" else v
        return r

    demandes, commit = [], None
    for ligne in journal.splitlines():
        if len(ligne) == 40 and "/" not in ligne:
            commit = ligne
        elif ligne.startswith("game/") and ligne.lower().endswith(".ini") and \
                not ligne.lower().startswith("game/sauvegardes/") and os.path.exists(os.path.join(depot, ligne)):
            demandes.append(f"{commit}:{ligne}")
    blobs = subprocess.run(["git", "-C", depot, "cat-file", "--batch"], input=("\n".join(demandes) + "\n").encode("utf-8"),
                           capture_output=True, check=True).stdout
    listees = set()
    with open(os.path.join(os.path.dirname(SYNC), "earlier-settings-values"), encoding="utf-8") as f:
        for ligne in f:
            champs = ligne.rstrip("\n").split("\t")
            if len(champs) == 4 and not ligne.startswith("#"):
                listees.add((champs[0].lower(), champs[1].lower(), champs[2].lower(), champs[3]))
    aujourdhui, manquantes, i = {}, [], 0
    for demande in demandes:
        entete = blobs[i:blobs.index(b"\n", i)].split()
        i += len(b" ".join(entete)) + 1
        if entete[-1] == b"missing":
            continue
        taille = int(entete[2])
        contenu, i = blobs[i:i + taille], i + taille + 1
        rel = demande.split(":", 1)[1][len("game/"):]
        if rel not in aujourdhui:
            aujourdhui[rel] = lues(livre(rel).encode("utf-8"))
        for (section, cle), valeur in lues(contenu).items():
            actuelle = aujourdhui[rel].get((section, cle))
            if actuelle is not None and actuelle != valeur and (rel.lower(), section, cle, valeur) not in listees:
                manquantes.append(f"{rel} [{section}] {cle}={valeur}")
    verifier(not manquantes, f"{len(manquantes)} earlier shipped values are not listed, first {manquantes[:3]}")


LIGNES_REGLAGES = [LigneReglages(rel, cles) for rel, cles in REGLAGES]
LIGNES = [
    ("settings files the game writes back", reglages(LIGNES_REGLAGES)),
    ("settings of a folder an earlier script kept, updated at once", reglages(LIGNES_REGLAGES[:2], True)),
    ("settings of a folder an earlier script kept, rebuilt before the update", reglages(LIGNES_REGLAGES[:2], True, True)),
    ("files the player's side changed that are no settings", gardes([
        ("Sauvegardes/Personnages/Aldric.ini", lambda t: t.replace("Vie=120", "Vie=180"), "Sauvegardes/Personnages"),
        ("Sauvegardes/Personnages/Elwen.ini", lambda t: t + "Argent=555\n", "Sauvegardes/Personnages"),
        ("IAs/Batisseur.ia", lambda t: t.replace("Ressource_1=10", "Ressource_1=20"), "IAs"),
        ("Donnees/NomsM.ini", lambda t: t + "Marius\n", "Donnees"),
        ("Sauvegardes/Scenarios/Francais/Ile aux tresors.txt", lambda t: t + "Ma note\n", "Sauvegardes/Scenarios/Francais"),
    ])),
    ("the files the build never ships", non_livres),
    ("a file the game wrote that a later build ships", livres_ensuite),
    ("a key the player took out", cle_otee),
    ("a key the player took out, shipped twice", cle_otee_en_double),
    ("a file the player never changed", pas_change),
    ("a settings file the player changed only after an update", intact_puis_change),
    ("a settings file in Windows-1252", windows_1252(False)),
    ("a settings file in Windows-1252 of a folder an earlier script kept", windows_1252(True)),
    ("a merge the script cannot make", fusion_refusee),
    ("a count an earlier copy shipped, in a folder an earlier script kept", compte_livre_avant),
    ("the earlier shipped values the script knows", valeurs_livrees_listees),
]


def main():
    reussis = 0
    for nom, essai in LIGNES:
        racine = tempfile.mkdtemp()
        try:
            essai(Dossiers(racine))
            print(f"ok: {nom}")
            reussis += 1
        except (AssertionError, StopIteration, OSError) as e:
            echecs.append(nom)
            print(f"FAIL: {nom}: {e}")
        finally:
            shutil.rmtree(racine, ignore_errors=True)
    print(f"{reussis} passed, {len(echecs)} failed")
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
