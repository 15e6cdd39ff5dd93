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
