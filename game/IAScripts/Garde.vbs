' ============================================================================
' Garde du château
' ----------------------------------------------------------------------------
' Il vit dans le château de son fief et n'en s'éloigne guère : de temps en
' temps il fait une courte ronde devant la porte, attaque l'ennemi le plus
' proche, mais le laisse filer s'il l'entraîne trop loin, et rentre se soigner
' quand il est blessé.
'
' Rappels : Jouer est appelée à chaque décision du personnage ; « Me » (ou
' rien) est le garde, « Cible » celui qu'il combat, « Jeu.Duree » le temps de
' jeu en secondes. Rien n'est gardé d'un appel à l'autre. Voir docs/data.md.
' ============================================================================

' Distance (en pixels) au-delà de laquelle il abandonne une poursuite.
Const RAYON_POURSUITE = 256
' Sous cette part de sa vie, il rentre.
Const PART_VIE_REPLI = 0.4
' Une ronde toutes les PERIODE_RONDE secondes environ.
Const PERIODE_RONDE = 20

' Code d'action d'un personnage qui rentre au château.
Const RENTRE_AU_CHATEAU = "202"

Function Distance(x, y)
    Distance = Sqr((PositionX - x) ^ 2 + (PositionY - y) ^ 2)
End Function

Sub Jouer()
    If Not Vivant Then Exit Sub

    ' Blessé : au château.
    If Vie < MaxVie * PART_VIE_REPLI Then
        If Visible And Action <> RENTRE_AU_CHATEAU Then Rentrer_Chateau
        Exit Sub
    End If

    ' En combat : il laisse filer un ennemi qui l'entraîne trop loin.
    If EnCombat Then
        If Cible.Vivant Then
            If Distance(Cible.PositionX, Cible.PositionY) > RAYON_POURSUITE Then Rentrer_Chateau
        End If
        Exit Sub
    End If

    If Not Inactif Then Exit Sub

    If Visible Then
        ' Dehors et désœuvré : il attaque l'ennemi le plus proche, sinon il rentre.
        If Not Attaquer_Perso_Proche() Then Rentrer_Chateau
    ElseIf Int(Jeu.Duree) Mod PERIODE_RONDE < 2 Then
        ' Au château : une courte ronde devant la porte.
        Aller_A PositionX + Int(Rnd * 96) - 48, PositionY + 32 + Int(Rnd * 32)
    End If
End Sub
