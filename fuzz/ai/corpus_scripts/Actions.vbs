Sub Jouer
Dire_Commentaires = Nom & Cible.Nom & Jeu.Duree
PersoCible = 1
MaisonBatir 300, 64, 0
Donner_Ressource 1, 5, 1, True
Objet_SEquiper 2
Fabriquer_Objet 1, 1
End Sub
