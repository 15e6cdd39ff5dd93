' Integer arithmetic on local variables, literals and array elements: result types, overflow to Long
' and Double, errors, and targets that held a text or an array shared with another variable.
Function Types()
    Dim a, b, c, t(3), u, s
    a = 32767 : b = 1
    c = a + b
    s = TypeName(c) & " " & c
    a = 100 : b = 200
    c = a * b
    s = s & " " & TypeName(c) & " " & c
    a = CLng(2147483647)
    c = a + b
    s = s & " " & TypeName(c) & " " & c
    a = 7 : b = -1
    c = a Mod b
    s = s & " " & TypeName(c) & " " & c
    a = -32768 : b = -1
    c = a \ b
    s = s & " " & TypeName(c) & " " & c
    c = "texte"
    c = a - b
    s = s & " " & TypeName(c) & " " & c
    t(1) = "texte"
    t(1) = a * 2
    s = s & " " & TypeName(t(1)) & " " & t(1)
    u = t
    u(2) = b + 1
    s = s & " " & t(2) & "/" & u(2)
    a = 2.5
    c = a + b
    s = s & " " & TypeName(c) & " " & c
    a = 3 : b = True
    c = a + b
    s = s & " " & TypeName(c) & " " & c
    t(0) = 1.5
    c = t(0) * b
    s = s & " " & TypeName(c) & " " & c
    a = 5 : b = 3
    s = s & " " & (a < b) & " " & (a >= b) & " " & (t(0) < a) & " " & (a = (b + 2))
    Types = s
End Function
Ok Types() = "Long 32768 Integer 20000 Double 2147483847 Integer 0 Long 32768 Long -32767 Long -65536 /0 Double 1.5 Integer 2 Double -1.5 False True True True", Types()

Function Erreurs()
    Dim a, b, t(2), i, s
    On Error Resume Next
    a = 1 : b = 0
    a = a Mod b
    s = Err.Number & " " & a
    Err.Clear
    i = 5
    t(i) = a + 1
    s = s & " " & Err.Number
    Err.Clear
    a = i \ b
    s = s & " " & Err.Number
    Erreurs = s
End Function
Ok Erreurs() = "11 1 9 11", Erreurs()

Sub Ajouter(ByRef x, n)
    x = x + n
End Sub
Function ParReference()
    Dim v, t(1)
    v = 1
    Ajouter v, 2
    t(1) = 10
    Ajouter t(1), 5
    ParReference = v & " " & t(1)
End Function
Ok ParReference() = "3 15", ParReference()
