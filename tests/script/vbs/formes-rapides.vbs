' Statements the interpreter runs in place: `v = calculation` and `t(i) = calculation` on local
' variables, For on whole numbers, and Select Case on a local variable with literal cases. Each check
' covers where the quick form must hand over to the general rules: types, overflow, errors, shared arrays.
Function Locaux()
    Dim a, b, c, s
    a = 32767 : b = 1
    c = a + b
    s = TypeName(c) & " " & c
    a = 2147483647
    c = a + b
    s = s & " " & TypeName(c) & " " & c
    a = -32768 : b = -1
    c = a \ b
    s = s & " " & TypeName(c) & " " & c
    c = a Mod b
    s = s & " " & TypeName(c) & " " & c
    a = 7 : b = 2
    c = a / b
    s = s & " " & TypeName(c) & " " & c
    c = 7 Mod 3
    s = s & " " & TypeName(c) & " " & c
    c = "x"
    c = a * 3
    s = s & " " & TypeName(c) & " " & c
    a = "4"
    c = a - b
    s = s & " " & TypeName(c) & " " & c
    a = True
    c = a + b
    s = s & " " & TypeName(c) & " " & c
    Locaux = s
End Function
Ok Locaux() = "Long 32768 Double 2147483648 Long 32768 Long 0 Double 3.5 Integer 1 Integer 21 Double 2 Integer 1", Locaux()

Function Elements()
    Dim t(2), u, i, s
    i = 1
    t(i) = 5 * 2
    u = t
    t(i) = t(i) * 3
    s = t(1) & " " & u(1) & " " & TypeName(t(1))
    t(0) = "texte"
    t(0) = i + 0.5
    s = s & " " & TypeName(t(0)) & " " & t(0)
    t(2) = 40000
    t(2) = t(2) * 2
    s = s & " " & TypeName(t(2)) & " " & t(2)
    On Error Resume Next
    i = 3
    t(i) = 1 + 1
    s = s & " " & Err.Number
    Err.Clear
    i = 1
    t(i) = 7 \ 0
    s = s & " " & Err.Number & " " & t(1)
    Err.Clear
    u = 5
    u(i) = 2 * 2
    s = s & " " & Err.Number & " " & u
    Elements = s
End Function
Ok Elements() = "30 10 Integer Double 1.5 Long 80000 9 11 30 13 5", Elements()

Function Boucles()
    Dim i, n, s
    For i = 32766 To 32768
        n = n + 1
    Next
    s = TypeName(i) & " " & i & " " & n
    n = 0
    For i = 10 To 1 Step -3
        n = n + i
    Next
    s = s & " " & i & " " & n
    For i = 1 To 10
        If i = 3 Then i = "8"
    Next
    s = s & " " & TypeName(i) & " " & i
    For i = 1 To 5
        If i = 2 Then Exit For
    Next
    s = s & " " & i
    Boucles = s
End Function
Ok Boucles() = "Long 32769 3 -2 22 Double 11 2", Boucles()

Function Choix(v)
    Dim x
    x = v
    Select Case x
        Case 1: Choix = "un"
        Case "1": Choix = "texte un"
        Case 2.5, "b": Choix = "b"
        Case Is > 100: Choix = "grand"
        Case Else: Choix = "autre"
    End Select
End Function
Ok Choix(1) & "/" & Choix(CLng(1)) & "/" & Choix(1.0) & "/" & Choix("1") & "/" & Choix("b") & "/" & Choix(2.5) & "/" & _
    Choix(Empty) & "/" & Choix(Null) & "/" & Choix(500) & "/" & Choix(3) = _
    "un/un/un/texte un/b/b/autre/autre/grand/autre", "Select Case on a local variable"

Function Calcule(a)
    Dim b
    b = a
    Select Case b * 2
        Case 4: Calcule = "quatre"
        Case 5: Calcule = "cinq"
        Case "6": Calcule = "texte six"
        Case Else: Calcule = "autre " & TypeName(b * 2)
    End Select
End Function
Function Compare(a, c)
    Dim x, y
    x = a : y = c
    Select Case x < y
        Case True: Compare = "vrai"
        Case Else: Compare = "faux"
    End Select
