' Array elements go to procedures by reference; the array cannot be resized while one is held.
Sub Double_(ByRef v)
    v = v * 2
End Sub
Sub DoubleVal(ByVal v)
    v = v * 2
End Sub
Dim a(3), b(1, 1)
a(2) = 5
Double_ a(2)
Ok a(2) = 10, "an element goes by reference"
DoubleVal a(2)
Ok a(2) = 10, "ByVal keeps it"
Double_ (a(2))
Ok a(2) = 10, "an element in parentheses goes by value"
b(1, 0) = 3
Call Double_(b(1, 0))
Ok b(1, 0) = 6, "an element of two dimensions"

Dim c, d
c = Array(1, 2, 3)
d = c
Double_ c(0)
Ok c(0) = 2 And d(0) = 1, "a copy of the array is not changed"

Dim e
ReDim e(2)
Sub Agrandir(ByRef v)
    ReDim Preserve e(10)
    v = 1
End Sub
On Error Resume Next
Agrandir e(1)
Ok Err.Number = 10, "resizing an array while an element is held is error 10"
On Error GoTo 0
ReDim Preserve e(10)
Ok UBound(e) = 10, "released after the call"

Function Ajoute(ByRef v, n)
    v = v + n
    Ajoute = v
End Function
Dim f(1)
f(0) = 1
Ok Ajoute(f(0), 4) = 5 And f(0) = 5, "from a function call in an expression"
