' ReDim of an array declared with a fixed size raises 10 wherever it is declared, and keeps the array.
Function E()
    E = Err.Number
    Err.Clear
End Function
Class K
    Public t(3)
    Sub R()
        On Error Resume Next
        ReDim t(5): Ok E() = 10, "field " 
    End Sub
    Sub Borne(v, nom, p)
        On Error Resume Next
        ReDim t(v): Ok E() = 10, "field: " & nom
        ReDim Preserve t(v): Ok E() = p, "field preserve: " & nom
        Ok UBound(t) = 3, "field kept: " & nom
    End Sub
End Class
Sub P()
    Dim l(2)
    On Error Resume Next
    ReDim l(5): Ok E() = 10, "local"
    ReDim Preserve l(5): Ok E() = 10, "local preserve"
    Ok UBound(l) = 2, "kept"
End Sub
P
Dim k: Set k = New K: k.R
Dim g(1, 1)
On Error Resume Next
ReDim g(3, 3): Ok E() = 10, "global 2d"
Private h(2)
ReDim h(4): Ok E() = 10, "private global"
Dim d()
ReDim d(4): Ok E() = 0, "dynamic"
Sub Q()
    On Error Resume Next
    ReDim g(5, 5): Ok E() = 10, "a fixed global from a procedure"
End Sub
Q
Ok UBound(g, 1) = 1, "the global is kept"
ReDim d(6): Ok E() = 0 And UBound(d) = 6, "a dynamic array again"
'' Whatever the new bound, a fixed array refuses before reading it: a text that is no number, Null, a
' negative bound, the same size. ReDim Preserve reads its bounds as numbers first: one that is no number
' raises what it raises wherever a number is needed (p), a number then gives 10.
Sub Borne(v, nom, p)
    Dim f(2)
    On Error Resume Next
    ReDim f(v): Ok E() = 10, "local: " & nom
    ReDim Preserve f(v): Ok E() = p, "local preserve: " & nom
    Ok UBound(f) = 2, "local kept: " & nom
    ReDim g(v, 1): Ok E() = 10, "global 2d: " & nom
    ReDim g(1, v): Ok E() = 10, "global 2d, second bound: " & nom
    ReDim Preserve g(1, v): Ok E() = p, "global 2d preserve, second bound: " & nom
    k.Borne v, nom, p
End Sub
Borne "abc", "a text", 13
Borne Null, "Null", 94
Borne -5, "a negative bound", 10
Borne "7", "a numeric text", 10
Borne 2, "the same size", 10
Borne 3.5, "a fraction", 10
Borne Empty, "Empty", 10
Borne Array(1), "an array", 13
Ok UBound(g, 1) = 1 And UBound(g, 2) = 1, "the global is kept"
ReDim d("abc"): Ok E() = 13, "a dynamic array still reads its bound as a number"
ReDim d(Null): Ok E() = 94, "a Null bound of a dynamic array"
ReDim d("3"): Ok E() = 0 And UBound(d) = 3, "a numeric text bound of a dynamic array"