End Function
Ok Calcule(2) & "/" & Calcule(2.5) & "/" & Calcule("2") & "/" & Calcule(3) & "/" & Calcule(16384) & "/" & _
    Calcule(Empty) & "/" & Compare(1, 2) & "/" & Compare(2, 1) & "/" & Compare(1.5, 2) = _
    "quatre/cinq/quatre/autre Integer/autre Long/autre Integer/vrai/faux/vrai", "Select Case on a calculation"
' A calculated test whose number is known before any value is built: the cases that are not plain
' literal numbers (a text, Is, a range, a variable) still see the test's value and type.
Function Autres(a)
    Dim b, v
    b = a : v = 9
    Select Case b / 2
        Case "3": Autres = "texte"
        Case Is >= 100: Autres = "grand " & TypeName(b / 2)
        Case 6 To 8: Autres = "entre"
        Case v: Autres = "variable"
        Case "2.5": Autres = "texte 2.5"
        Case Else: Autres = "autre " & (b / 2)
    End Select
End Function
Ok Autres(6) & "/" & Autres(300) & "/" & Autres(14) & "/" & Autres(18) & "/" & Autres(5) & "/" & Autres(1) = _
    "autre 3/grand Double/entre/variable/autre 2.5/autre 0.5", "Select Case on a calculation, cases by the general rules"
' Running totals and scaled values whose calculated operand is computed inside the statement:
' `s = s + x op y` and `v = x op y + c`. Types, overflow and text operands as the general rules give them.
Function Imbriques()
    Dim a(3), s, x, k, t, r
    s = 1 : x = 7 : k = 2
    s = s + x * k
    r = TypeName(s) & " " & s
    s = s - x Mod k
    r = r & " " & TypeName(s) & " " & s
    s = s + x / k
    r = r & " " & TypeName(s) & " " & s
    s = 32767 : x = 1
    s = s + x * 1
    r = r & " " & TypeName(s) & " " & s
    x = 300 : s = 0
    s = s + x * 200
    r = r & " " & TypeName(s) & " " & s
    x = "4" : s = 1
    s = s + x * 2
    r = r & " " & TypeName(s) & " " & s
    a(2) = 1.5 : k = 2
    a(k) = a(k) * 4 + 1
    r = r & " " & TypeName(a(2)) & " " & a(2)
    s = 10
    s = s - a(k) * 2
    r = r & " " & TypeName(s) & " " & s
    t = 5
    t = t Mod 3 + 1
    r = r & " " & TypeName(t) & " " & t
    t = 7
    t = t \ 2 - 1
    r = r & " " & TypeName(t) & " " & t
    Imbriques = r
End Function
Function ImbriquesErreurs()
    Dim a(3), s, x, k, r
    On Error Resume Next
    s = 1 : x = 7 : k = 0
    s = s + x Mod k
    r = Err.Number & " " & s
    Err.Clear
    k = 9 : a(0) = 1
    a(k) = a(0) * 2 + 1
    r = r & " " & Err.Number
    Err.Clear
    s = 5
    s = s - a(k) * 2
    r = r & " " & Err.Number & " " & s
    ImbriquesErreurs = r
End Function
Ok Imbriques() = "Integer 15 Integer 14 Double 17.5 Long 32768 Long 60000 Double 9 Double 7 Double -4 Integer 3 Integer 2", _
    "Calculated operands computed inside the statement"
Ok ImbriquesErreurs() = "11 1 9 9 5", "Calculated operands inside the statement: errors by the general rules"
' `v = literal` on a local copies the literal in: over an array, a text, through a ByRef parameter.
Sub PoserParReference(a)
    a = "pose"
End Sub
Function Litteraux()
    Dim x, t(2), r
    x = t
    x = 5
    r = TypeName(x) & " " & x
    x = "texte"
    r = r & " " & TypeName(x) & " " & x
    x = Null
    r = r & " " & TypeName(x)
    x = Empty
    r = r & " " & TypeName(x)
    x = 2.5
    r = r & " " & TypeName(x) & " " & x
    PoserParReference x
    r = r & " " & TypeName(x) & " " & x
    x = 40000
    r = r & " " & TypeName(x)
    Litteraux = r
End Function
Ok Litteraux() = "Integer 5 String texte Null Empty Double 2.5 String pose Long", "A literal assigned to a local variable"
