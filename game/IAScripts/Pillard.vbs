' ============================================================================
' Pillard
' ----------------------------------------------------------------------------
' Il court la campagne : il s'en prend aux maisons ennemies, puis aux châteaux,
' ramasse le butin tombé à terre, se bat avec qui se présente et ne rentre
' chez lui que presque mort.
'
' Rappels : Jouer est appelée à chaque décision du personnage ; « Me » (ou
' rien) est le pillard, « Cible » celui qu'il combat, « Jeu.Duree » le temps de
' jeu en secondes. Rien n'est gardé d'un appel à l'autre. Voir docs/data.md.
' ============================================================================

' Sous cette part de sa vie, il rentre.
Const PART_VIE_REPLI = 0.2

Sub Jouer()
    If Not Vivant Then Exit Sub

    ' Presque mort : à la maison, ou au château s'il n'en a pas.
    If Vie < MaxVie * PART_VIE_REPLI Then
        If Visible Then
            If Not Rentrer_Maison() Then Rentrer_Chateau
        End If
        Exit Sub
    End If

    ' Au combat ou en route : il continue.
    If EnCombat Or Not Inactif Then Exit Sub

    ' Les maisons d'abord, le butin ensuite, puis les châteaux et les gens.
    If Attaquer_Maison_Proche() Then Exit Sub
    If Ramasser_Tresor_Proche() Then Exit Sub
    If Attaquer_Chateau_Proche() Then Exit Sub
    If Attaquer_Perso_Proche() Then Exit Sub
    Deplacement_Aleatoire
End Sub
