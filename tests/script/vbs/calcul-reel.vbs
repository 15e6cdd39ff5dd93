' Double arithmetic and / on local variables, literals and array elements, mixed with Integer and Long:
' result types, errors the general rules raise, comparisons, Select Case on numbers and texts, and
' arguments taken by reference or by value.
Function Types()
    Dim a, b, c, t(3), s
    a = 7 : b = 2
    c = a / b
    s = TypeName(c) & " " & c
    a = 1.5
    c = a * b
    s = s & " " & TypeName(c) & " " & c
    c = 3 / 4
    s = s & " " & TypeName(c) & " " & c
    a = 2.5
    c = a - 0.5
    s = s & " " & TypeName(c) & " " & c
    t(1) = "texte"
    t(1) = a * 2
    s = s & " " & TypeName(t(1)) & " " & t(1)
    c = "texte"
    c = a / b
    s = s & " " & TypeName(c) & " " & c
    c = CSng(1.5) * b
    s = s & " " & TypeName(c) & " " & c
    c = CLng(100000) * 0.5 + t(1) / 5
    s = s & " " & TypeName(c) & " " & c
    b = 3
    s = s & " " & (a < b) & " " & (a >= b) & " " & (a = 2.5) & " " & (b / 2 = 1.5) & " " & (t(1) <> 5)
    s = s & " " & (b < 3) & " " & (a > 2.5) & " " & (a <= 2.5) & " " & (t(1) >= 5)
    Types = s
End Function
Ok Types() = "Double 3.5 Double 3 Double 0.75 Double 2 Double 5 Double 1.25 Single 3 Double 50001 True False True True False False False True True", Types()

Function Erreurs()
    Dim a, b, c, s
    On Error Resume Next
    a = 1.5 : b = 0 : c = "avant"
    c = a / b
    s = Err.Number & " " & c
    Err.Clear
    a = 0
    c = a / b
    s = s & " " & Err.Number
    Err.Clear
    a = 1E308
    c = a * 10
    s = s & " " & Err.Number & " " & c
    Err.Clear
    a = 6.5 : b = 4
    c = a Mod b
    s = s & " " & Err.Number & " " & TypeName(c) & " " & c
    a = 7.5 : b = 2
    c = a \ b
    s = s & " " & TypeName(c) & " " & c
    Erreurs = s
End Function
Ok Erreurs() = "11 avant 6 6 avant 0 Long 2 Long 4", Erreurs()

Function Cas(v)
    Select Case v
        Case 2: Cas = "deux"
        Case 2.5: Cas = "deux et demi"
        Case "3": Cas = "texte trois"
        Case 4.0: Cas = "quatre"
        Case Is > 10: Cas = "grand"
        Case Else: Cas = "autre"
    End Select
End Function
Ok Cas(2.5) & "/" & Cas(2) & "/" & Cas(3) & "/" & Cas("3") & "/" & Cas(4) & "/" & Cas(10.5) & "/" & Cas(CLng(2)) = _
    "deux et demi/deux/autre/texte trois/quatre/grand/deux", "Select Case on numbers and texts"

Sub Doubler(x)
    x = x * 2
End Sub
Sub DoublerValeur(ByVal x)
    x = x * 2
End Sub
Function Moyenne(a, b)
    Moyenne = (a + b) / 2
End Function
Function Arguments()
    Dim v, w, t(2)
    v = 1.25 : w = 1.25
    Doubler v
    DoublerValeur w
    t(1) = 0.75
    Doubler t(1)
    Doubler 5
    Arguments = v & " " & w & " " & t(1) & " " & Moyenne(1, 0.5) & " " & Moyenne(v, t(1))
End Function
Ok Arguments() = "2.5 1.25 1.5 0.75 2", Arguments()
