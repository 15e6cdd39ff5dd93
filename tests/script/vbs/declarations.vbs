' Declarations: Dim, ReDim, Const, Private, Public, Erase.
Dim a, b(3), c(2, 4), d()
Ok IsEmpty(a), "Dim gives Empty"
Ok UBound(b) = 3, "fixed array"
Ok UBound(c, 1) = 2 And UBound(c, 2) = 4, "two dimensions"
Ok IsArray(d), "dynamic array"
Private p1
Public p2
p1 = 1: p2 = 2
Ok p1 + p2 = 3, "Private and Public variables"
Const PI2 = 6.28, NOM = "ostra", NEG = -5
Private Const CACHEE = True
Ok PI2 = 6.28 And NOM = "ostra" And NEG = -5 And CACHEE, "constants"
Const AUTRE = NEG
Ok AUTRE = -5, "constant from a constant"

On Error Resume Next
Err.Clear
ReDim b(5)
Ok Err.Number = 10, "a fixed array cannot be resized"
Err.Clear
PI2 = 3
Ok Err.Number = 501, "a constant cannot be assigned"
On Error GoTo 0

ReDim d(2)
d(0) = "a": d(1) = "b": d(2) = "c"
ReDim Preserve d(4)
Ok UBound(d) = 4 And d(1) = "b" And IsEmpty(d(4)), "ReDim Preserve keeps elements"
ReDim Preserve d(1)
Ok UBound(d) = 1 And d(1) = "b", "ReDim Preserve shrinks"
ReDim d(1)
Ok IsEmpty(d(0)), "ReDim without Preserve clears"
ReDim e(2, 3)
e(2, 3) = 7
ReDim Preserve e(2, 5)
Ok e(2, 3) = 7 And UBound(e, 2) = 5, "Preserve on the last dimension"
On Error Resume Next
ReDim Preserve e(3, 5)
Ok Err.Number = 9, "Preserve cannot change another dimension"
On Error GoTo 0
ReDim z(-1)
Ok UBound(z) = -1, "empty array"

b(1) = 5
Erase b
Ok UBound(b) = 3 And IsEmpty(b(1)), "Erase clears a fixed array"
Erase d
On Error Resume Next
n = UBound(d)
Ok Err.Number = 9, "Erase frees a dynamic array"
On Error GoTo 0

Sub Locales
    Dim a
    a = 10
    Dim t(1)
    t(1) = a
    Ok t(1) = 10, "local array"
End Sub
a = 1
Locales
Ok a = 1, "local variable hides the global one"

Sub Implicite
    nouvelle = 3
End Sub
Sub Verifier
    Ok IsEmpty(nouvelle), "implicit variable of a procedure is local"
End Sub
Implicite
Verifier
Sub Globale
    gg = gg + 1
End Sub
gg = 1
Globale
Ok gg = 2, "a global assigned at top level is seen by procedures"
