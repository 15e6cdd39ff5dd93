' ============================================================================
' Récolteur prudent
' ----------------------------------------------------------------------------
' Il cueille des baies (ou, à défaut, coupe du bois) et se met à l'abri dès
' qu'il est blessé : dans sa maison s'il en a une, sinon dans son château.
'
' Comment s'écrit un script d'IA :
'  - le jeu appelle la procédure Jouer à chaque fois que le personnage doit
'    décider de ce qu'il fait (environ une fois toutes les quelques secondes,
'    et aussitôt quand il s'arrête) ;
'  - « Me » est le personnage lui-même : ses propriétés (Vie, MaxVie,
'    PositionX…) et ses actions (Aller_A, Rentrer_Maison…) s'écrivent aussi
'    sans « Me. » devant ;
'  - « Cible » est le personnage auquel il a affaire (son adversaire, celui à
'    qui il donne quelque chose…) ; « Jeu.Duree » donne le temps de jeu écoulé
'    en secondes ;
'  - les variables du script ne sont pas gardées d'un appel à l'autre : tout
'    ce qu'il faut savoir se relit sur le personnage ;
'  - une erreur arrête le script pour le reste de la partie : le personnage
'    reprend alors son comportement ordinaire (le journal dit pourquoi).
' La liste complète de ce qu'un script voit est dans docs/data.md.
' ============================================================================

' Sous cette part de sa vie, il fuit.
Const PART_VIE_FUITE = 0.6

' Numéros des ressources (comptés à partir de 1, comme dans Parametres_Ressources.ini).
Const BOIS = 1
Const NOURRITURE = 3

' Apparences des gisements (comptées à partir de 0 : l'ordre de [Terrain_Ressources]).
Const FORET = 0
Const BUISSONS = 2

' Quantité qu'il rapporte avant de rentrer.
Const CHARGE = 10

Sub Jouer()
    If Not Vivant Then Exit Sub

    ' Blessé ou pris dans un combat : à l'abri. Déjà à l'abri (invisible), il y
    ' reste jusqu'à ce qu'il aille mieux.
    If EnCombat Or Vie < MaxVie * PART_VIE_FUITE Then
        If Visible Then
            If Not Rentrer_Maison() Then Rentrer_Chateau
        End If
        Exit Sub
    End If

    ' Occupé (en route, au travail) : on le laisse faire.
    If Not Inactif Then Exit Sub

    ' D'abord des baies, puis du bois ; les poches pleines des deux, il rentre.
    If QuantiteRessources(NOURRITURE) < CHARGE Then
        If Aller_Ressource(BUISSONS) Then Exit Sub
    End If
    If QuantiteRessources(BOIS) < CHARGE Then
        If Aller_Ressource(FORET) Then Exit Sub
    End If
    If Visible Then
        If Not Rentrer_Maison() Then Rentrer_Chateau
    End If
End Sub
